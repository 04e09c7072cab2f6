#include "Global.h"

#include "IniFile.h"
#include "Paths.h"

QString g_GetLangSource(const QString &strFile, const QString &strSession, const QString &strID,
                        const QString &strDefault) {
    const QString def = strDefault.isEmpty() ? STR_DefaultSource : strDefault;
    QString path = strFile;
    if (!platform::FileExists(path)) {
        path = platform::ExecutableDir() + strFile;
        if (strFile.isEmpty() || !platform::FileExists(path)) {
            return def;
        }
    }
    return platform::IniFile(path).ReadString(strSession, strID, def);
}

QString Trim(const QString &s) {
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && s[b].unicode() <= 32) {
        ++b;
    }
    while (e > b && s[e - 1].unicode() <= 32) {
        --e;
    }
    return s.mid(b, e - b);
}
