#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSize>
#include <QTimer>
#include <functional>

#include "Image.h"
#include "Picture.h"
#include "RdImageButton.h"
#include "RdVclImageButton.h"
#include "RdVclUrllabel.h"
#include "Shape.h"

using controls::TImage;
using controls::TRdImageButton;
using controls::TRdVclImageButton;
using controls::TRdVclUrllabel;
using controls::TShape;

// Makes a picture from an image file resized to fit a box, for dense screens; leaves the
// picture as it was when no copy can be made. Until a scaler is installed, the file is loaded
// as it is.
using PictureScaler =
    std::function<void(platform::Picture &pic, int nDestWidth, int nDestHeight, const QString &strImgFile)>;
void SetPictureScaler(PictureScaler scaler);

// The prompt's size after its text was set: a prompt wider than Round(275 x fDPI) is cut to
// that width and given one more line for every Round(260 x fDPI) pixels of its width.
// bWrapped tells whether the rule applied (auto-size then ends).
QSize PromptSize(QSize autoSized, double fDPI, bool *bWrapped = nullptr);

// The access gate: asks for the protector's administrator password. OK (1) only for the right
// password; every other way out is Cancel (2). One attempt per run.
class TfrmPassword : public QDialog {
    Q_OBJECT

public:
    explicit TfrmPassword(QWidget *parent = nullptr);
    ~TfrmPassword() override;

    // The show handler: texts, pictures, the Tool variant, the lockout check and the shadow
    // timer. False when the tool is locked (the process has ended unless a test double returned).
    bool FormShow();

    QString m_strCaption;

    TImage *imgBK;
    QLabel *Label1;
    QLabel *Label2;
    QLabel *lblTitle;
    TRdVclImageButton *btnFrmClose;
    TShape *Shape1;
    TRdVclImageButton *btnFrmMin;
    TImage *imgKey;
    TRdImageButton *btn_ok;
    TRdImageButton *btn_cancel;
    TRdImageButton *btn_Help;
    TImage *imgLogo;
    TRdVclUrllabel *suiURLLabel1;
    QLineEdit *password;
    QTimer *TimerShowShadow;

    void btn_okClick();
    void btn_cancelClick();
    void btnFrmCloseClick();
    void btnFrmMinClick();
    void btn_HelpClick();
    void suiURLLabel1Click();
    void TimerShowShadowTimer();

public slots:
    void reject() override;  // the system close command: Cancel
    void done(int result) override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void CreateControls();
    void OkSteps();
    void LoadSkin();
    void FormClose();
};

// The password dialog while it is shown, and its drop shadow once the timer made it.
inline TfrmPassword *frmPassword = nullptr;
namespace chrome {
class TfrmShadow;
}
inline chrome::TfrmShadow *frmShadowPW = nullptr;

// Creates the dialog, shows it modally and returns its result (the main window's gate).
int RunPasswordDialog(QWidget *mainWindow);
