#pragma once

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "Image.h"
#include "RdImageButton.h"
#include "RdVclImageButton.h"
#include "Shape.h"

using controls::TImage;
using controls::TRdImageButton;
using controls::TRdVclImageButton;
using controls::TShape;

// The access gate held before the main window appears: returns the modal result of the
// password dialog (mrOk to go on, mrCancel to end the run). The password dialog unless another
// gate is installed (nullptr restores the dialog).
using AccessGate = std::function<int(QWidget *mainWindow)>;
void SetAccessGate(AccessGate gate);

// The main window: the machine-code field, Generate, the temporary password and Copy.
class TfrmCreateTmpPW : public QWidget {
    Q_OBJECT

public:
    TfrmCreateTmpPW();
    ~TfrmCreateTmpPW() override;

    // Runs the show handler (skin, texts, access gate) and shows the window when the gate lets
    // it; false when the run was refused (the process has ended unless a test double returned).
    bool ShowWindow();

    // Language handling (the language list, the texts of this window, the Support entry).
    void LoadMenuItem();
    void LanguageMenuItemClick(QAction *sender);
    void LoadMainSource();
    void popShowMore_SupportClick();

    // The tool password for a machine code, through the suite's console tool; empty for none.
    QString CreateMachineCode(const QString &strMachineCode);

    QString m_strSelectedLang;

    // Controls, named as the handlers and tests know them.
    TImage *imgLogo;
    QLabel *lblTitle;
    TRdImageButton *btnShowMore;
    TRdVclImageButton *btnFrmMin;
    TRdImageButton *btnFrmClose;
    QLabel *lblCreateTmpPWTip;
    QLabel *lblMachineCodeTip;
    TShape *Shape2;
    QLineEdit *edMachineCode;
    TRdImageButton *btn_ok;
    QLabel *lblTmpPWTip;
    TShape *Shape1;
    QLabel *lblTempPW;
    TRdImageButton *btn_cancel;
    QLineEdit *edTempPW;
    QPushButton *Button1;
    QMenu *popShowMore;
    QTimer *TimerShowShadow;

    QAction *popShowMore_Protect;
    QMenu *popShowMore_ProtectMenu;
    QAction *popShowMore_ControlCenter;
    QMenu *popShowMore_ControlCenterMenu;
    QAction *popShowMore_ControlCenter_USB;
    QAction *popShowMore_ControlCenter_Website;
    QAction *popShowMore_ControlCenter_Program;
    QAction *popShowMore_ControlCenter_Devices;
    QAction *popShowMore_Password;
    QMenu *popShowMore_Lang;
    QAction *popShowMore_CheckUpdate;
    QAction *popShowMore_ReportBug;
    QAction *popShowMore_Homepage;
    QAction *popShowMore_Support;
    QAction *popShowMore_About;

    // Handlers.
    void btn_okClick();
    void btn_cancelClick();
    void btnShowMoreClick();
    void btnFrmMinClick();
    void btnFrmCloseClick();
    void edMachineCodeChange();
    void edMachineCodeEnter();
    void edMachineCodeExit();
    void TimerShowShadowTimer();

    // Where the More menu opens, in screen coordinates.
    QPoint ShowMorePopupPoint() const;

signals:
    // The More menu is about to open at a screen point (tests watch instead of a real popup).
    void showMorePopup(QPoint at);

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    bool FormShow();
    void FormClose();
    void FormDestroy();
    void CreateControls();
    void LoadSkin();

    bool m_bShown = false;
    QTimer *m_copyFeedback;
};

// The main window while it exists, and its drop shadow once the timer made it.
inline TfrmCreateTmpPW *frmCreateTmpPW = nullptr;
namespace chrome {
class TfrmShadow;
}
inline chrome::TfrmShadow *frmShadowMain = nullptr;

// When set, the More menu only reports where it would open (tests: no nested menu loop).
inline bool g_bSuppressPopupMenus = false;
