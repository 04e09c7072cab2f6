#pragma once

#include <QString>

#include "Text.h"

// The default of every text lookup whose caller gives none; a missing text shows as this word.
inline const QString STR_DefaultSource = QStringLiteral("error");

// The text of section strSession, key strID of the INI file strFile (a relative name is tried
// against the current folder, then directly after the executable's folder). strDefault, or
// STR_DefaultSource when it is empty, when the file, section or key is missing.
QString g_GetLangSource(const QString &strFile, const QString &strSession, const QString &strID,
                        const QString &strDefault = QString());

// The trimming rule of every input: codes 32 and below go at both ends.
using platform::Trim;

// True when both texts are equal with the letters A to Z compared without regard to case and
// every other character exactly (two empty texts are equal). The placeholder comparison.
bool SameTextAscii(const QString &a, const QString &b);

// The extension of a path or file name without its dot, ASCII letters upper-cased; empty when
// the file name has no dot ("a.tar.gz" gives "GZ").
QString GetFileExtName(const QString &strFile);
