#pragma once

#include <QString>

// The default of every text lookup whose caller gives none; a missing text shows as this word.
inline const QString STR_DefaultSource = QStringLiteral("error");

// The text of section strSession, key strID of the INI file strFile (a relative name is tried
// against the current folder, then directly after the executable's folder). strDefault, or
// STR_DefaultSource when it is empty, when the file, section or key is missing.
QString g_GetLangSource(const QString &strFile, const QString &strSession, const QString &strID,
                        const QString &strDefault = QString());

// Removes leading and trailing characters of code 32 or less (blanks and every control
// character). Not QString::trimmed(): that keeps control characters and drops U+00A0 and
// other Unicode spaces, which the machine-code rules must keep.
QString Trim(const QString &s);
