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
