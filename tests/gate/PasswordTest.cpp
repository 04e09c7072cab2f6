/*
 * Drives the administrator-password dialog TfrmPassword through its texts, its layout at 96 and
 * 144 dpi, its accept and cancel paths, and the stored count of failed attempts that locks the
 * tool after five. Each test gets a fresh app-data folder, a recording desktop double that
 * captures message boxes, opened links, error reports and exit calls instead of showing them, and
 * a clock fixed to the fixture's now. SetUp first runs the external helper to initialise the store
 * and set the administrator password, so every test starts with a known right password and a fail
 * count of zero. Each Show builds a new dialog, so a test that shows twice sees a fresh instance
 * reading whatever the store then holds.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "AppGlobals.h"
#include "FailStore.h"
#include "Folders.h"
#include "IniFile.h"
#include "Password.h"
#include "Paths.h"
#include "RecordingDesktopServices.h"
#include "Scaling.h"
#include "ShadowFrm.h"
#include "TestSupport.h"

using platform::MessageIcon;
using platform::RecordingDesktopServices;
using testsupport::TempAppData;

namespace {

// The password set in SetUp; the wrong-password test varies its case, blanks and length to show
// that only this exact string is accepted.
const QString kAdmin = "Right Pass 1";

// Runs the command-line helper at PELLQUIST_PATH with the given arguments, feeding input on its
// standard input, and returns its exit code; SetUp asserts 0 so a failing helper stops the test
// before any dialog is built.
int Pellquist(const QStringList &args, const QByteArray &input = {}) {
    return testsupport::RunPellquist(PELLQUIST_PATH, args, input);
}

class PasswordDialog : public ::testing::Test {
protected:
    TempAppData appData;
    RecordingDesktopServices desktop;
    // Every clock read by the gate code returns this value through the lambda installed in SetUp;
    // tests move time by assigning to it, as the lockout test does with nine and then ten minutes.
    QDateTime now = QDateTime::fromString("202511191405", "yyyyMMddHHmm");
    std::unique_ptr<TfrmPassword> dlg;

    void SetUp() override {
        // Fixes the scale factor and the reported dpi at 96 so sizes and positions compare as
        // plain pixels; tests that need a dense screen override both afterwards.
        g_fDPI = 1.0;
        platform::SetDpiOverride(96);
        g_strIniPath = platform::ExecutableDir() + "Lang/en.ini";
        g_strImageFilePath = platform::ExecutableDir() + "Images/";
        gate::SetClock([this] { return now; });
        ASSERT_EQ(Pellquist({"--init"}), 0);
        ASSERT_EQ(Pellquist({"--set-admin-password"}, kAdmin.toUtf8() + "\n"), 0);
    }
    void TearDown() override {
        // The dialog goes first, while the clock hook and the dpi override are still in place; the
        // hook captures this, so it must be cleared before the fixture is gone.
        dlg.reset();
        gate::SetClock(nullptr);
        platform::SetDpiOverride(0);
    }
    // Replaces any earlier dialog with a new one, so FormShow runs afresh each time; FormShow
    // returning false means the dialog refused to open, which only the lockout test expects.
    TfrmPassword &Show() {
        dlg = std::make_unique<TfrmPassword>();
        EXPECT_TRUE(dlg->FormShow());
        dlg->show();
        return *dlg;
    }
    // Answers one attempt through a newly shown dialog and returns its modal result, mrOk or
    // mrCancel.
    int Attempt(const QString &typed) {
        Show();
        dlg->password->setText(typed);
        dlg->btn_okClick();
        return dlg->result();
    }
    // Writes the fail count straight into the store, bypassing the dialog, to prepare a state
    // before an attempt.
    void Count(int n) { gate::SetFailTimes(n); }
};

TEST_F(PasswordDialog, ShowsItsTextsAndThePromptSizedToIt) {
    Show();
    EXPECT_EQ(dlg->btn_ok->Caption(), "OK");
    EXPECT_EQ(dlg->btn_cancel->Caption(), "Cancel");
    EXPECT_EQ(dlg->btn_Help->Caption(), "Help");
    EXPECT_EQ(dlg->Label2->text(), "Enter the administrator password of the Kestrune protector to continue.");
    EXPECT_LE(dlg->Label2->width(), 275);  // a prompt wider than 275 is cut to 275 and wrapped
    EXPECT_FALSE(dlg->Label1->isVisible());
    EXPECT_FALSE(dlg->suiURLLabel1->isVisible());
    EXPECT_FALSE(dlg->imgBK->isVisible());
    EXPECT_FALSE(dlg->btnFrmMin->isVisible());
    EXPECT_EQ(dlg->suiURLLabel1->x() + dlg->suiURLLabel1->width(), dlg->Shape1->x() + dlg->Shape1->width());
    EXPECT_TRUE(dlg->suiURLLabel1->URL().isEmpty());
    EXPECT_EQ(dlg->password->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(dlg->password->text().isEmpty());
    // The shadow timer runs from the moment the dialog is shown; its tick builds the shadow and
    // focuses the field, as the last two tests show.
    EXPECT_TRUE(dlg->TimerShowShadow->isActive());
    EXPECT_TRUE(desktop.errorReports.isEmpty());
}

TEST_F(PasswordDialog, TitleIsTheMainWindowsTitle) {
    // The dialog takes its title from a widget named frmCreateTmpPW holding a label named
    // lblTitle; this local widget needs no showing, only those object names.
    QWidget main;
    main.setObjectName("frmCreateTmpPW");
    auto *title = new QLabel("Kestrune Temporary Password Creator", &main);
    title->setObjectName("lblTitle");
    Show();
    EXPECT_EQ(dlg->m_strCaption, "Kestrune Temporary Password Creator");
    EXPECT_EQ(dlg->lblTitle->text(), dlg->m_strCaption);
}

TEST_F(PasswordDialog, RightPasswordClosesWithOkAndCountsNothing) {
    Count(3);
    EXPECT_EQ(Attempt(kAdmin), mrOk);
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_TRUE(dlg->password->text().isEmpty());
    EXPECT_EQ(gate::GetFailTimes(), 3);  // the main window resets it
}

// Escape is swallowed while the dialog stays up, and Return takes the same path as OK, closing it
// with mrOk.
TEST_F(PasswordDialog, EnterActsAsOkAndEscapeDoesNothing) {
    Show();
    dlg->password->setText(kAdmin);
    QTest::keyClick(dlg->password, Qt::Key_Escape);
    EXPECT_TRUE(dlg->isVisible());
    QTest::keyClick(dlg->password, Qt::Key_Return);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(dlg->result(), mrOk);
}

TEST_F(PasswordDialog, WrongPasswordsShowTheErrorAndCountOne) {
    // Case differs, a leading blank, a trailing blank, a missing suffix: none is trimmed or
    // folded, so each counts as exactly one wrong attempt.
    for (const QString &typed : {QString("right pass 1"), QString(" Right Pass 1"), QString("Right Pass 1 "),
                                 QString("Right Pass")}) {
        desktop.messages.clear();
        const int before = gate::GetFailTimes();
        EXPECT_EQ(Attempt(typed), mrCancel);
        ASSERT_EQ(desktop.messages.size(), 1u);
        EXPECT_EQ(desktop.messages[0].text, "The administrator password is wrong.");
        EXPECT_EQ(desktop.messages[0].caption, "Error");
        EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Error);
        EXPECT_EQ(desktop.messages[0].ownerAtCall, dlg.get());
        EXPECT_EQ(gate::GetFailTimes(), before + 1);
        EXPECT_TRUE(dlg->password->text().isEmpty());
    }
}

TEST_F(PasswordDialog, EmptyPasswordOrNoAdministratorPasswordCountNothing) {
    Count(2);
    EXPECT_EQ(Attempt(""), mrCancel);
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, "Please enter the administrator password.");
    EXPECT_EQ(desktop.messages[0].caption, "Warning");
    EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Warning);

    // Removing admin.pw from the user configuration folder leaves nothing to compare against; that
    // failure warns without counting, so the count stays at the 2 set above, as it did for the
    // empty entry.
    QFile::remove(GetUserConfigPath() + "admin.pw");
    desktop.messages.clear();
    EXPECT_EQ(Attempt(kAdmin), mrCancel);
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_TRUE(desktop.messages[0].text.startsWith("The administrator password of the protector could not"));
    EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Warning);
    EXPECT_EQ(gate::GetFailTimes(), 2);
}

TEST_F(PasswordDialog, FifthFailureLocksTheNextStart) {
    // Starting at four, one wrong attempt makes five and stamps the failure time with the fixed
    // clock's minute.
    Count(4);
    EXPECT_EQ(Attempt("wrong"), mrCancel);
    EXPECT_EQ(gate::GetFailTimes(), 5);
    EXPECT_EQ(gate::GetFailDateTime(), "202511191405");

    // Nine minutes after the stamp a new dialog's FormShow refuses, warns and asks the desktop to
    // exit with code 0.
    now = now.addSecs(9 * 60);
    desktop.messages.clear();
    dlg = std::make_unique<TfrmPassword>();
    EXPECT_FALSE(dlg->FormShow());
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text,
              "Too many failed attempts. The tool is locked; please try again in ten minutes.");
    EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Warning);
    EXPECT_EQ(desktop.exitCodes, std::vector<int>{0});

    now = now.addSecs(60);  // 10 after the stamp: open again, with a fresh allowance
    dlg = std::make_unique<TfrmPassword>();
    EXPECT_TRUE(dlg->FormShow());
    EXPECT_EQ(gate::GetFailTimes(), 0);
}

// Here the count reaches five between showing and clicking OK; the click then warns of the lock,
// fades the dialog to zero opacity and leaves the count at five instead of making it six.
TEST_F(PasswordDialog, FailureAfterAnotherCopyReachedFiveEndsWithoutCounting) {
    Show();
    gate::SetFailTimes(5);  // another copy failed meanwhile
    dlg->password->setText("wrong");
    dlg->btn_okClick();
    EXPECT_EQ(dlg->result(), mrCancel);
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_TRUE(desktop.messages[0].text.startsWith("Too many failed attempts"));
    EXPECT_EQ(desktop.messages[0].caption, "Warning");
    EXPECT_EQ(dlg->windowOpacity(), 0.0);
    EXPECT_EQ(gate::GetFailTimes(), 5);
}

TEST_F(PasswordDialog, StoreThatCannotBeWrittenIsReportedAndTheDialogStillCloses) {
    // A folder created at the store's path makes its write fail; the failure goes to the error
    // report naming the store file, and the attempt still ends with mrCancel and a hidden dialog.
    QDir().mkpath(gate::StorePath());
    EXPECT_EQ(Attempt("wrong"), mrCancel);
    ASSERT_EQ(desktop.errorReports.size(), 1);
    EXPECT_TRUE(desktop.errorReports[0].contains("KestrunePWManager.dat"));
    EXPECT_FALSE(dlg->isVisible());
}

// Help opens the documentation link and leaves the dialog up; Cancel, the frame's close button and
// a plain close each end with mrCancel, and none of them counts a failure.
TEST_F(PasswordDialog, CancelCloseAndHelp) {
    Show();
    dlg->btn_HelpClick();
    EXPECT_EQ(desktop.openedUrls, QStringList{"https://kestrune.example.com/docs/administrator-password"});
    EXPECT_TRUE(dlg->isVisible());
    dlg->btn_cancelClick();
    EXPECT_EQ(dlg->result(), mrCancel);
    Show();
    dlg->btnFrmCloseClick();
    EXPECT_EQ(dlg->result(), mrCancel);
    Show();
    dlg->close();  // the system close command
    EXPECT_EQ(dlg->result(), mrCancel);
    EXPECT_EQ(gate::GetFailTimes(), 0);
}

// The Tool entry in [frmAbout] picks the layout: only the value yes, in any letter case and with
// nothing around it, hides Help and puts OK at 72 and Cancel at 177; any other value or no entry
// keeps Help with OK at 18 and Cancel at 163.
TEST_F(PasswordDialog, ToolVariantHidesHelpAndMovesTheButtonsToFixedPixels) {
    QTemporaryDir dir;
    struct Case {
        const char *tool;  // nullptr: no entry
        bool variant;
    };
    for (const Case c : {Case{"yes", true}, Case{"YES", true}, Case{"yEs", true}, Case{"no", false},
                         Case{"yesno", false}, Case{" yes x", false}, Case{nullptr, false}}) {
        const QByteArray entry = c.tool ? QByteArray("Tool=") + c.tool + "\n" : QByteArray();
        testsupport::WriteFile(dir.filePath("l.ini"), "[frmAbout]\n" + entry);
        g_strIniPath = dir.filePath("l.ini");
        Show();
        EXPECT_EQ(dlg->btn_Help->isVisible(), !c.variant) << (c.tool ? c.tool : "none");
        EXPECT_EQ(dlg->btn_ok->x(), c.variant ? 72 : 18);
        EXPECT_EQ(dlg->btn_cancel->x(), c.variant ? 177 : 163);
    }
    // The fixed positions are not scaled on a dense screen.
    platform::SetDpiOverride(144);
    g_fDPI = 1.5;
    testsupport::WriteFile(dir.filePath("l.ini"), "[frmAbout]\nTool=yes\n");
    Show();
    EXPECT_EQ(dlg->btn_ok->x(), 72);
    EXPECT_EQ(dlg->btn_cancel->x(), 177);
}

// Prompts up to the width limit keep their size; wider ones are cut to the limit and their height
// grows by whole multiples of the input height, for example 520 by 15 becoming 275 by 45, and at
// 1.5 the limit is 412, so 413 by 20 becomes 412 by 40.
TEST(PromptSize, WidePromptsAreCutAndGivenMoreLines) {
    struct Case {
        double fDPI;
        QSize in, out;
    };
    const Case cases[] = {
        {1.0, {300, 15}, {275, 30}}, {1.0, {275, 15}, {275, 15}}, {1.0, {276, 15}, {275, 30}},
        {1.0, {520, 15}, {275, 45}}, {1.0, {100, 15}, {100, 15}}, {1.5, {412, 20}, {412, 20}},
        {1.5, {413, 20}, {412, 40}}, {1.5, {780, 20}, {412, 60}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(PromptSize(c.in, c.fDPI), c.out) << c.fDPI << " " << c.in.width();
    }
}

TEST_F(PasswordDialog, CloseButtonIsScaledFromItsPicture) {
    platform::SetDpiOverride(144);
    g_fDPI = 1.5;
    Show();
    EXPECT_EQ(dlg->btnFrmClose->size(), QSize(38, 38));  // 25 x 1.5 = 37.5 goes to the even 38
}

// At 1.5 the dialog writes resized copies of the logo and background into g_strTmpDir and shows
// those; at 96 it shows the background file directly, so the removed copy is not written again.
TEST_F(PasswordDialog, DenseScreenShowsResizedCopiesOfLogoAndBackground) {
    QTemporaryDir tmp;
    g_strTmpDir = tmp.path() + "/";
    platform::SetDpiOverride(144);
    g_fDPI = 1.5;
    Show();
    EXPECT_EQ(dlg->imgLogo->size(), QSize(30, 30));
    EXPECT_EQ(dlg->imgLogo->ImagePicture().Width(), 30);  // Logo40 fitted into 30 x 30
    EXPECT_EQ(dlg->imgBK->ImagePicture().Width(), 660);   // 440 x 280 fitted into 660 x 420
    EXPECT_EQ(dlg->imgBK->ImagePicture().Height(), 420);
    EXPECT_TRUE(QFile::exists(g_strTmpDir + "Logo40.png"));
    EXPECT_TRUE(QFile::exists(g_strTmpDir + "CheckPasswordMain.png"));

    g_fDPI = 1.0;  // at 96 dpi the background is the file itself and nothing is written
    platform::SetDpiOverride(96);
    QFile::remove(g_strTmpDir + "CheckPasswordMain.png");
    Show();
    EXPECT_EQ(dlg->imgBK->ImagePicture().Width(), 440);
    EXPECT_FALSE(QFile::exists(g_strTmpDir + "CheckPasswordMain.png"));
}

// frmShadowPW is a global that stays null until the first timer tick, awaited here for up to two
// seconds; the shadow is 12 pixels larger than the dialog in each dimension and is destroyed when
// Cancel closes the dialog.
TEST_F(PasswordDialog, ShadowComesWithTheTickAndGoesWhenTheDialogCloses) {
    Show();
    EXPECT_EQ(frmShadowPW, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([] { return frmShadowPW != nullptr; }, 2000));
    ASSERT_NE(frmShadowPW, nullptr);
    EXPECT_EQ(frmShadowPW->size(), dlg->size() + QSize(12, 12));
    dlg->TimerShowShadowTimer();  // a second tick: no second shadow, the field still gets the focus
    dlg->btn_cancelClick();
    EXPECT_EQ(frmShadowPW, nullptr);
}

// Calling the tick by hand after moving focus to OK shows that it puts the focus back in the
// password field and stops the timer, so it does not tick again.
TEST_F(PasswordDialog, TimerTickFocusesThePasswordField) {
    Show();
    QApplication::setActiveWindow(dlg.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.get()));
    dlg->btn_ok->setFocus();
    dlg->TimerShowShadowTimer();
    EXPECT_TRUE(dlg->password->hasFocus());
    EXPECT_FALSE(dlg->TimerShowShadow->isActive());
}

}  // namespace
