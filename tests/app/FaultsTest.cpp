// What the tool does when its files and its console tool misbehave: the documented fallback or
// an error report naming the file, never a crash, never a lost failed attempt.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <random>

#include "AppGlobals.h"
#include "CreateTmpPWFrm.h"
#include "FailStore.h"
#include "Folders.h"
#include "ImageScaling.h"
#include "IniFile.h"
#include "Languages.h"
#include "MachineCode.h"
#include "Paths.h"
#include "RecordingDesktopServices.h"
#include "Scaling.h"
#include "TestSupport.h"

using platform::RecordingDesktopServices;
using testsupport::ScopedEnv;
using testsupport::TempAppData;
using testsupport::WriteFile;

namespace {

// Gives deterministic pseudo-random bytes. The generator is seeded with the size, so a given size
// always yields the same content and a failing run can be repeated. Each byte keeps the low eight
// bits of one 32-bit draw.
QByteArray Junk(qsizetype size) {
    std::mt19937 rng(static_cast<unsigned>(size));
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &c : bytes) {
        c = static_cast<char>(rng());
    }
    return bytes;
}

TEST(StoreFaults, GarbageOrHugeStoreReadsAsNoFailuresAndStillCounts) {
    TempAppData appData;
    // Three kinds of store the reader cannot use. The first is 10 MiB of noise (10 << 20 =
    // 10,485,760 bytes). The second has a value that is no number. The third is 20 bytes with
    // leading zero bytes, whose explicit length keeps the zeros that a C string would stop at.
    for (const QByteArray &content : {Junk(10 << 20), QByteArray("[Settings]\nfails=\xff\xfe\n"),
                                      QByteArray("\0\0\0[Settings]\0fails=3", 20)}) {
        WriteFile(gate::StorePath(), content);
        EXPECT_EQ(gate::GetFailTimes(), 0);
        EXPECT_EQ(gate::CheckLockout(), gate::LockState::Open);
        // Even when the store cannot be read, each failed attempt must be written back. The count
        // therefore climbs 0, 1, 2 from the unreadable state and is never lost.
        gate::AddFailTimes();
        EXPECT_EQ(gate::GetFailTimes(), 1);
        gate::AddFailTimes();
        EXPECT_EQ(gate::GetFailTimes(), 2);  // counted on, nothing lost
    }
}

// The shared data folder is pointed at an ordinary file, so no configuration folder can be made
// below it. Reading still gives 0, but both writers must throw IniWriteError rather than fail
// silently.
TEST(StoreFaults, ConfigurationFolderThatCannotBeMadeIsReportedByTheWrite) {
    QTemporaryDir dir;
    WriteFile(dir.filePath("file"), "x");
    ScopedEnv env("KESTRUNE_ALLUSERS_APPDATA", QFile::encodeName(dir.filePath("file")));
    EXPECT_EQ(gate::GetFailTimes(), 0);
    EXPECT_THROW(gate::AddFailTimes(), platform::IniWriteError);
    EXPECT_THROW(i18n::SaveSelectedLanguage("de.ini"), platform::IniWriteError);
}

TEST(LanguageFaults, BrokenListsAndFilesFallBackToDefaults) {
    TempAppData appData;
    QTemporaryDir lang;
    const QString folder = lang.path() + "/";
    struct Case {
        const char *name;
        QByteArray list;  // empty name: no list file at all
        bool usable;
    };
    // The "missing" and "empty" cases both carry a zero-size list; only the case name tells the
    // loop whether to write the file.
    const Case cases[] = {
        {"missing", {}, false},
        {"empty", "", false},
        {"junk", Junk(10 << 20), false},
        {"bom and crlf", "\xEF\xBB\xBF[Language]\r\nLanguage=en;de\r\n", true},
    };
    for (const Case &c : cases) {
        QFile::remove(folder + "index.ini");
        // A zero-size list is written only for the case named "empty", so "missing" really has no
        // index.ini.
        if (c.list.size() || QByteArray(c.name) == "empty") {
            WriteFile(folder + "index.ini", c.list);
        }
        const i18n::LanguageMenuModel m = i18n::LoadLanguageMenu(folder);
        EXPECT_EQ(m.bListUsable, c.usable) << c.name;
        if (c.usable) {
            ASSERT_EQ(m.items.size(), 2) << c.name;
            // The folder holds no en.ini, so the first item's caption falls back to "error" while
            // the list still counts as usable. The BOM and CRLF line ends must not hide either of
            // the two entries.
            EXPECT_EQ(m.items[0].caption, "error");  // no en.ini there
        }
    }
    // A language file that is junk, empty, or a folder: every text is the default.
    QDir(lang.path()).mkpath("folder.ini");
    WriteFile(folder + "junk.ini", Junk(10 << 20));
    WriteFile(folder + "empty.ini", "");
    for (const char *file : {"junk.ini", "empty.ini", "folder.ini"}) {
        const i18n::MainTexts t = i18n::ReadMainTexts(folder + file);
        EXPECT_EQ(t.btnCreate, "error") << file;
        EXPECT_EQ(t.title, "Kestrune Temporary Password Creator") << file;
    }
}

class WindowFaults : public ::testing::Test {
protected:
    TempAppData appData;
    QTemporaryDir tmp;
    // TMPDIR points into tmp, so the window's private temporary folder is made there and goes away
    // with the fixture.
    ScopedEnv tmpdir{"TMPDIR", QFile::encodeName(tmp.path())};
    RecordingDesktopServices desktop;
    // Popup menus are suppressed, DPI is fixed at 96 and the access gate always answers mrOk, so
    // the window opens without user input.
    void SetUp() override {
        g_bSuppressPopupMenus = true;
        platform::SetDpiOverride(96);
        SetAccessGate([](QWidget *) { return mrOk; });
    }
    // Restores the gate and DPI so that later tests see the defaults.
    void TearDown() override {
        SetAccessGate(nullptr);
        platform::SetDpiOverride(0);
    }
};

TEST_F(WindowFaults, SkinFilesThatAreNotPicturesAreReportedOnceByName) {
    const QString skin = tmp.path() + "/skin/";
    QDir().mkpath(skin);
    // Every shipped PNG is shadowed in the skin folder by 300 bytes of noise. Only files starting
    // "btnFrmMin_N" instead get the first 16 bytes of a picture header and nothing more. The test
    // then expects exactly one error report, which names btnFrmMin_Normal.png.
    for (const QString &name : QDir(platform::ExecutableDir() + "Images").entryList({"*.png"})) {
        WriteFile(skin + name, name.startsWith("btnFrmMin_N")
                                   ? QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)
                                   : Junk(300));
    }
    TfrmCreateTmpPW w;
    // The skin path is set after construction but before ShowWindow, where the pictures are
    // loaded.
    g_strImageFilePath = skin;
    ASSERT_TRUE(w.ShowWindow());
    ASSERT_EQ(desktop.errorReports.size(), 1);
    EXPECT_TRUE(desktop.errorReports[0].contains(skin + "btnFrmMin_Normal.png"));
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.btnFrmClose->PicNormal().HasGraphic());  // built-in pictures stay
}

TEST_F(WindowFaults, HangingToolIsEndedInTimeLeavesTheWindowAsItWasAndFreesTheLoop) {
    TfrmCreateTmpPW w;
    ASSERT_TRUE(w.ShowWindow());
    ASSERT_TRUE(QFile::copy(FAKE_TOOL_PATH, GetUserConfigPath() + STR_ConsoleToolName));
    // FAKE_TOOL_MODE picks how the fake tool misbehaves. Each mode runs against the same open
    // window in turn.
    for (const char *mode : {"hang", "flood", "silent", "invalid-utf8-only", "killed-after-line"}) {
        ScopedEnv env("FAKE_TOOL_MODE", QByteArray(mode));
        w.edMachineCode->setText("ABCD1234");
        QElapsedTimer t;
        t.start();
        w.btn_okClick();
        // The waits sum to 16 × 200 = 3200 ms, which leaves 800 ms for the kill and cleanup inside
        // the 4000 ms bound.
        EXPECT_LT(t.elapsed(), 4000) << mode;  // 16 waits of 200 ms, then the kill
        bool ticked = false;
        // A zero-delay single shot fires only when the event loop turns again. Seeing it proves
        // that btn_okClick returned without leaving a blocked loop behind.
        QTimer::singleShot(0, [&] { ticked = true; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return ticked; }, 1000)) << mode;  // the loop runs again
        // "killed-after-line" does yield a password, so it skips the empty checks. Because it is
        // the last mode, the label afterwards holds its result.
        if (QByteArray(mode) != "killed-after-line") {
            EXPECT_TRUE(w.lblTempPW->text().isEmpty()) << mode;
            EXPECT_FALSE(w.btn_cancel->isVisible()) << mode;
        }
    }
    // No failing mode may produce a message box.
    EXPECT_TRUE(desktop.messages.empty());
    // A tool killed by a signal after its line still gives its password.
    EXPECT_EQ(w.lblTempPW->text(), MakeTemporaryPassword("ABCDEFGHJKLMNPQR"));
}

TEST_F(WindowFaults, UnwritableTemporaryFolderLeavesTheDialogPicturesAsTheyWere) {
    // The temporary folder is left unmade, so writing the scaled copy into it must fail.
    g_strTmpDir = tmp.path() + "/gone/";  // never made
    platform::Picture pic;
    pic.SetGraphic(platform::PngImage(7, 7, true));
    // Scaling the 7×7 picture to 30×30 needs that temporary copy. Since the write fails, the
    // picture keeps its width of 7 and no file appears.
    chrome::ScaleAndSmoothPicture(pic, 30, 30, platform::ExecutableDir() + "Images/Logo40.png");
    EXPECT_EQ(pic.Width(), 7);
    EXPECT_FALSE(QFile::exists(g_strTmpDir + "Logo40.png"));
}

}  // namespace
