/*
 * Builds the language menu from the language list and the saved choice, saves a new choice, and
 * reads the main window's texts from one language file. LoadLanguageMenu reads the list from
 * index.ini in the language folder and the selection from index.ini in the user configuration
 * folder. The iniPath it returns names the file that later text lookups read. Saving writes only
 * the configuration folder's index.ini.
 */
#include "Languages.h"

#include "Folders.h"
#include "Global.h"
#include "IniFile.h"
#include "Paths.h"

namespace i18n {

namespace {

// Lower-cases only A to Z, so the match in SupportAddress does not depend on locale rules for
// other letters.
QString AsciiLower(QString s) {
    for (QChar &c : s) {
        if (c.unicode() >= u'A' && c.unicode() <= u'Z') {
            c = QChar(static_cast<char16_t>(c.unicode() + 32));
        }
    }
    return s;
}

}  // namespace

QString LanguageFolder() {
    return platform::ExecutableDir() + QStringLiteral("Lang/");
}

QStringList SplitLanguageList(const QString &strList) {
    return strList.split(u';', Qt::SkipEmptyParts);
}

LanguageMenuModel LoadLanguageMenu(const QString &strLangFolder) {
    LanguageMenuModel model;
    const QString listFile = strLangFolder + QStringLiteral("index.ini");
    if (!platform::FileExists(listFile)) {
        return model;
    }
    const QString list = g_GetLangSource(listFile, QStringLiteral("Language"), QStringLiteral("Language"));
    // A list equal to STR_DefaultSource counts as unusable, like an empty one.
    if (list.isEmpty() || list == STR_DefaultSource) {
        return model;
    }
    model.bListUsable = true;
    QString selected = Trim(g_GetLangSource(GetUserConfigPath() + QStringLiteral("index.ini"),
                                            QStringLiteral("Language"), QStringLiteral("Selected")));
    // A saved choice equal to STR_DefaultSource counts as no choice, so the first listed language
    // is taken instead.
    if (selected == STR_DefaultSource) {
        selected.clear();
    }
    for (const QString &piece : SplitLanguageList(list)) {
        LanguageItem item;
        item.caption = g_GetLangSource(strLangFolder + piece + QStringLiteral(".ini"),
                                       QStringLiteral("Language"), QStringLiteral("Name"));
        item.hint = piece + QStringLiteral(".ini");
        // Worked example: with the list "en;fr" and no saved choice, en.ini is selected and the
        // first item checked; with "fr.ini" saved, only the second item is checked; with "FR.ini"
        // saved, no item is checked, yet iniPath still ends in FR.ini.
        if (selected.isEmpty()) {
            selected = item.hint;
            item.checked = true;
        } else {
            item.checked = selected == item.hint;  // exact, letter case included
        }
        model.items.append(item);
    }
    model.selectedLang = selected;
    model.iniPath = strLangFolder + selected;
    return model;
}

void SaveSelectedLanguage(const QString &strSelectedLang) {
    platform::IniFile(GetUserConfigPath() + QStringLiteral("index.ini"))
        .WriteString(QStringLiteral("Language"), QStringLiteral("Selected"), strSelectedLang);
}

QString WithoutMnemonics(const QString &s) {
    QString out = s;
    // Doubling each & makes a menu show it literally instead of marking a shortcut: "A&B" becomes
    // "A&&B".
    return out.replace(u'&', QStringLiteral("&&"));
}

MainTexts ReadMainTexts(const QString &strIniPath) {
    const auto get = [&](const char *section, const char *key, const QString &def = QString()) {
        return g_GetLangSource(strIniPath, QString::fromLatin1(section), QString::fromLatin1(key), def);
    };
    MainTexts t;
    t.protect = get("Main", "btnProtection");
    t.lang = get("Main", "btnLang");
    t.support = get("Main", "btnHelp");
    t.about = get("frmAbout", "About");
    t.controlCenter = get("Main", "popMenu_ControlCenter");
    t.password = get("Main", "popMenu_Password");
    t.controlCenterUsb = get("Main", "popMenu_ControlCenter_USB");
    t.controlCenterWebsite = get("Main", "popMenu_ControlCenter_Website");
    t.controlCenterProgram = get("Main", "popMenu_ControlCenter_Program");
    t.controlCenterDevices = get("Main", "popMenu_ControlCenter_Devices");
    t.title = get("frmPop", "lblCreateTempTitle", QStringLiteral("Kestrune Temporary Password Creator"));
    t.btnCreate = get("main", "btnCreateTempPW");
    t.btnCopy = get("main", "btnCopyTmpPW");
    t.lblCreateTip = get("main", "lblCreateTmpPWTip");
    t.lblMachineCodeTip = get("frmPop", "lblMachineCodeTip");
    t.lblTmpPWTip = get("frmPop", "lblTmpPWTip");
    t.defaultTip =
        get("frmPop", "strCreateDefaultTip", QStringLiteral("Please paste or enter the machine code..."));
    return t;
}

QString SupportAddress(const QString &strTitle, const QString &strIniPath) {
    // Example: the title "Super Tool" lower-cases to contain "super", so the address comes from
    // Password/url.
    if (AsciiLower(strTitle).contains(QLatin1String("super"))) {
        return g_GetLangSource(strIniPath, QStringLiteral("Password"), QStringLiteral("url"));
    }
    return g_GetLangSource(strIniPath, QStringLiteral("frmAbout"), QStringLiteral("how"));
}

}  // namespace i18n
