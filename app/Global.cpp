/*
 * Reads language texts from ini files and compares or uppercases strings by ASCII rules only,
 * leaving every other character as it is.
 */
#include "Global.h"

#include "IniFile.h"
#include "Paths.h"

QString g_GetLangSource(const QString &strFile, const QString &strSession, const QString &strID,
                        const QString &strDefault) {
    // An empty strDefault means STR_DefaultSource; that default is returned when no file is found
    // and is passed on to ReadString.
    const QString def = strDefault.isEmpty() ? STR_DefaultSource : strDefault;
    QString path = strFile;
    // A path missing as given is tried again after the executable's folder; an empty strFile never
    // gets past this step.
    if (!platform::FileExists(path)) {
        path = platform::ExecutableDir() + strFile;
        if (strFile.isEmpty() || !platform::FileExists(path)) {
            return def;
        }
    }
    return platform::IniFile(path).ReadString(strSession, strID, def);
}

bool SameTextAscii(const QString &a, const QString &b) {
    if (a.size() != b.size()) {
        return false;
    }
    const auto lower = [](char16_t c) {
        return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c;
    };
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (lower(a[i].unicode()) != lower(b[i].unicode())) {
            return false;
        }
    }
    return true;
}

QString GetFileExtName(const QString &strFile) {
    const qsizetype slash = strFile.lastIndexOf(u'/');
    const QString name = strFile.mid(slash + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0) {
        return {};
    }
    QString ext = name.mid(dot + 1);
    // Example: "a.b/file.tar.gz" gives "GZ", and "a.b/file" gives an empty string because only the
    // part after the last slash is searched.
    for (QChar &c : ext) {
        if (c.unicode() >= u'a' && c.unicode() <= u'z') {
            c = QChar(static_cast<char16_t>(c.unicode() - 32));
        }
    }
    return ext;
}
