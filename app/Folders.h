#pragma once

#include <QString>

// The suite's configuration folder: the shared application-data folder the suite library
// reports, followed by "/Brenmoor/Kestrune/". Created when missing; asked anew at every call.
QString GetUserConfigPath();

// A new private folder under the system's temporary folder, named like a unique temporary
// file with the prefix "bm_", ending in "/". When none can be made, a path ending in "/" that
// this run did not create (g_IsOwnTempDir is false for it).
QString g_GetTempDir();

// True only for a folder that g_GetTempDir made in this run.
bool g_IsOwnTempDir(const QString &strDirName);

// Removes the folder with everything in it, hidden entries too. Symbolic links are removed
// as links, never followed; a read-only file stays, and so do the folders that hold it.
// Nothing is reported.
void g_DeleteDirectory(const QString &strDirName);

// Diagnostic hook; there is no log. Callers pass fixed step tags only, never a secret.
inline void WriteRLog(const QString &) {}
