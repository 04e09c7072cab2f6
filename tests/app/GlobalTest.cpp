/*
 * Checks g_GetLangSource, which reads one value from an INI language file or returns a default,
 * and Trim. The fixture writes a small en.ini with a plain entry, a present but empty entry and a
 * spaced title entry.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "Global.h"
#include "Paths.h"
#include "TestSupport.h"

namespace {

class LangSourceTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString ini;
    void SetUp() override {
        ini = dir.filePath("en.ini");
        // The title entry has spaces around "=" and after the value. The expected "Kestrune" shows
        // that the reader drops them.
        testsupport::WriteFile(ini, "[Main]\nbtnLang=Language\nempty=\n[frmPop]\ntitle = Kestrune \n");
    }
};

TEST_F(LangSourceTest, ReadsEntriesAndFallsBackToTheDefault) {
    struct Case {
        const char *section;
        const char *key;
        const char *def;
        const char *expected;
    };
    // Section and key names match regardless of case, as the "MAIN"/"btnlang" row shows.
    const Case cases[] = {
        {"Main", "btnLang", "", "Language"},
        {"MAIN", "btnlang", "", "Language"},
        {"main", "empty", "", ""},         // present and empty stays empty
        {"Main", "missing", "", "error"},  // no default given: "error"
        {"Main", "missing", "Please enter valid machine code!", "Please enter valid machine code!"},
        {"frmPop", "title", "", "Kestrune"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(g_GetLangSource(ini, c.section, c.key, c.def), QString::fromUtf8(c.expected))
            << c.section << "/" << c.key;
    }
}

TEST_F(LangSourceTest, MissingOrEmptyFileNameGivesTheDefault) {
    EXPECT_EQ(g_GetLangSource("", "Main", "btnLang"), "error");
    EXPECT_EQ(g_GetLangSource(dir.filePath("none.ini"), "Main", "btnLang", "d"), "d");
    // A path naming a folder gives the default just as a missing file does.
    EXPECT_EQ(g_GetLangSource(dir.path(), "Main", "btnLang"), "error");  // a folder is no file
}

// A relative name is looked up first in the current folder, then in the executable's folder. The
// process id keeps the beside-executable file name unique to this run.
TEST_F(LangSourceTest, RelativeNameIsTriedInTheCurrentFolderThenBesideTheExecutable) {
    const QString oldCwd = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    EXPECT_EQ(g_GetLangSource("en.ini", "Main", "btnLang"), "Language");

    // Not in the current folder: the executable's folder, followed directly by the name.
    const QString name = QStringLiteral("lookup-test-%1.ini").arg(QCoreApplication::applicationPid());
    const QString besideExe = platform::ExecutableDir() + name;
    testsupport::WriteFile(besideExe, "[Main]\nbtnLang=beside\n");
    EXPECT_EQ(g_GetLangSource(name, "Main", "btnLang"), "beside");
    QFile::remove(besideExe);
    QDir::setCurrent(oldCwd);
}

// Only code points 0 to 32 are removed, and only at the two ends. Characters inside the text, DEL
// (127) and the Unicode spaces U+00A0 and U+3000 all stay.
TEST(Trim, RemovesCodesUpTo32OnlyAtBothEnds) {
    struct Case {
        QString in;
        QString out;
    };
    const Case cases[] = {
        {" \t\r\nABCD1234\n ", "ABCD1234"},
        {QString(QChar(1)) + "x y" + QChar(31), "x y"},
        {"\u00A0code\u3000", "\u00A0code\u3000"},  // Unicode spaces are not trimmed
        {"\x7f"
         "a\x7f",
         "\x7f"
         "a\x7f"},  // DEL is above 32
        {"   ", ""},
        {"", ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Trim(c.in), c.out) << c.in.toStdString();
    }
}

}  // namespace
