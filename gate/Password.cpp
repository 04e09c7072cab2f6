/*
 * Builds and runs the frameless, modal administrator-password dialog. CreateControls lays out
 * every child in design pixels scaled by g_fDPI. FormShow then fills the texts from the language
 * file, loads the skin pictures, applies the Tool variant and runs the lockout check, all before
 * the dialog appears. RunPasswordDialog centres the dialog on the primary screen and runs it
 * modally. OK compares the typed text with the decoded stored password and counts a miss in the
 * fail store. Every way out goes through done, which also destroys the drop shadow, and
 * frmPassword points at the dialog while RunPasswordDialog runs it.
 */
#include "Password.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <array>

#include "AppGlobals.h"
#include "BuiltinImages.h"
#include "DesktopServices.h"
#include "FailStore.h"
#include "Folders.h"
#include "Global.h"
#include "ImageScaling.h"
#include "IniFile.h"
#include "MorvexaApi.h"
#include "Paths.h"
#include "Scaling.h"
#include "ShadowFrm.h"
#include "WindowChrome.h"

using platform::Desktop;
using platform::MessageIcon;
using platform::SkinFont;

namespace {

const QColor kFieldBack(0x0F, 0x13, 0x16);
const QColor kText(0xB2, 0xBB, 0xC2);
const QColor kPrompt(0xD7, 0xD7, 0xD7);
const QColor kTitleText(0xE8, 0xE8, 0xE8);

// Converts a design-pixel length to screen pixels for the current g_fDPI; Place and DesignFont
// both go through it, so the whole layout scales together.
int S(int n) {
    return platform::ScaleDesign(n, g_fDPI);
}

void Place(QWidget *w, int left, int top, int width, int height) {
    w->setGeometry(S(left), S(top), S(width), S(height));
}

// The spec keeps the unscaled design height, while ToQFont receives the scaled one.
QFont DesignFont(int height, bool underline = false) {
    SkinFont spec;
    spec.height = height;
    spec.underline = underline;
    return spec.ToQFont(S(height));
}

// Labels draw over the painted form background, hence the translucent attribute; the color is set
// on a copied palette, so only this label changes.
QLabel *MakeLabel(QWidget *parent, const char *name, const QColor &color, int height) {
    auto *l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setFont(DesignFont(height));
    l->setAttribute(Qt::WA_TranslucentBackground);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, color);
    l->setPalette(pal);
    return l;
}

// Every visible text is looked up by section and key in the language file at g_strIniPath.
QString Text(const char *section, const char *key) {
    return g_GetLangSource(g_strIniPath, QString::fromLatin1(section), QString::fromLatin1(key));
}

// The size a word-wrapped, auto-sized label takes for its text at its current width.
QSize AutoSizedLabel(const QLabel *label) {
    const QFontMetrics fm(label->font());
    // The 100000-pixel-high box leaves the height open, so only the label's current width limits
    // the wrapping.
    const QRect r = fm.boundingRect(QRect(0, 0, label->width(), 100000), Qt::TextWordWrap, label->text());
    // An empty text still reserves one line height, so an empty prompt keeps its row.
    return label->text().isEmpty() ? QSize(0, fm.height()) : r.size();
}

}  // namespace

QSize PromptSize(QSize autoSized, double fDPI, bool *bWrapped) {
    const int limit = platform::RoundHalfEven(275 * fDPI);
    // bWrapped is optional and is cleared first, so a caller sees a defined value after the early
    // return as well.
    if (bWrapped) {
        *bWrapped = false;
    }
    if (autoSized.width() <= limit) {
        return autoSized;
    }
    if (bWrapped) {
        *bWrapped = true;
    }
    // Worked example at fDPI 1.5: limit is Round(412.5) = 412 with half-even rounding, and an
    // auto-sized width of 900 exceeds it, so lines = 900 / Round(390) + 1 = 2 + 1 = 3, giving 412
    // by three single heights.
    const int lines = autoSized.width() / platform::RoundHalfEven(260 * fDPI) + 1;
    return {limit, lines * autoSized.height()};
}

// Frameless, so the form paints its own chrome; the controls exist from here on, and FormShow only
// fills them.
TfrmPassword::TfrmPassword(QWidget *parent) : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog) {
    setObjectName(QStringLiteral("frmPassword"));
    setModal(true);
    CreateControls();
    password->clear();  // FormCreate: the design text is never seen
}

// The shadow is also destroyed here for a dialog deleted without closing; frmPassword is cleared
// only while it still points at this object.
TfrmPassword::~TfrmPassword() {
    FormClose();
    if (frmPassword == this) {
        frmPassword = nullptr;
    }
}

void TfrmPassword::CreateControls() {
    // The fixed 440 by 280 design box contains every placement below.
    setFixedSize(S(440), S(280));
    setFont(DesignFont(-11));

    imgBK = new TImage(this);
    imgBK->setObjectName(QStringLiteral("imgBK"));
    Place(imgBK, 0, 0, 440, 280);
    imgBK->hide();

    Label1 = MakeLabel(this, "Label1", kPrompt, -12);
    Label1->setWordWrap(true);
    Place(Label1, 20, 156, 333, 43);
    Label1->hide();

    Label2 = MakeLabel(this, "Label2", kPrompt, -12);
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Place(Label2, 52, 65, 389, 19);

    lblTitle = MakeLabel(this, "lblTitle", kTitleText, -12);
    lblTitle->move(S(38), S(10));
    auto *dragger = new chrome::WindowDragger(*this);  // by the background, the title and imgBK
    dragger->Watch(lblTitle);
    dragger->Watch(imgBK);

    btnFrmClose = new TRdVclImageButton(this);
    btnFrmClose->setObjectName(QStringLiteral("btnFrmClose"));
    btnFrmClose->SetStretch(true);
    btnFrmClose->SetEnableAnimation(false);
    btnFrmClose->SetControlCursor(platform::Cursor::crArrow);
    // Built-in pictures give the button a face before LoadSkin replaces them from the skin folder.
    btnFrmClose->PicNormal().LoadFromFile(BuiltinImagePath(QStringLiteral("btnFrmClose_Normal.png")));
    Place(btnFrmClose, 410, 3, 25, 25);
    connect(btnFrmClose, &TRdVclImageButton::clicked, this, &TfrmPassword::btnFrmCloseClick);

    Shape1 = new TShape(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->SetColors(kFieldBack, kFieldBack);
    Place(Shape1, 18, 118, 403, 24);

    btnFrmMin = new TRdVclImageButton(this);
    btnFrmMin->setObjectName(QStringLiteral("btnFrmMin"));
    btnFrmMin->SetEnableAnimation(false);
    Place(btnFrmMin, 381, 2, 25, 25);
    btnFrmMin->hide();
    connect(btnFrmMin, &TRdVclImageButton::clicked, this, &TfrmPassword::btnFrmMinClick);

    imgKey = new TImage(this);
    imgKey->setObjectName(QStringLiteral("imgKey"));
    imgKey->SetStretch(true);
    imgKey->ImagePicture().LoadFromFile(BuiltinImagePath(QStringLiteral("Key27.png")));
    Place(imgKey, 16, 58, 27, 27);

    SkinFont caption;
    caption.height = -12;
    caption.color = Qt::white;
    // Builds the three caption buttons identically; they differ only in name, left position and
    // handler, and all share the caption font spec.
    const auto makeButton = [&](const char *name, int left, void (TfrmPassword::*handler)()) {
        auto *b = new TRdImageButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->SetStretch(true);
        b->SetControlCursor(platform::Cursor::crArrow);
        b->SetFont(caption);
        b->SetCaptionAlign(controls::TTextAlign::taCenter);
        b->SetSmallPicLeft(6);
        b->PicNormal().LoadFromFile(BuiltinImagePath(QStringLiteral("btnCommon_Normal.png")));
        Place(b, left, 214, 112, 27);
        connect(b, &TRdImageButton::clicked, this, handler);
        return b;
    };
    btn_ok = makeButton("btn_ok", 18, &TfrmPassword::btn_okClick);
    btn_cancel = makeButton("btn_cancel", 163, &TfrmPassword::btn_cancelClick);
    btn_Help = makeButton("btn_Help", 309, &TfrmPassword::btn_HelpClick);

    imgLogo = new TImage(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->SetStretch(true);
    imgLogo->ImagePicture().LoadFromFile(BuiltinImagePath(QStringLiteral("Logo20.png")));
    Place(imgLogo, 8, 7, 20, 20);

    suiURLLabel1 = new TRdVclUrllabel(this);
    suiURLLabel1->setObjectName(QStringLiteral("suiURLLabel1"));
    suiURLLabel1->setFont(DesignFont(-12, true));
    suiURLLabel1->SetFontLinkColor(QColor(0x37, 0x62, 0x68));
    suiURLLabel1->SetFontHoverColor(QColor(0xFF, 0x00, 0x00));
    Place(suiURLLabel1, 369, 156, 72, 14);
    suiURLLabel1->hide();
    connect(suiURLLabel1, &TRdVclUrllabel::clicked, this, &TfrmPassword::suiURLLabel1Click);

    password = new QLineEdit(this);
    password->setObjectName(QStringLiteral("password"));
    password->setFrame(false);
    password->setFont(DesignFont(-11));
    password->setEchoMode(QLineEdit::Password);
    // The style sheet sets the mask character by its code point and repeats the field colours, so
    // the edit blends into the Shape1 strip behind it.
    password->setStyleSheet(
        QStringLiteral("QLineEdit { lineedit-password-character: 42; background: #0F1316;"
                       " color: #B2BBC2; border: none; }"));
    // With input methods disabled, keystrokes reach the masked field directly rather than through
    // a composition step.
    password->setAttribute(Qt::WA_InputMethodEnabled, false);
    Place(password, 22, 122, 384, 17);
    // Return in the field runs the same path as the OK button.
    connect(password, &QLineEdit::returnPressed, this, &TfrmPassword::btn_okClick);

    TimerShowShadow = new QTimer(this);
    // The timer is used once: TimerShowShadowTimer stops it on its first tick, 100 ms after
    // FormShow starts it.
    TimerShowShadow->setInterval(100);
    connect(TimerShowShadow, &QTimer::timeout, this, &TfrmPassword::TimerShowShadowTimer);
}

void TfrmPassword::LoadSkin() {
    // A picture that cannot be loaded is reported once; the pictures after it keep their
    // design, while the Tool variant, the lockout check and the shadow timer still run.
    bool failed = false;
    // Only PictureLoadError is caught; once failed is set, every later guarded load is skipped
    // without trying.
    const auto guarded = [&](const std::function<void()> &load) {
        if (failed) {
            return;
        }
        try {
            load();
        } catch (const platform::PictureLoadError &e) {
            failed = true;
            Desktop().ErrorReport(this, QString::fromUtf8(e.what()));
        }
    };
    const auto file = [](const char *name) { return g_strImageFilePath + QString::fromLatin1(name); };
    // Window buttons take four state pictures from the skin folder, named stem plus _Normal, _On,
    // _Down and _Disable.
    const auto states = [&](TRdVclImageButton *b, const char *stem) {
        const QString s = QString::fromLatin1(stem);
        guarded([&] { b->PicNormal().LoadFromFile(g_strImageFilePath + s + "_Normal.png"); });
        guarded([&] { b->PicMouseOn().LoadFromFile(g_strImageFilePath + s + "_On.png"); });
        guarded([&] { b->PicMouseDown().LoadFromFile(g_strImageFilePath + s + "_Down.png"); });
        guarded([&] { b->PicDisabled().LoadFromFile(g_strImageFilePath + s + "_Disable.png"); });
    };

    states(btnFrmClose, "btnFrmClose");
    btnFrmClose->resize(platform::RoundHalfEven(btnFrmClose->width() * g_fDPI),
                        platform::RoundHalfEven(btnFrmClose->height() * g_fDPI));
    states(btnFrmMin, "btnFrmMin");
    // The three caption buttons share one set of pictures and get no disabled picture.
    for (TRdImageButton *b : {btn_ok, btn_cancel, btn_Help}) {
        guarded([&] { b->PicNormal().LoadFromFile(file("btnCommon_Normal.png")); });
        guarded([&] { b->PicMouseOn().LoadFromFile(file("btnCommon_On.png")); });
        guarded([&] { b->PicMouseDown().LoadFromFile(file("btnCommon_Down.png")); });
    }
    guarded([&] { imgLogo->ImagePicture().LoadFromFile(file("Logo20.png")); });
    // On dense screens the logo is made from the larger Logo40 and the background from
    // CheckPasswordMain, each scaled to its widget's current size; at 1.0 or below the background
    // file is loaded unscaled.
    if (g_fDPI > 1.0) {
        // Resized copies report nothing: a copy that cannot be made leaves the picture as it was.
        if (!failed) {
            // Both scaled copies are skipped once any earlier load has failed.
            chrome::ScaleAndSmoothPicture(imgLogo->ImagePicture(), imgLogo->width(), imgLogo->height(),
                                          file("Logo40.png"));
            chrome::ScaleAndSmoothPicture(imgBK->ImagePicture(), imgBK->width(), imgBK->height(),
                                          file("CheckPasswordMain.png"));
        }
    } else {
        guarded([&] { imgBK->ImagePicture().LoadFromFile(file("CheckPasswordMain.png")); });
    }
}

bool TfrmPassword::FormShow() {
    // 1. The title of the main window.
    m_strCaption = QGuiApplication::applicationDisplayName();
    // When a top-level window named frmCreateTmpPW exists, the text of its lblTitle replaces the
    // application display name; with several such windows, the last one found wins.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QLatin1String("frmCreateTmpPW")) {
            if (const auto *title = top->findChild<QLabel *>(QStringLiteral("lblTitle"))) {
                m_strCaption = title->text();
            }
        }
    }
    lblTitle->setText(m_strCaption);
    lblTitle->adjustSize();
    setWindowTitle(m_strCaption);  // never drawn; names the window for the desktop's task list

    // 2. The prompt, sized to its text and wrapped when it is too wide.
    Label2->setText(Text("Password", "hit"));
    // The width is reset to the design 389 first, so AutoSizedLabel wraps against that width.
    Label2->resize(S(389), Label2->height());
    bool wrapped = false;
    const QSize size = PromptSize(AutoSizedLabel(Label2), g_fDPI, &wrapped);
    Label2->resize(size);

    // 3. and 4. Captions and the hidden texts.
    btn_ok->SetCaption(Text("Password", "Ok"));
    btn_cancel->SetCaption(Text("Password", "Cancel"));
    btn_Help->SetCaption(Text("Password", "Help"));
    Label1->setText(Text("Password", "hit2"));
    suiURLLabel1->SetURL(QString());
    suiURLLabel1->setText(Text("Password", "hit3"));
    suiURLLabel1->adjustSize();
    // Right-aligns the link with the end of the Shape1 strip, after adjustSize has given it its
    // text width.
    suiURLLabel1->move(Shape1->x() + Shape1->width() - suiURLLabel1->width(), suiURLLabel1->y());

    // 5. to 9. Pictures.
    LoadSkin();

    // 10. The Tool variant has no Help; its positions are fixed pixels.
    if (SameTextAscii(Text("frmAbout", "Tool"), QStringLiteral("yes"))) {
        btn_Help->hide();
        btn_ok->move(72, btn_ok->y());
        btn_cancel->move(177, btn_cancel->y());
    }

    // 11. The lockout check.
    if (gate::CheckLockout() == gate::LockState::Locked) {
        Desktop().MessageBox(this, Text("common", "error3"), QGuiApplication::applicationDisplayName(),
                             MessageIcon::Warning);
        Desktop().ExitProcess(0);
        // Returning false tells RunPasswordDialog not to run the dialog at all.
        return false;
    }

    // 12. The shadow, and the focus for the password field, 100 ms after showing.
    TimerShowShadow->start();
    return true;
}

void TfrmPassword::TimerShowShadowTimer() {
    TimerShowShadow->stop();
    chrome::ShowShadow(*this, frmShadowPW);
    // Focus is given only when the dialog is still visible at the tick.
    if (isVisible()) {
        password->setFocus();
    }
}

void TfrmPassword::moveEvent(QMoveEvent *) {
    // Keeps the shadow window aligned with every move of the dialog.
    chrome::FollowShadow(*this, frmShadowPW);
}

void TfrmPassword::FormClose() {
    chrome::DestroyShadow(frmShadowPW);
}

void TfrmPassword::done(int result) {
    FormClose();  // every way the dialog closes
    QDialog::done(result);
}

void TfrmPassword::btn_okClick() {
    // AddFailTimes inside OkSteps throws IniWriteError when the store cannot be written.
    try {
        OkSteps();
    } catch (const platform::IniWriteError &e) {
        // The store could not be written: reported, and the run ends all the same.
        Desktop().ErrorReport(this, QString::fromUtf8(e.what()));
        // The result is Cancel, whichever step failed.
        done(mrCancel);
    }
}

void TfrmPassword::OkSteps() {
    // The result starts as Cancel, so every early return and every exception leave Cancel.
    setResult(mrCancel);
    WriteRLog(QStringLiteral("ModalResult := 2"));
    if (password->text().isEmpty()) {
        Desktop().MessageBox(this, Text("Password", "error2"), Text("common", "warn"), MessageIcon::Warning);
        password->clear();
        done(mrCancel);
        return;
    }

    std::array<char, 260> sPw{};
    WriteRLog(QStringLiteral("GetUserPw"));
    // The stored password comes back in the 260-byte buffer, and any non-zero return counts as
    // failure.
    const std::uint32_t dwRet = GetUserPw(3, nullptr, nullptr, sPw.data());
    if (dwRet != 0) {
        Desktop().MessageBox(this, Text("common", "error2"), Text("common", "warn"), MessageIcon::Warning);
        password->clear();
        WriteRLog(QStringLiteral("GetUserPw Failed"));
        done(mrCancel);
        return;
    }
    // qstrnlen bounds the copy by the buffer size, so a buffer without a terminating zero still
    // yields at most 260 bytes; the buffer is then zeroed, leaving the encoded password only in
    // stored.
    const QByteArray stored(sPw.data(), static_cast<qsizetype>(qstrnlen(sPw.data(), sPw.size())));
    sPw.fill(0);
    WriteRLog(QStringLiteral("Dec_PWEx"));
    const char *decoded = Dec_PWEx(stored.constData());
    // A null result gives an empty sComp, which never matches because an empty entry was refused
    // above.
    QString sComp = decoded ? QString::fromUtf8(decoded) : QString();

    if (sComp == password->text()) {
        sComp.fill(QChar(u'\0'));  // the plain administrator password goes no further
        password->clear();
        WriteRLog(QStringLiteral("sComp = password.Text"));
        done(mrOk);
        return;
    }
    sComp.fill(QChar(u'\0'));

    // The count is read before this attempt is added. With 4 earlier failures this is still the
    // ordinary error path, and AddFailTimes raises the count to 5, which also writes the lockout
    // stamp.
    if (gate::GetFailTimes() < gate::kLockThreshold) {
        WriteRLog(QStringLiteral("pw error"));
        Desktop().MessageBox(this, Text("Password", "error"), Text("common", "error"), MessageIcon::Error);
        password->clear();
        done(mrCancel);  // closes even when the store write below fails
        gate::AddFailTimes();
        WriteRLog(QStringLiteral("AddFailTimes"));
        return;
    }

    // The store already holds 5 or more failures, so this attempt is not counted. The form is made
    // invisible and the event loop is asked to quit before the dialog closes.
    WriteRLog(QStringLiteral("GetFailTimes()>=5"));
    Desktop().MessageBox(this, Text("common", "error3"), Text("common", "warn"), MessageIcon::Warning);
    setWindowOpacity(0.0);
    QCoreApplication::quit();
    done(mrCancel);
}

void TfrmPassword::btn_cancelClick() {
    done(mrCancel);
}

void TfrmPassword::btnFrmCloseClick() {
    done(mrCancel);
}

// Sends the system close command through done, so the shadow is destroyed and the result is
// Cancel.
void TfrmPassword::reject() {
    done(mrCancel);
}

void TfrmPassword::btnFrmMinClick() {
    showMinimized();
}

void TfrmPassword::btn_HelpClick() {
    Desktop().OpenUrl(Text("Password", "url"));
}

void TfrmPassword::suiURLLabel1Click() {}

void TfrmPassword::keyPressEvent(QKeyEvent *event) {
    // Escape does not close the dialog: only its buttons and the system close command do.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// FormPaint draws the form's background and frame at the current scale, and the translucent labels
// draw over it.
void TfrmPassword::paintEvent(QPaintEvent *) {
    chrome::FormPaint(*this, g_fDPI);
}

// The main window argument is not used. The dialog has no parent and lives on this stack frame, so
// frmPassword is cleared before returning.
int RunPasswordDialog(QWidget *) {
    TfrmPassword dialog;
    frmPassword = &dialog;
    int result = mrCancel;
    if (dialog.FormShow()) {
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            // Centres the dialog by subtracting its own centre from the centre of the screen's
            // usable area.
            dialog.move(screen->availableGeometry().center() - dialog.rect().center());
        }
        QTimer::singleShot(0, &dialog,
                           [&dialog] { dialog.activateWindow(); });  // the keyboard goes to the dialog
        result = dialog.exec();
    }
    frmPassword = nullptr;
    // Any result other than OK, including an exec result of zero, maps to Cancel.
    return result == mrOk ? mrOk : mrCancel;
}
