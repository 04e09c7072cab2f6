/*
 * Thin path helpers over QCoreApplication, QFileInfo and QDir. FileExists, DirectoryExists and
 * ForceDirectories return false for an empty path before asking the file system.
 */
#include "Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace platform {

QString ExecutableDir() {
    return IncludeTrailingPathDelimiter(QCoreApplication::applicationDirPath());
}

QString IncludeTrailingPathDelimiter(const QString &path) {
    return path.endsWith(u'/') ? path : path + u'/';
}

bool FileExists(const QString &path) {
    return !path.isEmpty() && QFileInfo(path).isFile();
}

bool DirectoryExists(const QString &path) {
    return !path.isEmpty() && QFileInfo(path).isDir();
}

bool ForceDirectories(const QString &path) {
    return !path.isEmpty() && QDir().mkpath(path);
}

}  // namespace platform
