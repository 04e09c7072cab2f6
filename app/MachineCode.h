#pragma once

#include <QString>

#include "KestruneBuildConfig.h"
#include "Process.h"

// The key of temporary passwords, a build setting shared with the unlocking side.
inline const QString TEMP_PW_ENCRYPT_KEY = QStringLiteral(KESTRUNE_TEMP_PW_KEY);

// The file name of the suite's console password tool inside the configuration folder.
inline const QString STR_ConsoleToolName = QStringLiteral("Pellquist");

// The tool password in the tool's output: the last 16 characters of the trimmed output when
// it contains "password:" (lower case), all of it when shorter; otherwise empty.
QString ExtractToolPassword(const QString &strOutput);

// Runs the console tool of the configuration folder with "--generate-password" and the
// machine code as one argument; the tool password, or empty when the tool yields none.
QString CreateMachineCode(const QString &strMachineCode, const platform::CaptureOptions &options = {});

// What the window shows for a tool password: the password with "0" appended, encrypted under
// strKey; the password unchanged when the key is empty.
QString MakeTemporaryPassword(const QString &strToolPassword, const QString &strKey = TEMP_PW_ENCRYPT_KEY);
