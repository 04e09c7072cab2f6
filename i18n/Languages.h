#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace i18n {

// The language folder beside the executable: its folder + "Lang/".
QString LanguageFolder();

// The list value split at every ";": pieces unchanged (blanks included), empty pieces skipped.
QStringList SplitLanguageList(const QString &strList);

struct LanguageItem {
    QString caption;  // Language / Name of its file ("error" when missing)
    QString hint;     // its file name: base name + ".ini"
    bool checked = false;
};

// What the language menu shows at start: the listed languages, the selected one and the
// language file every lookup then reads.
struct LanguageMenuModel {
    bool bListUsable = false;  // false: no list file, or an empty or "error" list
    QList<LanguageItem> items;
    QString selectedLang;  // file name of the selected language; may match no item
    QString iniPath;       // empty when the list is not usable
};

// Reads the list in strLangFolder and the saved choice in the configuration folder. With no
// saved choice the first listed language is selected (and nothing is written).
LanguageMenuModel LoadLanguageMenu(const QString &strLangFolder);

// Saves the choice in the configuration folder's index.ini; throws platform::IniWriteError.
void SaveSelectedLanguage(const QString &strSelectedLang);

// Captions for menus without mnemonics: "&" shows as itself.
QString WithoutMnemonics(const QString &s);

// Every text of the main window, read from one language file.
struct MainTexts {
    QString protect, lang, support, about;
    QString controlCenter, password, controlCenterUsb, controlCenterWebsite, controlCenterProgram,
        controlCenterDevices;
    QString title;
    QString btnCreate, btnCopy, lblCreateTip, lblMachineCodeTip, lblTmpPWTip;
    QString defaultTip;
};
MainTexts ReadMainTexts(const QString &strIniPath);

// The Support entry's address: Password/url when the title contains "super" (ASCII letters
// compared lower-cased), else frmAbout/how.
QString SupportAddress(const QString &strTitle, const QString &strIniPath);

}  // namespace i18n
