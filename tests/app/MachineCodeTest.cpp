/*
 * Checks how a temporary password is obtained. ExtractToolPassword picks it out of the console
 * tool's text, and MakeTemporaryPassword appends "0" and encrypts it under TEMP_PW_ENCRYPT_KEY for
 * display. CreateMachineCode runs the fake tool, copied into the configuration folder as
 * STR_ConsoleToolName, with FAKE_TOOL_MODE selecting its behaviour.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>

#include "Folders.h"
#include "MachineCode.h"
#include "StringCrypt.h"
#include "TestSupport.h"

using testsupport::ScopedEnv;
using testsupport::TempAppData;

namespace {

TEST(ExtractToolPassword, TakesTheLast16CharactersOfOutputThatSaysPassword) {
    struct Case {
        QString output;
        QString expected;
    };
    const Case cases[] = {
        {"Temporary password: ABCDEFGHJKLMNPQR\n", "ABCDEFGHJKLMNPQR"},  // line break trimmed first
        {"\r\n password:ABCDEFGHJKLMNPQR \r\n", "ABCDEFGHJKLMNPQR"},
        {"Temporary Password: ABCDEFGHJKLMNPQR", ""},  // exact lower case only
        {"Temporary PASSWORD: ABCDEFGHJKLMNPQR", ""},
        {"Temporary password ABCDEFGHJKLMNPQR", ""},  // no colon
        {"password: short", "password: short"},       // shorter than 16: all of it
        {"password:", "password:"},
        {"ABCDEFGHJKLMNPQR password:", "LMNPQR password:"},  // anywhere counts
        {"", ""},
        {"error: no installation secret", ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(ExtractToolPassword(c.output), c.expected) << c.output.toStdString();
    }
}

TEST(MakeTemporaryPassword, AppendsZeroAndEncryptsUnderTheKey) {
    const QString shown = MakeTemporaryPassword("ABCDEFGHJKLMNPQR");
    // indexOf finds the first "=", so position 23 means the only "=" is the last of the 24
    // characters.
    ASSERT_EQ(shown.size(), 24);
    EXPECT_EQ(shown.indexOf('='), 23);
    EXPECT_EQ(DecryptString(shown, TEMP_PW_ENCRYPT_KEY), "ABCDEFGHJKLMNPQR0");
    EXPECT_EQ(TEMP_PW_ENCRYPT_KEY.size(), 14);
    // With an empty key the input comes back unchanged, and no "0" is appended either.
    EXPECT_EQ(MakeTemporaryPassword("ABCDEFGHJKLMNPQR", ""), "ABCDEFGHJKLMNPQR");  // no key: unchanged
}

// The configuration folder of a private shared-data folder, with the fake tool installed as
// the suite's console tool.
class CreateMachineCodeTest : public ::testing::Test {
protected:
    TempAppData appData;
    void SetUp() override {
        const QString tool = GetUserConfigPath() + STR_ConsoleToolName;
        ASSERT_TRUE(QFile::copy(FAKE_TOOL_PATH, tool));
    }
    QString Run(const char *mode, const QString &code = "ABCD1234") {
        ScopedEnv env("FAKE_TOOL_MODE", QByteArray(mode));
        // Uses 30 ms with a count of 15 instead of the window's 16 waits of 200 ms, so the hang
        // modes finish quickly.
        return CreateMachineCode(code, platform::CaptureOptions{std::chrono::milliseconds(30), 15});
    }
};

TEST_F(CreateMachineCodeTest, ToolOutputsGiveTheirPasswordOrNone) {
    struct Case {
        const char *mode;
        QString expected;
    };
    const Case cases[] = {
        {"line", "ABCDEFGHJKLMNPQR"},
        {"stderr", "ABCDEFGHJKLMNPQR"},
        {"fail-after-line", "ABCDEFGHJKLMNPQR"},  // exit code is never read
        {"killed-after-line", "ABCDEFGHJKLMNPQR"},
        {"hang-after-output", "ABCDEFGHJKLMNPQR"},  // killed, what it wrote is used
        {"invalid-utf8", QStringLiteral("\uFFFD\uFFFDABCDEFGHJKLMNP")},
        {"nul", ""},  // output ends at the zero byte
        {"silent", ""},
        {"hang", ""},
        {"flood", ""},  // only x's fit in the pipe
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Run(c.mode), c.expected) << c.mode;
    }
}

// "code-twice" makes the fake tool print its argument twice. Quotes, spaces, tabs, shell symbols
// and non-ASCII text must therefore arrive unsplit and unescaped.
TEST_F(CreateMachineCodeTest, MachineCodeReachesTheToolAsOneUnchangedArgument) {
    for (const QString &code :
         {QString("AB CD\"E'"), QString("A\tB;C|D&"), QString("中文机器码测试号"), QString("😀😀😀😀")}) {
        // Sizes count UTF-16 units: eight Han characters are 8, and four emoji are 4 surrogate
        // pairs, also 8.
        ASSERT_EQ(code.size(), 8);
        EXPECT_EQ(Run("code-twice", code), code + code) << code.toStdString();
    }
}

TEST_F(CreateMachineCodeTest, MissingToolGivesNoPassword) {
    // With the tool removed, "line" mode cannot run and no password results.
    QFile::remove(GetUserConfigPath() + STR_ConsoleToolName);
    EXPECT_EQ(Run("line"), "");
}

}  // namespace
