/*
 * Tests the language helpers: splitting the index list, building the language menu from a folder
 * and the saved choice in the user configuration folder, saving that choice, and reading the main
 * window's texts and the support address from a language file. LanguageMenuTest writes each input
 * file itself into a temporary language folder and a temporary app-data folder, so every case
 * starts from known files.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "Folders.h"
#include "IniFile.h"
#include "Languages.h"
#include "TestSupport.h"

using namespace i18n;
using testsupport::TempAppData;
using testsupport::WriteFile;

namespace {

// Pieces are split on semicolons, empty ones are dropped, and blanks around a name stay part of
// it, so "en; de" yields " de".
TEST(SplitLanguageList, SkipsEmptyPiecesAndKeepsBlanks) {
    struct Case {
        QString list;
        QStringList pieces;
    };
    const Case cases[] = {
        {"A;;B;", {"A", "B"}}, {";en", {"en"}}, {"en; de", {"en", " de"}},
        {"en", {"en"}},        {";;", {}},      {"", {}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(SplitLanguageList(c.list), c.pieces) << c.list.toStdString();
    }
}

class LanguageMenuTest : public ::testing::Test {
protected:
    TempAppData appData;
    QTemporaryDir lang;
    QString folder() const { return lang.path() + "/"; }
    void List(const QByteArray &value) {
        WriteFile(folder() + "index.ini", "[Language]\nLanguage=" + value + "\n");
    }
    void Language(const QString &base, const QByteArray &name) {
        WriteFile(folder() + base + ".ini", "[Language]\nName=" + name + "\n");
    }
    void Saved(const QByteArray &value) {
        WriteFile(GetUserConfigPath() + "index.ini", "[Language]\nSelected=" + value + "\n");
    }
    // Hints gives each item's file name in menu order; Checked gives only those marked as the
    // current choice.
    static QStringList Hints(const LanguageMenuModel &m) {
        QStringList h;
        for (const auto &i : m.items) {
            h << i.hint;
        }
        return h;
    }
    static QStringList Checked(const LanguageMenuModel &m) {
        QStringList h;
        for (const auto &i : m.items) {
            if (i.checked) {
                h << i.hint;
            }
        }
        return h;
    }
};

// A missing index.ini, an empty list and the value error all make the list unusable, leaving no
// items and no path to load.
TEST_F(LanguageMenuTest, NoUsableListLeavesEverythingEmpty) {
    EXPECT_FALSE(LoadLanguageMenu(folder()).bListUsable);  // no list file
    for (const QByteArray &value : {QByteArray(""), QByteArray("error")}) {
        List(value);
        const LanguageMenuModel m = LoadLanguageMenu(folder());
        EXPECT_FALSE(m.bListUsable);
        EXPECT_TRUE(m.items.isEmpty());
        EXPECT_TRUE(m.iniPath.isEmpty());
    }
}

// Each non-empty piece becomes an item whose hint is the piece plus .ini and whose caption is the
// Name from that file, or error when the file is missing.
TEST_F(LanguageMenuTest, ItemsFollowTheListWithTheirNamesAndFiles) {
    List("A;;B;");
    Language("A", "Alpha");
    const LanguageMenuModel m = LoadLanguageMenu(folder());
    ASSERT_EQ(m.items.size(), 2);
    EXPECT_EQ(m.items[0].caption, "Alpha");
    EXPECT_EQ(m.items[1].caption, "error");  // B.ini does not exist
    EXPECT_EQ(Hints(m), QStringList({"A.ini", "B.ini"}));
}

TEST_F(LanguageMenuTest, SavedChoiceDecidesTheSelection) {
    List("en;de; fr");
    struct Case {
        const char *saved;  // nullptr: no choice file
        QString selected;
        QStringList checked;
    };
    // The saved value is trimmed but matched with exact case, and the selection is kept even when
    // no item is checked; with no file, or the value error, the first listed language is chosen.
    const Case cases[] = {
        {nullptr, "en.ini", {"en.ini"}},  // first listed, nothing written
        {"de.ini", "de.ini", {"de.ini"}}, {"  de.ini \t", "de.ini", {"de.ini"}},  // trimmed
        {"DE.ini", "DE.ini", {}},         // exact case only: nothing checked
        {"error", "en.ini", {"en.ini"}},  // the lookup's default counts as none
        {" fr.ini", "fr.ini", {}},        // the piece " fr" names " fr.ini"
    };
    for (const Case &c : cases) {
        QFile::remove(GetUserConfigPath() + "index.ini");
        if (c.saved) {
            Saved(c.saved);
        }
        const LanguageMenuModel m = LoadLanguageMenu(folder());
        EXPECT_EQ(m.selectedLang, c.selected) << (c.saved ? c.saved : "none");
        EXPECT_EQ(Checked(m), c.checked) << (c.saved ? c.saved : "none");
        // iniPath is the folder joined with the selection, even when the selection matches no
        // item.
        EXPECT_EQ(m.iniPath, folder() + c.selected);
    }
    QFile::remove(GetUserConfigPath() + "index.ini");
    LoadLanguageMenu(folder());
    EXPECT_FALSE(QFile::exists(GetUserConfigPath() + "index.ini"));  // only a click writes
    EXPECT_EQ(Hints(LoadLanguageMenu(folder())), QStringList({"en.ini", "de.ini", " fr.ini"}));
}

TEST_F(LanguageMenuTest, SavingWritesTheChoiceIntoTheConfigurationFolder) {
    SaveSelectedLanguage("de.ini");
    EXPECT_EQ(platform::IniFile(GetUserConfigPath() + "index.ini").ReadString("Language", "Selected", "x"),
              "de.ini");
}

// Section names match without regard to case; a present empty entry stays empty, a missing one
// becomes error except title and defaultTip, which have their own fallback texts, and an empty
// path reads entries as missing, as btnCreate shows.
TEST(MainTexts, MissingEntriesFallBackAndEmptyOnesStayEmpty) {
    QTemporaryDir dir;
    WriteFile(dir.filePath("x.ini"), "[main]\nbtnCreateTempPW=Go\nbtnCopyTmpPW=\nbtnLang=Lang\n");
    const MainTexts t = ReadMainTexts(dir.filePath("x.ini"));
    EXPECT_EQ(t.btnCreate, "Go");
    EXPECT_EQ(t.btnCopy, "");   // present but empty
    EXPECT_EQ(t.lang, "Lang");  // "main" and "Main" are one section
    EXPECT_EQ(t.support, "error");
    EXPECT_EQ(t.title, "Kestrune Temporary Password Creator");
    EXPECT_EQ(t.defaultTip, "Please paste or enter the machine code...");
    const MainTexts none = ReadMainTexts("");
    EXPECT_EQ(none.btnCreate, "error");
}

// A title containing SUPER takes the url entry of [Password]; any other takes how from [frmAbout];
// with no file the result is error.
TEST(SupportAddress, DependsOnSuperInTheTitle) {
    QTemporaryDir dir;
    WriteFile(dir.filePath("x.ini"),
              "[Password]\nurl=https://a.example.com\n[frmAbout]\nhow=https://b.example.com\n");
    const QString ini = dir.filePath("x.ini");
    EXPECT_EQ(SupportAddress("Kestrune SUPER Tool", ini), "https://a.example.com");
    EXPECT_EQ(SupportAddress("Kestrune Temporary Password Creator", ini), "https://b.example.com");
    EXPECT_EQ(SupportAddress("Kestrune", ""), "error");
}

// Ampersands are doubled so the label shows the character itself instead of underlining the next
// letter.
TEST(WithoutMnemonics, AmpersandShowsAsItself) {
    EXPECT_EQ(WithoutMnemonics("Hilfe & Support"), "Hilfe && Support");
}

}  // namespace
