/*
 * Drives the main window TfrmCreateTmpPW end to end. It covers opening behind the access gate, the
 * machine-code field and its placeholder, Generate and Copy, the More menu, switching language,
 * DPI scaling, the private temporary folder, the real password gate, the shadow window and the
 * title-bar buttons. The fixture redirects shared data and TMPDIR, records desktop effects through
 * RecordingDesktopServices instead of showing them, fixes DPI at 96 and installs a gate that
 * accepts. Open constructs and shows the window, and InstallTool copies the fake console tool and
 * sets its mode.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <memory>

#include "AppGlobals.h"
#include "CreateTmpPWFrm.h"
#include "FailStore.h"
#include "Folders.h"
#include "IniFile.h"
#include "MachineCode.h"
#include "Password.h"
#include "RecordingDesktopServices.h"
#include "Scaling.h"
#include "ShadowFrm.h"
#include "TestSupport.h"

using platform::MessageIcon;
using platform::RecordingDesktopServices;
using testsupport::ScopedEnv;
using testsupport::TempAppData;

namespace {

// kTip is installed as g_strDefaultTip in SetUp, so the field's placeholder equals it. kDim is the
// placeholder's text colour and kBright the colour of any other text.
const QString kTip = "Please paste or enter the machine code...";
const QColor kDim(0x2B, 0x35, 0x3C);
const QColor kBright(0xB2, 0xBB, 0xC2);

class MainWindow : public ::testing::Test {
protected:
    TempAppData appData;
    QTemporaryDir tmp;
    ScopedEnv tmpdir{"TMPDIR", QFile::encodeName(tmp.path())};
    RecordingDesktopServices desktop;
    // Held by a unique_ptr so a test can destroy and rebuild the window to observe cleanup and
    // restart behaviour.
    std::unique_ptr<TfrmCreateTmpPW> w;

    void SetUp() override {
        g_strDefaultTip = kTip;
        g_strIniPath.clear();
        g_bSuppressPopupMenus = true;
        platform::SetDpiOverride(96);
        SetAccessGate([](QWidget *) { return mrOk; });
    }
    void TearDown() override {
        // The window is destroyed before the gate and DPI are restored, in reverse order of SetUp.
        w.reset();
        SetAccessGate(nullptr);
        platform::SetDpiOverride(0);
    }
    TfrmCreateTmpPW &Open() {
        w = std::make_unique<TfrmCreateTmpPW>();
        EXPECT_TRUE(w->ShowWindow());
        return *w;
    }
    QColor FieldColor() const { return w->edMachineCode->palette().color(QPalette::Text); }
    void InstallTool(const char *mode) {
        const QString tool = GetUserConfigPath() + STR_ConsoleToolName;
        QFile::remove(tool);
        ASSERT_TRUE(QFile::copy(FAKE_TOOL_PATH, tool));
        // The mode is set on the process environment and stays until the next InstallTool replaces
        // it.
        qputenv("FAKE_TOOL_MODE", mode);
    }
};

TEST_F(MainWindow, OpensReadyWithThePlaceholderAndNothingToCopy) {
    Open();
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
    // 440×283 is the size at the fixed 96 DPI.
    EXPECT_EQ(w->size(), QSize(440, 283));
    EXPECT_EQ(w->edMachineCode->text(), kTip);
    EXPECT_EQ(FieldColor(), kDim);
    EXPECT_FALSE(w->edMachineCode->hasFocus());
    EXPECT_TRUE(w->btn_ok->Enabled());
    EXPECT_FALSE(w->btn_cancel->isVisible());
    EXPECT_FALSE(w->lblTmpPWTip->isVisible());
    EXPECT_FALSE(w->Shape1->isVisible());
    EXPECT_TRUE(w->lblTempPW->text().isEmpty());
    EXPECT_EQ(w->lblTitle->text(), "Kestrune Temporary Password Creator");
    EXPECT_EQ(w->windowTitle(), "Kestrune Temporary Password Creator");
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), "Kestrune Temporary Password Creator");
    EXPECT_EQ(w->btn_ok->Caption(), "Generate");
    EXPECT_TRUE(desktop.errorReports.isEmpty());
    // The shadow timer is running but has not yet fired.
    EXPECT_TRUE(w->TimerShowShadow->isActive());
}

TEST_F(MainWindow, RefusedGateEndsTheRunWithoutShowingTheWindow) {
    int gateCalls = 0;
    SetAccessGate([&](QWidget *main) {
        ++gateCalls;
        // The gate is called before the window is shown, so a refusal leaves it hidden.
        EXPECT_FALSE(main->isVisible());  // the window stays hidden while the gate is open
        return mrCancel;
    });
    w = std::make_unique<TfrmCreateTmpPW>();
    const QString tmpDir = g_strTmpDir;
    EXPECT_FALSE(w->ShowWindow());
    EXPECT_EQ(gateCalls, 1);
    EXPECT_FALSE(w->isVisible());
    // The exit request is recorded instead of ending the test process.
    EXPECT_EQ(desktop.exitCodes, std::vector<int>{0});
    EXPECT_TRUE(QFileInfo(tmpDir).isDir());  // the process ends at once: nothing is cleaned up
}

TEST_F(MainWindow, FieldChangeEnablesGenerateAndColoursThePlaceholder) {
    Open();
    struct Case {
        QString text;
        bool enabled;
        QColor color;
    };
    const Case cases[] = {
        {kTip, true, kDim},
        {"  please PASTE or enter the MACHINE code...\t", true, kDim},  // A-Z without case, trimmed
        {"Please paste or enter the machine code…", true, kBright},     // other characters exact
        {"ABCD1234", true, kBright},
        {"   ", false, kBright},
        {"", false, kBright},
    };
    for (const Case &c : cases) {
        w->edMachineCode->setText(c.text);
        EXPECT_EQ(w->btn_ok->Enabled(), c.enabled) << c.text.toStdString();
        EXPECT_EQ(FieldColor(), c.color) << c.text.toStdString();
    }
}

TEST_F(MainWindow, FocusEmptiesThePlaceholderAndLeavingPutsItBack) {
    Open();
    // Focus events arrive only in the active window, so the test waits for activation first.
    QApplication::setActiveWindow(w.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    w->edMachineCode->setFocus();
    EXPECT_EQ(w->edMachineCode->text(), "");
    EXPECT_FALSE(w->btn_ok->Enabled());
    QTest::keyClicks(w->edMachineCode, "  ");
    EXPECT_FALSE(w->btn_ok->Enabled());
    EXPECT_EQ(FieldColor(), kBright);
    w->Button1->setFocus();
    EXPECT_EQ(w->edMachineCode->text(), kTip);
    EXPECT_EQ(FieldColor(), kDim);

    // Text equal to the placeholder in another case is still cleared on focus. Typed "X" then
    // remains after focus leaves.
    w->edMachineCode->setText("PLEASE PASTE OR ENTER THE MACHINE CODE...");  // typed in other case
    w->edMachineCode->setFocus();
    EXPECT_EQ(w->edMachineCode->text(), "");
    QTest::keyClicks(w->edMachineCode, "X");
    EXPECT_TRUE(w->btn_ok->Enabled());
    w->Button1->setFocus();
    EXPECT_EQ(w->edMachineCode->text(), "X");
}

TEST_F(MainWindow, GenerateValidatesTheCodeBeforeRunningTheTool) {
    Open();
    InstallTool("line");
    const QString mark = tmp.filePath("ran");
    // The fake tool creates this file whenever it runs, so its absence proves no run happened.
    ScopedEnv markEnv("FAKE_TOOL_MARK", QFile::encodeName(mark));
    struct Case {
        QString code;
        QString message;
    };
    const QString noCode = "Please paste or enter the machine code shown on the locked computer.";
    const QString badCode = "Please enter valid machine code! A machine code has exactly 8 characters.";
    // Blank text, or the placeholder in any case, means no code. Length is judged after trimming:
    // " ABCDEF " has 8 characters raw but 6 trimmed, so it is refused.
    const Case cases[] = {
        {kTip, noCode},       {"  ", noCode},         {"\t" + kTip.toUpper() + " ", noCode},
        {"ABCD123", badCode}, {"ABCD12345", badCode}, {" ABCDEF ", badCode},  // 8 only before trimming
    };
    for (const Case &c : cases) {
        desktop.messages.clear();
        w->edMachineCode->setText(c.code);
        w->btn_okClick();
        ASSERT_EQ(desktop.messages.size(), 1u) << c.code.toStdString();
        EXPECT_EQ(desktop.messages[0].text, c.message);
        EXPECT_EQ(desktop.messages[0].caption, "Kestrune Temporary Password Creator");
        EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Information);
        // Each message is owned by the window.
        EXPECT_EQ(desktop.messages[0].ownerAtCall, w.get());
    }
    EXPECT_FALSE(QFile::exists(mark));  // the tool never ran
    EXPECT_TRUE(w->lblTempPW->text().isEmpty());
    EXPECT_FALSE(w->btn_cancel->isVisible());
}

TEST_F(MainWindow, GenerateShowsTheEncryptedPasswordAndCopyCopiesIt) {
    Open();
    InstallTool("code-twice");  // the password is the (trimmed) code twice
    // Trimmed, the code is "AB CD 12", 8 characters including the inner spaces. "code-twice"
    // returns the 16-character "AB CD 12AB CD 12", which MakeTemporaryPassword turns into 24
    // characters.
    w->edMachineCode->setText("  AB CD 12\t");
    w->btn_okClick();
    const QString expected = MakeTemporaryPassword("AB CD 12AB CD 12");
    EXPECT_EQ(expected.size(), 24);
    EXPECT_EQ(w->lblTempPW->text(), expected);
    EXPECT_EQ(w->edTempPW->text(), expected);
    EXPECT_TRUE(w->btn_cancel->isVisible());
    EXPECT_TRUE(w->lblTmpPWTip->isVisible());
    EXPECT_TRUE(w->Shape1->isVisible());
    // edTempPW holds the same text but stays hidden.
    EXPECT_FALSE(w->edTempPW->isVisible());
    EXPECT_TRUE(desktop.messages.empty());

    w->btn_cancelClick();
    // The copy goes only through the secret clipboard path, never through an ordinary clipboard
    // write.
    EXPECT_EQ(desktop.clipboardSecrets, QStringList{expected});  // marked as a secret
    EXPECT_TRUE(desktop.clipboardWrites.isEmpty());
    EXPECT_EQ(w->btn_cancel->Caption(), "Copied");  // a short confirmation
    // The caption must revert to "Copy" within 5 seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->btn_cancel->Caption() == "Copy"; }, 5000));
    EXPECT_TRUE(w->lblTempPW->textInteractionFlags() & Qt::TextSelectableByMouse);

    // A run that yields no password changes nothing and says nothing.
    InstallTool("silent");
    w->edMachineCode->setText("ZZZZ9999");
    w->btn_okClick();
    EXPECT_EQ(w->lblTempPW->text(), expected);
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(MainWindow, CopyWithNothingGeneratedDoesNothing) {
    Open();
    w->btn_cancelClick();
    EXPECT_TRUE(desktop.clipboardSecrets.isEmpty());
    EXPECT_EQ(w->btn_cancel->Caption(), "Copy");
}

TEST_F(MainWindow, KeyboardAloneReachesTheFieldAndGenerates) {
    Open();
    InstallTool("line");
    QApplication::setActiveWindow(w.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    ASSERT_TRUE(w->Button1->hasFocus());
    // Button1 has focus at start, so one Tab reaches edMachineCode, whose focus clears the
    // placeholder.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(w->edMachineCode->hasFocus());
    EXPECT_EQ(w->edMachineCode->text(), "");  // the placeholder made way
    QTest::keyClicks(w->edMachineCode, "ABCD1234");
    QTest::keyClick(w->edMachineCode, Qt::Key_Return);  // Enter runs Generate
    EXPECT_EQ(w->lblTempPW->text(), MakeTemporaryPassword("ABCDEFGHJKLMNPQR"));
}

TEST_F(MainWindow, MoreMenuOpensBelowItsButtonWithOnlyLanguageAndSupport) {
    Open();
    QPoint at;
    QObject::connect(w.get(), &TfrmCreateTmpPW::showMorePopup, [&](QPoint p) { at = p; });
    w->btnShowMoreClick();
    EXPECT_EQ(at, w->mapToGlobal(QPoint(365, 11 + 14)));
    QStringList visible;
    for (QAction *a : w->popShowMore->actions()) {
        if (a->isVisible()) {
            visible << a->text();
        }
    }
    EXPECT_EQ(visible, QStringList({"Language", "Support"}));
    // The language submenu holds three entries; index 1 is used later as zh-CN.
    EXPECT_EQ(w->popShowMore_Lang->actions().size(), 3);

    w->popShowMore_SupportClick();
    EXPECT_EQ(desktop.openedUrls, QStringList{"https://kestrune.example.com/docs/temporary-passwords"});
}

TEST_F(MainWindow, LanguageSwitchChangesEveryTextAndPersists) {
    Open();
    QAction *german = nullptr;
    for (QAction *a : w->popShowMore_Lang->actions()) {
        // At first only the en.ini entry is checked.
        EXPECT_EQ(a->isChecked(), a->data().toString() == "en.ini");
        if (a->data().toString() == "de.ini") {
            german = a;
        }
    }
    ASSERT_NE(german, nullptr);
    EXPECT_EQ(german->text(), "Deutsch");
    german->trigger();
    EXPECT_TRUE(german->isChecked());
    EXPECT_EQ(w->m_strSelectedLang, "de.ini");
    EXPECT_EQ(w->btn_ok->Caption(), "Erzeugen");
    EXPECT_EQ(w->lblTitle->text(), "Kestrune Temporärer Passwort-Generator");
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), "Kestrune Temporärer Passwort-Generator");
    EXPECT_EQ(w->popShowMore_Lang->title(), "Sprache");
    // The placeholder had not been touched, so it is replaced by the new language's text.
    EXPECT_EQ(w->edMachineCode->text(),
              "Maschinencode einfügen oder eingeben...");  // old placeholder swapped
    // The choice is saved as Selected under [Language] in index.ini in the configuration folder.
    EXPECT_EQ(platform::IniFile(GetUserConfigPath() + "index.ini").ReadString("Language", "Selected", ""),
              "de.ini");

    // A typed code survives a switch; the next start comes up in the saved language.
    w->edMachineCode->setText("ABCD1234");
    w->popShowMore_Lang->actions().at(1)->trigger();  // zh-CN
    EXPECT_EQ(w->edMachineCode->text(), "ABCD1234");
    EXPECT_EQ(w->btn_ok->Caption(), "生成");
    // Rebuilding the window reads the saved choice, so it starts in zh-CN.
    w.reset();
    Open();
    EXPECT_EQ(w->m_strSelectedLang, "zh-CN.ini");
    EXPECT_EQ(w->btn_ok->Caption(), "生成");
    EXPECT_EQ(w->edMachineCode->text(), "请粘贴或输入机器码...");
}

TEST_F(MainWindow, MinimiseButtonIsScaledFromItsPictureWithHalfEvenRounding) {
    struct Case {
        int dpi;
        int side;
    };
    // The side is 25 at 96 DPI and is multiplied by dpi/96 with half-even rounding. 120 gives
    // 31.25, so 31. 144 gives 37.5, which rounds to even 38. 240 gives 62.5, which rounds to even
    // 62.
    for (const Case c : {Case{96, 25}, Case{120, 31}, Case{144, 38}, Case{240, 62}}) {
        platform::SetDpiOverride(c.dpi);
        w = std::make_unique<TfrmCreateTmpPW>();
        ASSERT_TRUE(w->ShowWindow());
        EXPECT_EQ(w->btnFrmMin->size(), QSize(c.side, c.side)) << c.dpi;
        // g_fDPI holds the scale factor dpi/96, for example 1.25 at 120.
        EXPECT_DOUBLE_EQ(g_fDPI, c.dpi / 96.0);
        w.reset();
    }
}

TEST_F(MainWindow, PrivateTemporaryFolderLivesAsLongAsTheWindow) {
    w = std::make_unique<TfrmCreateTmpPW>();
    // Constructing the window alone sets g_strTmpDir and makes the folder.
    const QString dir = g_strTmpDir;
    ASSERT_TRUE(QFileInfo(dir).isDir());
    EXPECT_TRUE(QFileInfo(dir.chopped(1)).fileName().startsWith("bm_"));
    testsupport::WriteFile(dir + "Logo40.png", "x");
    testsupport::WriteFile(dir + "sub/a.png", "x");
    // Destroying the window removes the folder, nested content included.
    w.reset();
    EXPECT_FALSE(QFileInfo::exists(dir));

    w = std::make_unique<TfrmCreateTmpPW>();
    const QString second = g_strTmpDir;
    testsupport::WriteFile(second + "readonly.png", "x");
    ::chmod(QFile::encodeName(second + "readonly.png").constData(), 0444);
    w.reset();
    // Because the read-only file survives, the folder holding it also remains.
    EXPECT_TRUE(QFileInfo::exists(second + "readonly.png"));  // read-only content survives
}

TEST_F(MainWindow, MissingSkinIsReportedOnceAndTheGateStillRuns) {
    w = std::make_unique<TfrmCreateTmpPW>();
    // The image folder does not exist, so loading fails at ShowWindow. Exactly one report results,
    // naming btnFrmMin_Normal.png.
    g_strImageFilePath = tmp.filePath("NoImages") + "/";
    bool gateRan = false;
    SetAccessGate([&](QWidget *) {
        gateRan = true;
        return mrOk;
    });
    ASSERT_TRUE(w->ShowWindow());
    ASSERT_EQ(desktop.errorReports.size(), 1);
    EXPECT_TRUE(desktop.errorReports[0].contains("btnFrmMin_Normal.png"));
    EXPECT_TRUE(gateRan);
    EXPECT_FALSE(w->btn_cancel->isVisible());
    EXPECT_TRUE(w->lblTempPW->text().isEmpty());
    EXPECT_TRUE(w->btnFrmMin->PicNormal().HasGraphic());  // the built-in picture stays
    EXPECT_EQ(w->edMachineCode->text(), kTip);
}

// Runs the program at PELLQUIST_PATH with the given arguments, feeds input to its standard input
// and returns its exit code.
int Pellquist(const QStringList &args, const QByteArray &input = {}) {
    return testsupport::RunPellquist(PELLQUIST_PATH, args, input);
}

// The real password dialog as the gate, answered while it runs modally.
TEST_F(MainWindow, PasswordGateOpensTheWindowOnlyForTheRightPassword) {
    // --init prepares the program's state, then the admin password is supplied on standard input.
    ASSERT_EQ(Pellquist({"--init"}), 0);
    ASSERT_EQ(Pellquist({"--set-admin-password"}, "S3cret admin\n"), 0);
    // With no gate installed, the real password dialog guards the window.
    SetAccessGate(nullptr);
    // Each answer is a 50 ms single shot, so it fires inside the modal dialog's event loop. It
    // types the text and presses OK.
    const auto answer = [](const QString &typed) {
        QTimer::singleShot(50, [typed] {
            ASSERT_NE(frmPassword, nullptr);
            EXPECT_TRUE(frmPassword->isVisible());
            frmPassword->password->setText(typed);
            frmPassword->btn_okClick();
        });
    };

    // Starting from 3 failures, the wrong password refuses the window, ends with exit code 0,
    // raises the count to 4 and clears frmPassword.
    gate::SetFailTimes(3);
    answer("wrong");
    w = std::make_unique<TfrmCreateTmpPW>();
    EXPECT_FALSE(w->ShowWindow());
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(desktop.exitCodes, std::vector<int>{0});
    EXPECT_EQ(gate::GetFailTimes(), 4);
    EXPECT_EQ(frmPassword, nullptr);

    answer("S3cret admin");
    w = std::make_unique<TfrmCreateTmpPW>();
    EXPECT_TRUE(w->ShowWindow());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(gate::GetFailTimes(), 0);  // reset once the gate is passed
}

TEST_F(MainWindow, ShadowComesAbout100MsAfterShowingFollowsAndGoesWithTheWindow) {
    Open();
    // The shadow is created only once the timer fires, about 100 ms after showing.
    EXPECT_EQ(frmShadowMain, nullptr);  // not before the timer's tick
    ASSERT_TRUE(QTest::qWaitFor([] { return frmShadowMain != nullptr; }, 2000));
    ASSERT_NE(frmShadowMain, nullptr);
    EXPECT_FALSE(w->TimerShowShadow->isActive());  // one tick
    // The shadow extends 6 px beyond every edge. A 440×283 window at (x, y) gives a shadow at
    // (x−6, y−6) sized 452×295.
    EXPECT_EQ(frmShadowMain->geometry(), QRect(w->x() - 6, w->y() - 6, w->width() + 12, w->height() + 12));
    w->move(w->x() + 40, w->y() + 25);
    // The shadow follows a move straight away, with no event loop turn needed.
    EXPECT_EQ(frmShadowMain->pos(), QPoint(w->x() - 6, w->y() - 6));
    w->close();
    // Closing the window also closes the shadow and clears frmShadowMain.
    EXPECT_EQ(frmShadowMain, nullptr);
}

TEST_F(MainWindow, CloseAndMinimiseButtons) {
    Open();
    w->btnFrmMinClick();
    EXPECT_TRUE(w->isMinimized());
    // The window is restored before the close button is tried.
    w->showNormal();
    w->btnFrmCloseClick();
    EXPECT_FALSE(w->isVisible());
}

}  // namespace
