#include "Folders.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QSet>
#include <array>
#include <cstring>
#include <string>

#include "MorvexaApi.h"
#include "Paths.h"

namespace {

QSet<QString> &OwnTempDirs() {
    static QSet<QString> dirs;
    return dirs;
}

// Empties the folder open as dirFd; entries that cannot be removed stay.
void DeleteContents(int dirFd) {
    DIR *dir = ::fdopendir(dirFd);
    if (!dir) {
        ::close(dirFd);
        return;
    }
    while (const dirent *entry = ::readdir(dir)) {
        const char *name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) {
            continue;
        }
        struct stat st {};
        if (::fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
            continue;
        }
        if (S_ISDIR(st.st_mode)) {
            const int sub = ::openat(dirFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (sub >= 0) {
                DeleteContents(sub);
                ::unlinkat(dirFd, name, AT_REMOVEDIR);
            }
        } else if (S_ISLNK(st.st_mode) || (st.st_mode & S_IWUSR) != 0) {
            // A file without write permission counts as read-only and is kept.
            ::unlinkat(dirFd, name, 0);
        }
    }
    ::closedir(dir);  // closes dirFd too
}

}  // namespace

QString GetUserConfigPath() {
    std::array<char, 256> buffer{};
    GetAllUsersAppData(buffer.data(), static_cast<std::int32_t>(buffer.size()));
    const QByteArray folder(buffer.data(), static_cast<qsizetype>(qstrnlen(buffer.data(), buffer.size())));
    const QString path = QString::fromUtf8(folder) + QStringLiteral("/Brenmoor/Kestrune/");
    platform::ForceDirectories(path);
    return path;
}

QString g_GetTempDir() {
    const QString base = platform::IncludeTrailingPathDelimiter(QDir::tempPath());
    QByteArray pattern = QFile::encodeName(base + QStringLiteral("bm_XXXXXX"));
    if (::mkdtemp(pattern.data())) {  // made atomically, mode 0700
        const QString dir = platform::IncludeTrailingPathDelimiter(QFile::decodeName(pattern));
        OwnTempDirs().insert(dir);
        return dir;
    }
    // Nothing could be made: a name this run never creates, so nothing is deleted at exit.
    return base + QStringLiteral("bm_unavailable_%1/").arg(::getpid());
}

bool g_IsOwnTempDir(const QString &strDirName) {
    return OwnTempDirs().contains(platform::IncludeTrailingPathDelimiter(strDirName));
}

void g_DeleteDirectory(const QString &strDirName) {
    if (strDirName.isEmpty()) {
        return;
    }
    QString path = strDirName;
    while (path.size() > 1 && path.endsWith(u'/')) {
        path.chop(1);
    }
    const QByteArray native = QFile::encodeName(path);
    // O_NOFOLLOW: a link in place of the folder is not a folder of ours to empty.
    const int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return;
    }
    DeleteContents(fd);
    ::rmdir(native.constData());
}
