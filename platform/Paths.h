#pragma once

#include <QString>

namespace platform {

// The folder of the running executable, ending in "/".
QString ExecutableDir();

// The path with a trailing "/" added when it has none.
QString IncludeTrailingPathDelimiter(const QString &path);

// True when path names an existing regular file (a folder is not a file).
bool FileExists(const QString &path);

// True when path names an existing folder.
bool DirectoryExists(const QString &path);

// Creates the folder and every missing parent; true when it exists afterwards.
bool ForceDirectories(const QString &path);

}  // namespace platform
