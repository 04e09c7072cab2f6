/*
 * Builds the main window, which turns an 8-character machine code into a temporary password and
 * copies it to the clipboard. The constructor sets the scale factor, creates every control at
 * 96-dpi design positions and runs FormCreate, which makes the temporary folder and loads the
 * language list. ShowWindow runs FormShow once: it loads skin pictures, fills the texts and calls
 * the access gate before the window is shown and the shadow timer starts. While the machine-code
 * field is empty it shows a language-dependent tip kept in g_strDefaultTip, which is swapped
 * whenever the language changes.
 */
#include "CreateTmpPWFrm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

#include "AppGlobals.h"
#include "BuiltinImages.h"
#include "DesktopServices.h"
#include "FailStore.h"
#include "Folders.h"
#include "Global.h"
#include "IniFile.h"
#include "Languages.h"
#include "MachineCode.h"
#include "Password.h"
#include "Paths.h"
#include "Scaling.h"
#include "ShadowFrm.h"
#include "StringCrypt.h"
#include "WindowChrome.h"

using platform::Desktop;
using platform::MessageIcon;
using platform::SkinFont;

namespace {

// One gate for the whole program, empty until SetAccessGate installs one; FormShow then falls back
// to RunPasswordDialog.
AccessGate &Gate() {
    static AccessGate gate;
    return gate;
}

// Field background, also given to the TShape frames behind the edits so that a frameless edit and
// its shape look like one field.
const QColor kFieldBack(0x0F, 0x13, 0x16);
// Text colour while the machine-code field holds the tip; kText replaces it for a typed code.
const QColor kPlaceholderText(0x2B, 0x35, 0x3C);
const QColor kText(0xB2, 0xBB, 0xC2);
const QColor kTipText(0x79, 0x84, 0x8A);
const QColor kTitleText(0xE8, 0xE8, 0xE8);

// Positions and sizes are designed for 96 dpi; the window scales them once at creation.
void Place(QWidget *w, int left, int top, int width, int height) {
    // g_fDPI is read at call time, so every Place call must come after the constructor sets it.
    const auto s = [](int n) { return platform::ScaleDesign(n, g_fDPI); };
    w->setGeometry(s(left), s(top), s(width), s(height));
}

QFont DesignFont(int height) {
    SkinFont spec;
    spec.height = height;
    return spec.ToQFont(platform::ScaleDesign(height, g_fDPI));
}

void SetTextColor(QWidget *w, const QColor &c, QPalette::ColorRole role = QPalette::WindowText) {
    QPalette pal = w->palette();
    pal.setColor(role, c);
    w->setPalette(pal);
}

QLabel *MakeLabel(QWidget *parent, const char *name, const QColor &color, int fontHeight = -11) {
    auto *l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setFont(DesignFont(fontHeight));
    l->setAttribute(Qt::WA_TranslucentBackground);
    SetTextColor(l, color);
    return l;
}

QLineEdit *MakeEdit(QWidget *parent, const char *name, const QColor &text) {
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    // No frame and no margins, so the text sits inside the TShape placed a few design pixels
    // around it, e.g. Shape2 at 139,94 (281x21) around edMachineCode at 143,97 (258x17).
    e->setFrame(false);
    e->setFont(DesignFont(-11));
    e->setTextMargins(0, 0, 0, 0);
    QPalette pal = e->palette();
    pal.setColor(QPalette::Base, kFieldBack);
    pal.setColor(QPalette::Text, text);
    e->setPalette(pal);
    return e;
}

// Works for any button type that has SetStretch and SetControlCursor; every TRdImageButton here
// goes through it, while btnFrmMin is built by hand for its extra settings.
template <typename Button>
Button *MakeButton(QWidget *parent, const char *name) {
    auto *b = new Button(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->SetStretch(true);
    b->SetControlCursor(platform::Cursor::crArrow);
    return b;
}

void LoadBuiltin(platform::Picture &pic, const char *file) {
    pic.LoadFromFile(BuiltinImagePath(QString::fromLatin1(file)));
}

// The built-in state pictures of a button, from one file-name stem (stem_Normal.png ...).
template <typename Button>
void LoadBuiltinStates(Button *b, const char *stem, bool bDisabled = true) {
    const QString s = QString::fromLatin1(stem);
    b->PicNormal().LoadFromFile(BuiltinImagePath(s + "_Normal.png"));
    b->PicMouseOn().LoadFromFile(BuiltinImagePath(s + "_On.png"));
    b->PicMouseDown().LoadFromFile(BuiltinImagePath(s + "_Down.png"));
    // With bDisabled false the disabled picture stays unset, as for btnShowMore, which nothing
    // here disables.
    if (bDisabled) {
        b->PicDisabled().LoadFromFile(BuiltinImagePath(s + "_Disable.png"));
    }
}

}  // namespace

// Replaces the shared gate; FormShow reads it only at the first ShowWindow, so it must be set
// before then.
void SetAccessGate(AccessGate gate) {
    Gate() = std::move(gate);
}

TfrmCreateTmpPW::TfrmCreateTmpPW() : QWidget(nullptr, Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmCreateTmpPW"));
    // The global pointer names this window before any control exists.
    frmCreateTmpPW = this;
    g_fDPI = platform::ScreenDpi() / 96.0;  // before any design length is scaled
    // FormCreate must follow CreateControls because it clears the field and updates Generate, both
    // of which are made there.
    CreateControls();
    FormCreate();
}

TfrmCreateTmpPW::~TfrmCreateTmpPW() {
    // The shadow is destroyed first, then the temporary folder; the global pointer is cleared only
    // when it still names this window, so a newer window keeps its entry.
    chrome::DestroyShadow(frmShadowMain);
    FormDestroy();
    if (frmCreateTmpPW == this) {
        frmCreateTmpPW = nullptr;
    }
}

void TfrmCreateTmpPW::CreateControls() {
    const auto s = [](int n) { return platform::ScaleDesign(n, g_fDPI); };
    setFixedSize(s(440), s(283));
    setFont(DesignFont(-11));

    imgLogo = new TImage(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->SetStretch(true);
    Place(imgLogo, 8, 7, 20, 20);
    LoadBuiltin(imgLogo->ImagePicture(), "Logo20.png");

    lblTitle = MakeLabel(this, "lblTitle", kTitleText, -12);
    lblTitle->move(s(35), s(10));
    (new chrome::WindowDragger(*this))->Watch(lblTitle);  // by the background and the title

    btnShowMore = MakeButton<TRdImageButton>(this, "btnShowMore");
    Place(btnShowMore, 365, 11, 14, 14);
    LoadBuiltinStates(btnShowMore, "btnShowMore", false);
    connect(btnShowMore, &TRdImageButton::clicked, this, &TfrmCreateTmpPW::btnShowMoreClick);

    btnFrmMin = new TRdVclImageButton(this);
    btnFrmMin->setObjectName(QStringLiteral("btnFrmMin"));
    btnFrmMin->SetStretch(true);
    btnFrmMin->SetControlCursor(platform::Cursor::crArrow);
    btnFrmMin->SetEnableAnimation(false);
    btnFrmMin->SetAnimationStart(0);
    btnFrmMin->SetAnimationEnd(64);
    btnFrmMin->SetAnimationParam(4);
    btnFrmMin->SetPicSmallPosLeft(10);
    btnFrmMin->SetPicSmallPosTop(7);
    LoadBuiltinStates(btnFrmMin, "btnFrmMin");
    Place(btnFrmMin, 383, 2, 25, 25);
    connect(btnFrmMin, &TRdVclImageButton::clicked, this, &TfrmCreateTmpPW::btnFrmMinClick);

    btnFrmClose = MakeButton<TRdImageButton>(this, "btnFrmClose");
    Place(btnFrmClose, 410, 4, 25, 25);
    LoadBuiltinStates(btnFrmClose, "btnFrmClose");
    connect(btnFrmClose, &TRdImageButton::clicked, this, &TfrmCreateTmpPW::btnFrmCloseClick);

    lblCreateTmpPWTip = MakeLabel(this, "lblCreateTmpPWTip", kTipText);
    Place(lblCreateTmpPWTip, 21, 57, 156, 13);
    lblMachineCodeTip = MakeLabel(this, "lblMachineCodeTip", kTipText);
    Place(lblMachineCodeTip, 21, 98, 48, 13);

    Shape2 = new TShape(this);
    Shape2->setObjectName(QStringLiteral("Shape2"));
    Shape2->SetColors(kFieldBack, kFieldBack);
    Place(Shape2, 139, 94, 281, 21);

    edMachineCode = MakeEdit(this, "edMachineCode", kPlaceholderText);
    Place(edMachineCode, 143, 97, 258, 17);
    edMachineCode->installEventFilter(this);
    connect(edMachineCode, &QLineEdit::textChanged, this, &TfrmCreateTmpPW::edMachineCodeChange);
    connect(edMachineCode, &QLineEdit::returnPressed, this, &TfrmCreateTmpPW::btn_okClick);  // keyboard use

    SkinFont white;
    white.color = Qt::white;
    btn_ok = MakeButton<TRdImageButton>(this, "btn_ok");
    Place(btn_ok, 141, 148, 158, 27);
    btn_ok->SetFont(white);
    LoadBuiltinStates(btn_ok, "btnLocalCommon");
    connect(btn_ok, &TRdImageButton::clicked, this, &TfrmCreateTmpPW::btn_okClick);

    // The result tip and its frame start hidden; btn_okClick shows them once a password exists.
    lblTmpPWTip = MakeLabel(this, "lblTmpPWTip", kTipText);
    lblTmpPWTip->setWordWrap(true);
    lblTmpPWTip->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Place(lblTmpPWTip, 21, 212, 111, 39);
    lblTmpPWTip->hide();

    Shape1 = new TShape(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->SetColors(kFieldBack, kFieldBack);
    Place(Shape1, 139, 208, 281, 21);
    Shape1->hide();

    lblTempPW = MakeLabel(this, "lblTempPW", kText);
    lblTempPW->move(s(144), s(212));
    lblTempPW->setTextInteractionFlags(Qt::TextSelectableByMouse);  // the password can be selected
    lblTempPW->setCursor(Qt::IBeamCursor);

    // btn_cancel serves as the Copy button: LoadMainSource gives it the copy caption, LoadSkin
    // hides it and btn_okClick shows it.
    btn_cancel = MakeButton<TRdImageButton>(this, "btn_cancel");
    Place(btn_cancel, 324, 241, 96, 27);
    btn_cancel->SetFont(white);
    LoadBuiltinStates(btn_cancel, "btnLocalCommon");
    connect(btn_cancel, &TRdImageButton::clicked, this, &TfrmCreateTmpPW::btn_cancelClick);

    // Restores the Copy caption 1.5 s after a copy; single-shot, and the start() call in
    // btn_cancelClick restarts the count on a repeated click.
    m_copyFeedback = new QTimer(this);
    m_copyFeedback->setSingleShot(true);
    m_copyFeedback->setInterval(1500);
    connect(m_copyFeedback, &QTimer::timeout, this, [this] {
        btn_cancel->SetCaption(
            g_GetLangSource(g_strIniPath, QStringLiteral("main"), QStringLiteral("btnCopyTmpPW")));
    });

    // Hidden holder of the password that btn_cancelClick copies; lblTempPW shows the same text.
    edTempPW = MakeEdit(this, "edTempPW", kText);
    Place(edTempPW, 305, 60, 317, 17);
    edTempPW->hide();

    // Takes the keyboard focus far outside the window, so the field starts unfocused.
    Button1 = new QPushButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    // Design y 8000 is far below the 283-high window, so the button is out of sight but can still
    // take focus; the tab order leads from it into the field.
    Place(Button1, 56, 8000, 75, 25);
    setTabOrder(Button1, edMachineCode);

    popShowMore = new QMenu(this);
    popShowMore->setObjectName(QStringLiteral("popShowMore"));
    // The captions are empty here; LoadMainSource fills every one of them from the language file.
    popShowMore_ProtectMenu = popShowMore->addMenu(QString());
    popShowMore_Protect = popShowMore_ProtectMenu->menuAction();
    popShowMore_ControlCenterMenu = popShowMore_ProtectMenu->addMenu(QString());
    popShowMore_ControlCenter = popShowMore_ControlCenterMenu->menuAction();
    popShowMore_ControlCenter_USB = popShowMore_ControlCenterMenu->addAction(QString());
    popShowMore_ControlCenter_Website = popShowMore_ControlCenterMenu->addAction(QString());
    popShowMore_ControlCenter_Program = popShowMore_ControlCenterMenu->addAction(QString());
    popShowMore_ControlCenter_Devices = popShowMore_ControlCenterMenu->addAction(QString());
    popShowMore_Password = popShowMore_ProtectMenu->addAction(QString());
    popShowMore_Lang = popShowMore->addMenu(QString());
    popShowMore_Lang->setObjectName(QStringLiteral("popShowMore_Lang"));
    popShowMore_CheckUpdate = popShowMore->addAction(QString());
    popShowMore_ReportBug = popShowMore->addAction(QString());
    popShowMore_Homepage = popShowMore->addAction(QString());
    popShowMore_Support = popShowMore->addAction(QString());
    popShowMore_About = popShowMore->addAction(QString());
    // Hidden entries stay in the menu, so LoadMainSource still sets their texts; hiding Protect
    // also hides its Control Center and Password entries. Only Support has a handler.
    for (QAction *hidden : {popShowMore_Protect, popShowMore_CheckUpdate, popShowMore_ReportBug,
                            popShowMore_Homepage, popShowMore_About}) {
        hidden->setVisible(false);
    }
    connect(popShowMore_Support, &QAction::triggered, this, &TfrmCreateTmpPW::popShowMore_SupportClick);

    TimerShowShadow = new QTimer(this);
    TimerShowShadow->setInterval(100);
    connect(TimerShowShadow, &QTimer::timeout, this, &TfrmCreateTmpPW::TimerShowShadowTimer);
}

void TfrmCreateTmpPW::FormCreate() {
    // A fresh private folder for this run; FormDestroy removes it only if g_GetTempDir really made
    // it.
    g_strTmpDir = g_GetTempDir();
    edMachineCode->clear();
    edMachineCodeChange();  // runs on every setting of the text, also when it was empty already
    // Sets g_strIniPath, which every later text lookup reads.
    LoadMenuItem();
    g_strImageFilePath = platform::ExecutableDir() + QStringLiteral("Images/");
}

void TfrmCreateTmpPW::LoadSkin() {
    // A picture that cannot be loaded is reported once; the pictures after it keep their
    // built-in design, while every step that is not a picture load still runs.
    bool failed = false;
    const auto load = [&](platform::Picture &pic, const char *file) {
        if (failed) {
            return;
        }
        try {
            pic.LoadFromFile(g_strImageFilePath + QString::fromLatin1(file));
        } catch (const platform::PictureLoadError &e) {
            failed = true;
            Desktop().ErrorReport(this, QString::fromUtf8(e.what()));
        }
    };
    load(btnFrmMin->PicNormal(), "btnFrmMin_Normal.png");
    load(btnFrmMin->PicMouseOn(), "btnFrmMin_On.png");
    load(btnFrmMin->PicMouseDown(), "btnFrmMin_Down.png");
    load(btnFrmMin->PicDisabled(), "btnFrmMin_Disable.png");
    btnFrmMin->resize(platform::RoundHalfEven(btnFrmMin->width() * g_fDPI), btnFrmMin->height());
    btnFrmMin->resize(btnFrmMin->width(), platform::RoundHalfEven(btnFrmMin->height() * g_fDPI));

    load(btnShowMore->PicNormal(), "btnShowMore_Normal.png");
    load(btnShowMore->PicMouseOn(), "btnShowMore_On.png");
    load(btnShowMore->PicMouseDown(), "btnShowMore_Down.png");

    load(btn_cancel->PicNormal(), "btnLocalCommon_Normal.png");
    load(btn_cancel->PicMouseOn(), "btnLocalCommon_On.png");
    load(btn_cancel->PicMouseDown(), "btnLocalCommon_Down.png");
    load(btn_cancel->PicDisabled(), "btnLocalCommon_Disable.png");
    // Copy stays hidden until btn_okClick shows it with the first password.
    btn_cancel->hide();

    load(btn_ok->PicNormal(), "btnLocalCommon_Normal.png");
    load(btn_ok->PicMouseOn(), "btnLocalCommon_On.png");
    load(btn_ok->PicMouseDown(), "btnLocalCommon_Down.png");
    load(btn_ok->PicDisabled(), "btnLocalCommon_Disable.png");
    // Disabled here, but LoadMainSource, which FormShow runs next, writes the tip into the empty
    // field, and edMachineCodeChange enables Generate again because the tip is not blank.
    btn_ok->SetEnabled(false);

    load(btnFrmClose->PicNormal(), "btnFrmClose_Normal.png");
    load(btnFrmClose->PicMouseOn(), "btnFrmClose_On.png");
    load(btnFrmClose->PicMouseDown(), "btnFrmClose_Down.png");
    load(btnFrmClose->PicDisabled(), "btnFrmClose_Disable.png");

    load(imgLogo->ImagePicture(), "Logo20.png");
}

bool TfrmCreateTmpPW::FormShow() {
    LoadSkin();
    lblTempPW->clear();
    // Texts are loaded before the gate runs, so the window title and the application display name
    // are already set when it runs.
    LoadMainSource();

    const AccessGate &gate = Gate();
    // The gate receives this window before it is shown.
    const int result = gate ? gate(this) : RunPasswordDialog(this);
    if (result == mrCancel) {
        WriteRLog(QStringLiteral("ExitProcess"));
        // ExitProcess ends the run; the return below is reached only if the ExitProcess call comes
        // back.
        Desktop().ExitProcess(0);
        return false;
    }
    WriteRLog(QStringLiteral("ResetFailTimes"));
    // A failure to write the reset is reported, and the window is still shown.
    try {
        gate::ResetFailTimes();
    } catch (const platform::IniWriteError &e) {
        Desktop().ErrorReport(this, QString::fromUtf8(e.what()));
    }
    TimerShowShadow->start();
    return true;
}

bool TfrmCreateTmpPW::ShowWindow() {
    // m_bShown is set before FormShow, so skin, texts and gate run only at the first call; later
    // calls only show and refocus the window.
    if (!m_bShown) {
        m_bShown = true;
        if (!FormShow()) {
            return false;
        }
        // The window is centred on the primary screen's free area only at the first show; with no
        // screen it keeps its position.
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            move(screen->availableGeometry().center() - rect().center());
        }
    }
    show();
    // Take the keyboard at once, also where no window manager hands it over.
    raise();
    activateWindow();
    // Focus goes to the off-window Button1, so the field keeps its tip instead of having
    // edMachineCodeEnter clear it.
    Button1->setFocus();
    return true;
}

void TfrmCreateTmpPW::FormClose() {
    chrome::DestroyShadow(frmShadowMain);
}

void TfrmCreateTmpPW::FormDestroy() {
    // The fallback path from g_GetTempDir is never registered, so nothing is deleted for it.
    if (g_IsOwnTempDir(g_strTmpDir)) {
        g_DeleteDirectory(g_strTmpDir);
    }
}

void TfrmCreateTmpPW::closeEvent(QCloseEvent *event) {
    FormClose();
    event->accept();
}

void TfrmCreateTmpPW::paintEvent(QPaintEvent *) {
    chrome::FormPaint(*this, g_fDPI);
}

bool TfrmCreateTmpPW::eventFilter(QObject *watched, QEvent *event) {
    // Only focus changes of the field are mapped, to the enter and exit handlers; the event is
    // never consumed.
    if (watched == edMachineCode) {
        if (event->type() == QEvent::FocusIn) {
            edMachineCodeEnter();
        } else if (event->type() == QEvent::FocusOut) {
            edMachineCodeExit();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmCreateTmpPW::edMachineCodeChange() {
    // Runs on every text change. Generate is enabled for any non-blank text, the tip included, so
    // btn_okClick must reject the tip itself; the tip colour is used when the trimmed text equals
    // the tip, ignoring ASCII case.
    const QString trimmed = Trim(edMachineCode->text());
    btn_ok->SetEnabled(!trimmed.isEmpty());
    SetTextColor(edMachineCode, SameTextAscii(trimmed, g_strDefaultTip) ? kPlaceholderText : kText,
                 QPalette::Text);
}

void TfrmCreateTmpPW::edMachineCodeEnter() {
    if (SameTextAscii(Trim(edMachineCode->text()), g_strDefaultTip)) {
        edMachineCode->clear();
    }
}

void TfrmCreateTmpPW::edMachineCodeExit() {
    // A blank field, one of spaces included, gets the tip back.
    if (Trim(edMachineCode->text()).isEmpty()) {
        edMachineCode->setText(g_strDefaultTip);
        edMachineCodeChange();
    }
}

QString TfrmCreateTmpPW::CreateMachineCode(const QString &strMachineCode) {
    // The :: qualifier calls the free CreateMachineCode, not this method again.
    return ::CreateMachineCode(strMachineCode);
}

void TfrmCreateTmpPW::btn_okClick() {
    const QString strMachineCode = Trim(edMachineCode->text());
    const QString caption = QGuiApplication::applicationDisplayName();
    // The tip counts as no code; it is compared after trimming and ignoring ASCII case.
    if (strMachineCode.isEmpty() || SameTextAscii(strMachineCode, g_strDefaultTip)) {
        Desktop().MessageBox(
            this, g_GetLangSource(g_strIniPath, QStringLiteral("Main"), QStringLiteral("strNOMachineCode")),
            caption, MessageIcon::Information);
        return;
    }
    // Length is counted after trimming the ends only: " AB12CD34 " passes as 8 characters, while
    // "AB12CD3" is refused as 7.
    if (strMachineCode.size() != 8) {
        Desktop().MessageBox(
            this,
            g_GetLangSource(g_strIniPath, QStringLiteral("Main"), QStringLiteral("strErrorMachineCode"),
                            QStringLiteral("Please enter valid machine code!")),
            caption, MessageIcon::Information);
        return;
    }
    // CreateMachineCode runs synchronously in this handler, so the wait cursor is set and restored
    // around it; an empty result returns without a message.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString strPW = CreateMachineCode(strMachineCode);
    QApplication::restoreOverrideCursor();
    if (strPW.isEmpty()) {
        return;
    }
    // The tool password becomes the temporary password; the hidden edit and the label both hold
    // it, the edit for copying.
    strPW = MakeTemporaryPassword(strPW);
    btn_cancel->show();
    edTempPW->setText(strPW);
    lblTempPW->setText(strPW);
    lblTempPW->adjustSize();
    lblTmpPWTip->show();
    Shape1->show();
    // lower() puts the frame below the label so that the password text stays visible.
    Shape1->lower();
}

void TfrmCreateTmpPW::btn_cancelClick() {
    // There is nothing to copy before a password has been generated.
    if (Trim(edTempPW->text()).isEmpty()) {
        return;
    }
    edTempPW->selectAll();
    Desktop().SetClipboardSecret(edTempPW->text());
    // A short confirmation on the button itself, then its caption again.
    btn_cancel->SetCaption(g_GetLangSource(g_strIniPath, QStringLiteral("main"), QStringLiteral("strCopied"),
                                           QStringLiteral("Copied")));
    m_copyFeedback->start();
}

QPoint TfrmCreateTmpPW::ShowMorePopupPoint() const {
    // Bottom-left corner of btnShowMore in screen coordinates; at a scale of 1 the button sits at
    // 365,11 and is 14 high, so the window point 365,25 is mapped.
    return mapToGlobal(QPoint(btnShowMore->x(), btnShowMore->y() + btnShowMore->height()));
}

void TfrmCreateTmpPW::btnShowMoreClick() {
    const QPoint at = ShowMorePopupPoint();
    // The signal goes out before the popup, and also when g_bSuppressPopupMenus stops the popup.
    emit showMorePopup(at);
    if (!g_bSuppressPopupMenus) {
        popShowMore->popup(at);  // Qt moves it back onto the screen when it would leave it
    }
}

void TfrmCreateTmpPW::btnFrmMinClick() {
    showMinimized();
}

void TfrmCreateTmpPW::btnFrmCloseClick() {
    close();
}

void TfrmCreateTmpPW::TimerShowShadowTimer() {
    TimerShowShadow->stop();  // one tick per enabling
    chrome::ShowShadow(*this, frmShadowMain);
}

void TfrmCreateTmpPW::moveEvent(QMoveEvent *) {
    chrome::FollowShadow(*this, frmShadowMain);
}

void TfrmCreateTmpPW::LoadMenuItem() {
    const i18n::LanguageMenuModel model = i18n::LoadLanguageMenu(i18n::LanguageFolder());
    // An unusable list leaves the Lang menu empty and g_strIniPath as it was.
    if (!model.bListUsable) {
        return;
    }
    m_strSelectedLang = model.selectedLang;
    for (const i18n::LanguageItem &item : model.items) {
        QAction *action = popShowMore_Lang->addAction(i18n::WithoutMnemonics(item.caption));
        action->setCheckable(true);
        action->setChecked(item.checked);
        action->setData(item.hint);
        // The actions are not in an exclusive group, so LanguageMenuItemClick unchecks the others
        // by hand; the data holds the name that is appended to the language folder.
        connect(action, &QAction::triggered, this, [this, action] { LanguageMenuItemClick(action); });
    }
    // With fewer than two languages there is nothing to choose, so the whole Lang menu is hidden.
    if (model.items.size() < 2) {
        popShowMore_Lang->menuAction()->setVisible(false);
    }
    g_strIniPath = model.iniPath;
}

void TfrmCreateTmpPW::LanguageMenuItemClick(QAction *sender) {
    for (QAction *a : popShowMore_Lang->actions()) {
        a->setChecked(a == sender);
    }
    m_strSelectedLang = sender->data().toString();
    Button1->setFocus();  // the field's exit handler runs before the texts change
    // The new path is set before LoadMainSource reads it; saving comes last, and a failed save is
    // only reported while the new texts stay in use.
    g_strIniPath = i18n::LanguageFolder() + m_strSelectedLang;
    LoadMainSource();
    try {
        i18n::SaveSelectedLanguage(m_strSelectedLang);
    } catch (const platform::IniWriteError &e) {
        Desktop().ErrorReport(this, QString::fromUtf8(e.what()));
    }
}

void TfrmCreateTmpPW::LoadMainSource() {
    const i18n::MainTexts t = i18n::ReadMainTexts(g_strIniPath);
    const auto caption = [](const QString &s) { return i18n::WithoutMnemonics(s); };
    popShowMore_Protect->setText(caption(t.protect));
    popShowMore_Lang->setTitle(caption(t.lang));
    popShowMore_Support->setText(caption(t.support));
    popShowMore_About->setText(caption(t.about));
    popShowMore_ControlCenter->setText(caption(t.controlCenter));
    popShowMore_Password->setText(caption(t.password));
    popShowMore_ControlCenter_USB->setText(caption(t.controlCenterUsb));
    popShowMore_ControlCenter_Website->setText(caption(t.controlCenterWebsite));
    popShowMore_ControlCenter_Program->setText(caption(t.controlCenterProgram));
    popShowMore_ControlCenter_Devices->setText(caption(t.controlCenterDevices));

    lblTitle->setText(t.title);
    lblTitle->adjustSize();
    setWindowTitle(t.title);
    QGuiApplication::setApplicationDisplayName(t.title);

    btn_ok->SetCaption(t.btnCreate);
    btn_cancel->SetCaption(t.btnCopy);
    lblCreateTmpPWTip->setText(t.lblCreateTip);
    lblCreateTmpPWTip->adjustSize();  // labels size themselves to their text
    lblMachineCodeTip->setText(t.lblMachineCodeTip);
    lblMachineCodeTip->adjustSize();
    lblTmpPWTip->setText(t.lblTmpPWTip);  // fixed size, wrapped

    // The old tip is kept to tell a field still showing it from a typed code; only an empty field
    // or the old tip, compared untrimmed and ignoring ASCII case, gets the new tip and is
    // recoloured.
    const QString oldTip = g_strDefaultTip;
    g_strDefaultTip = t.defaultTip;
    const QString text = edMachineCode->text();
    if (text.isEmpty() || SameTextAscii(text, oldTip)) {
        edMachineCode->setText(g_strDefaultTip);
        edMachineCodeChange();
    }
}

void TfrmCreateTmpPW::popShowMore_SupportClick() {
    // The address is built from the current title and language file.
    Desktop().OpenUrl(i18n::SupportAddress(lblTitle->text(), g_strIniPath));
}
