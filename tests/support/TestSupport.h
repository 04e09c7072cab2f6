#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>

namespace testsupport {

// Sets (or with nullopt, unsets) an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char *name, std::optional<QByteArray> value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv &) = delete;
    ScopedEnv &operator=(const ScopedEnv &) = delete;

private:
    QByteArray m_name;
    std::optional<QByteArray> m_old;
};

// A private shared application-data folder: the suite stand-ins and GetUserConfigPath use it.
class TempAppData {
public:
    TempAppData();
    QString root() const { return m_dir.path(); }
    QString suiteFolder() const { return m_dir.path() + QStringLiteral("/Brenmoor/Kestrune/"); }

private:
    QTemporaryDir m_dir;
    ScopedEnv m_env;
};

QByteArray ReadFile(const QString &path);
void WriteFile(const QString &path, const QByteArray &bytes);

// Runs the suite's console tool (PELLQUIST_PATH of the test) with input on its standard
// input; its exit code.
int RunPellquist(const QString &program, const QStringList &args, const QByteArray &input = {});

// Entries of /proc/self/fd, for leak checks.
int OpenDescriptorCount();

}  // namespace testsupport

// Readable failure messages for Qt texts.
#include <ostream>
inline void PrintTo(const QString &s, std::ostream *os) {
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QByteArray &b, std::ostream *os) {
    *os << '"' << b.toStdString() << '"';
}
