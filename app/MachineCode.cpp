/*
 * Runs the suite's console tool on a machine code and takes the tool password from the end of its
 * output. MakeTemporaryPassword then turns such a password into the form the window shows.
 */
#include "MachineCode.h"

#include "ConsoleRunner.h"
#include "Folders.h"
#include "Global.h"
#include "StringCrypt.h"

QString ExtractToolPassword(const QString &strOutput) {
    const QString trimmed = Trim(strOutput);
    // The check is case-sensitive: an output that says only "Password:" yields no password.
    if (!trimmed.contains(QLatin1String("password:"), Qt::CaseSensitive)) {
        return {};
    }
    // Trimming first keeps a trailing newline from taking one of the 16 characters.
    return trimmed.right(16);
}

QString CreateMachineCode(const QString &strMachineCode, const platform::CaptureOptions &options) {
    const QString strTool = GetUserConfigPath() + STR_ConsoleToolName;
    const QString strRet = GetRunConsoleResultImageInfo(
        strTool, {QStringLiteral("--generate-password"), strMachineCode}, options);
    // Empty output, whether from a missing tool or a silent one, skips extraction.
    if (strRet.isEmpty()) {
        return {};
    }
    return ExtractToolPassword(strRet);
}

QString MakeTemporaryPassword(const QString &strToolPassword, const QString &strKey) {
    if (strKey.isEmpty()) {
        return strToolPassword;
    }
    return EncryptString(strToolPassword + QLatin1Char('0'), strKey);
}
