/*
 * Checks that every language named in the folder's index.ini has a file with a non-empty value for
 * each entry in kEntries, and that the folder holds no other .ini files.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "IniFile.h"
#include "Languages.h"

namespace {

// Every entry the tool reads from a language file.
const std::pair<const char *, const char *> kEntries[] = {
    {"Language", "Name"},
    {"Main", "btnLang"},
    {"Main", "btnHelp"},
    {"Main", "btnProtection"},
    {"Main", "popMenu_ControlCenter"},
    {"Main", "popMenu_ControlCenter_USB"},
    {"Main", "popMenu_ControlCenter_Website"},
    {"Main", "popMenu_ControlCenter_Program"},
    {"Main", "popMenu_ControlCenter_Devices"},
    {"Main", "popMenu_Password"},
    {"frmAbout", "About"},
    {"frmPop", "lblCreateTempTitle"},
    {"main", "btnCreateTempPW"},
    {"main", "btnCopyTmpPW"},
    {"main", "strCopied"},
    {"main", "lblCreateTmpPWTip"},
    {"frmPop", "lblMachineCodeTip"},
    {"frmPop", "lblTmpPWTip"},
    {"frmPop", "strCreateDefaultTip"},
    {"Main", "strNOMachineCode"},
    {"Main", "strErrorMachineCode"},
    {"Password", "url"},
    {"frmAbout", "how"},
    {"Password", "hit"},
    {"Password", "Ok"},
    {"Password", "Cancel"},
    {"Password", "Help"},
    {"Password", "hit2"},
    {"Password", "hit3"},
    {"frmAbout", "Tool"},
    {"Password", "error2"},
    {"common", "warn"},
    {"common", "error2"},
    {"Password", "error"},
    {"common", "error"},
    {"common", "error3"},
};

// The folder's file count must equal the listed languages plus index.ini itself, so a language
// file left out of the list fails the test.
TEST(LanguageFiles, EveryListedLanguageHasEveryEntry) {
    const QString folder = QStringLiteral(KESTRUNE_LANG_DIR "/");
    const QString list = platform::IniFile(folder + "index.ini").ReadString("Language", "Language", "");
    const QStringList bases = i18n::SplitLanguageList(list);
    EXPECT_EQ(bases, QStringList({"en", "zh-CN", "de"}));
    for (const QString &base : bases) {
        const platform::IniFile file(folder + base + ".ini");
        for (const auto &[section, key] : kEntries) {
            // A default that no real text contains tells an absent entry apart from one written as
            // empty; the two checks below catch each case separately.
            const QString value = file.ReadString(section, key, "\x01missing");
            EXPECT_NE(value, "\x01missing") << base.toStdString() << ": " << section << "/" << key;
            EXPECT_FALSE(value.isEmpty()) << base.toStdString() << ": " << section << "/" << key;
        }
    }
    // Nothing else lies in the folder unlisted.
    EXPECT_EQ(QDir(folder).entryList({"*.ini"}, QDir::Files).size(), bases.size() + 1);
}

}  // namespace
