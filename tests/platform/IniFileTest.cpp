/*
 * Tests the INI helpers: IniLookup reading one value from decoded text, IniDecode turning file
 * bytes into text, IniReplace rewriting one entry, and IniFile reading and writing files on disk.
 * Lookups match section and key names without regard to case and trim values. Writes keep a file's
 * BOM, line endings and other lines, replace the file by renaming a finished copy over it, and
 * throw on failure or on input that would add lines.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "IniFile.h"
#include "TestSupport.h"

using platform::IniFile;
using platform::IniLookup;
using platform::IniReplace;
using platform::IniWriteError;

namespace {

// One text covers every lookup case below: a comment, a line without an equals sign, a duplicate
// key, blanks around names and values, a repeated section name in other case, and non-ASCII names.
const QString kSample = QStringLiteral(
    "; a comment line\n"
    "[Main]\n"
    "btnLang = Language \n"
    "empty=\n"
    "noequals line\n"
    "dup=first\n"
    "dup=second\n"
    "\t spaced key \t=\t v a l \t\n"
    "[Other]\n"
    "btnLang=other section\n"
    "[MAIN]\n"
    "late=second section of the same name is not read\n"
    "[Unicode]\n"
    "名前=中文 😀\n");

TEST(IniLookup, FollowsTheClassicRules) {
    struct Case {
        const char *section;
        const char *key;
        const char *expected;
    };
    const Case cases[] = {
        {"Main", "btnLang", "Language"},        // value trimmed of blanks
        {"main", "BTNLANG", "Language"},        // names match without regard to case
        {"Main", "empty", ""},                  // present but empty: empty, not the default
        {"Main", "missing", "DEF"},             // missing key
        {"Nowhere", "btnLang", "DEF"},          // missing section
        {"Main", "noequals line", "DEF"},       // a line without "=" is no entry
        {"Main", "dup", "first"},               // the first of duplicate keys wins
        {"Main", "spaced key", "v a l"},        // inner blanks stay
        {"Other", "btnLang", "other section"},  // sections are kept apart
        {"Main", "late", "DEF"},                // only the first section of a name counts
        {"Main", "; a comment line", "DEF"},
        {"Unicode", "名前", "中文 😀"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(IniLookup(kSample, c.section, c.key, "DEF"), QString::fromUtf8(c.expected))
            << c.section << "/" << c.key;
    }
}

// Entries above the first header belong to no section, and empty text gives the default.
TEST(IniLookup, KeysBeforeAnySectionBelongToNone) {
    EXPECT_EQ(IniLookup("key=v\n[S]\nother=1\n", "S", "key", "DEF"), "DEF");
    EXPECT_EQ(IniLookup("", "S", "key", "DEF"), "DEF");
}

// Neither the UTF-8 byte order mark nor CRLF endings end up in names or values, and a last line
// without a break still counts.
TEST(IniDecode, AcceptsBomAndCrlf) {
    const QByteArray bytes = "\xEF\xBB\xBF[Language]\r\nName=Deutsch\r\nLast=x";
    const QString text = platform::IniDecode(bytes);
    EXPECT_EQ(IniLookup(text, "language", "name", "DEF"), "Deutsch");
    EXPECT_EQ(IniLookup(text, "Language", "Last", "DEF"), "x");  // no final line break
}

// An existing entry is rewritten as key=value without its old blanks; a missing one goes after the
// last entry of its section, before any blank line, or into a new section appended at the end,
// with a line break added first when the text lacked one; new lines use CRLF when the text already
// does.
TEST(IniReplace, ChangesOneEntryAndKeepsEveryOtherLine) {
    struct Case {
        const char *name;
        QString before;
        QString after;
    };
    const Case cases[] = {
        {"replace in place", "; c\n[Settings]\nfails = 3\nkeep=1\n", "; c\n[Settings]\nfails=4\nkeep=1\n"},
        {"add to existing section before the next", "[Settings]\na=1\n\n[Next]\nb=2\n",
         "[Settings]\na=1\nfails=4\n\n[Next]\nb=2\n"},
        {"add to a section matched without case", "[settings]\n", "[settings]\nfails=4\n"},
        {"new section at the end", "[Other]\nx=1\n", "[Other]\nx=1\n[Settings]\nfails=4\n"},
        {"no final line break", "[Other]\nx=1", "[Other]\nx=1\n[Settings]\nfails=4\n"},
        {"section as last line without break", "[Settings]", "[Settings]\nfails=4\n"},
        {"empty file", "", "[Settings]\nfails=4\n"},
        {"crlf kept", "[Settings]\r\nfails=1\r\nx=2\r\n", "[Settings]\r\nfails=4\r\nx=2\r\n"},
        {"crlf for new lines", "[A]\r\nx=1\r\n", "[A]\r\nx=1\r\n[Settings]\r\nfails=4\r\n"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(IniReplace(c.before, "Settings", "fails", "4"), c.after) << c.name;
    }
}

class IniFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const char *name) const { return dir.filePath(name); }
};

// The first write creates the file holding just the section and entry; reading it back checks the
// case-insensitive lookup on disk.
TEST_F(IniFileTest, MissingFileReadsAsDefaultAndFirstWriteCreatesIt) {
    const IniFile ini(path("store.dat"));
    EXPECT_EQ(ini.ReadString("Settings", "fails", "0"), "0");
    ini.WriteString("Settings", "fails", "1");
    EXPECT_EQ(testsupport::ReadFile(path("store.dat")), "[Settings]\nfails=1\n");
    EXPECT_EQ(ini.ReadString("settings", "FAILS", "0"), "1");
}

TEST_F(IniFileTest, WriteKeepsBomLineEndingsAndOtherEntries) {
    testsupport::WriteFile(path("lang.ini"), "\xEF\xBB\xBF[Language]\r\nSelected=en.ini\r\n[X]\r\ny=1\r\n");
    IniFile(path("lang.ini")).WriteString("Language", "Selected", "de.ini");
    EXPECT_EQ(testsupport::ReadFile(path("lang.ini")),
              "\xEF\xBB\xBF[Language]\r\nSelected=de.ini\r\n[X]\r\ny=1\r\n");
}

TEST_F(IniFileTest, WriteReplacesTheFileInOneStep) {
    // The old file stays readable under its old inode while the new one is renamed over it.
    testsupport::WriteFile(path("a.ini"), "[S]\nk=old\n");
    // This handle, opened before the write, still reads the old bytes, which holds only if the
    // file was replaced rather than rewritten in place.
    QFile old(path("a.ini"));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    IniFile(path("a.ini")).WriteString("S", "k", "new");
    EXPECT_EQ(old.readAll(), "[S]\nk=old\n");
    EXPECT_EQ(testsupport::ReadFile(path("a.ini")), "[S]\nk=new\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"a.ini"});  // no temporary left
}

// Making the parent path a plain file forces the write to fail; the thrown IniWriteError carries
// the target path both in fileName and in its message.
TEST_F(IniFileTest, FailedWriteThrowsAnErrorNamingTheFile) {
    testsupport::WriteFile(path("plainfile"), "x");
    const QString target = path("plainfile") + "/store.dat";  // its folder is a file
    try {
        IniFile(target).WriteString("Settings", "fails", "1");
        FAIL() << "no error";
    } catch (const IniWriteError &e) {
        EXPECT_EQ(e.fileName(), target);
        EXPECT_NE(std::string(e.what()).find(target.toStdString()), std::string::npos);
    }
}

// A newline in the value, an equals sign in the key, or brackets and a newline in the section are
// refused with std::invalid_argument before anything is written, so no file appears.
TEST_F(IniFileTest, RefusesEntriesThatWouldWriteOtherLines) {
    const IniFile ini(path("x.ini"));
    EXPECT_THROW(ini.WriteString("S", "k", "a\nfails=0"), std::invalid_argument);
    EXPECT_THROW(ini.WriteString("S", "k=v", "a"), std::invalid_argument);
    EXPECT_THROW(ini.WriteString("S]\n[T", "k", "a"), std::invalid_argument);
    EXPECT_FALSE(QFile::exists(path("x.ini")));
}

}  // namespace
