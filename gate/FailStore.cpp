#include "FailStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

#include "Folders.h"
#include "IniFile.h"

namespace gate {

namespace {

const QString kSection = QStringLiteral("Settings");
const QString kFails = QStringLiteral("fails");
const QString kFailsDateTime = QStringLiteral("failsDateTime");

Clock &CurrentClock() {
    static Clock clock;
    return clock;
}

QDateTime Now() {
    return CurrentClock() ? CurrentClock()() : QDateTime::currentDateTime();
}

// Holds an exclusive lock of the store for its life. The lock lives on a file of its own:
// the store itself is replaced by renames, which would leave a lock on the old file behind.
class StoreLock {
public:
    StoreLock() {
        const QByteArray path = QFile::encodeName(StorePath() + QStringLiteral(".lock"));
        m_fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (m_fd >= 0) {
            while (::flock(m_fd, LOCK_EX) != 0 && errno == EINTR) {
            }
        }
        // Without a lock file (folder not writable) the write below fails and reports it.
    }
    ~StoreLock() {
        if (m_fd >= 0) {
            ::close(m_fd);  // releases the lock
        }
    }
    StoreLock(const StoreLock &) = delete;
    StoreLock &operator=(const StoreLock &) = delete;

private:
    int m_fd = -1;
};

int ReadCount() {
    bool ok = false;
    const int n = platform::IniFile(StorePath()).ReadString(kSection, kFails, QString()).toInt(&ok, 10);
    return ok ? n : 0;
}

bool WriteCount(int i) {
    QList<platform::IniFile::Entry> entries{{kSection, kFails, QString::number(i)}};
    if (i >= kLockThreshold) {
        entries.append({kSection, kFailsDateTime, FormatStamp(Now())});
    }
    platform::IniFile(StorePath()).WriteStrings(entries);  // count and stamp in one replacement
    return true;
}

}  // namespace

void SetClock(Clock clock) {
    CurrentClock() = std::move(clock);
}

QString StorePath() {
    return GetUserConfigPath() + QStringLiteral("KestrunePWManager.dat");
}

int GetFailTimes() {
    return ReadCount();
}

QString GetFailDateTime() {
    return platform::IniFile(StorePath()).ReadString(kSection, kFailsDateTime, QStringLiteral("0"));
}

bool SetFailTimes(int i) {
    StoreLock lock;
    return WriteCount(i);
}

void AddFailTimes() {
    StoreLock lock;  // held across the read and the write
    WriteCount(ReadCount() + 1);
}

void ResetFailTimes() {
    SetFailTimes(0);
}

QString FormatStamp(const QDateTime &when) {
    return when.toString(QStringLiteral("yyyyMMddHHmm"));
}

qint64 StampToInt(const QString &stamp) {
    bool ok = false;
    const qint64 n = stamp.toLongLong(&ok, 10);
    return ok ? n : 0;
}

LockState CheckLockout() {
    if (GetFailTimes() < kLockThreshold) {
        return LockState::Open;
    }
    const qint64 nOldTime = StampToInt(GetFailDateTime());
    bool ok = false;
    qint64 nNowTime = FormatStamp(Now()).toLongLong(&ok, 10);
    if (!ok) {
        nNowTime = nOldTime + kLockSpan + 1;
    }
    // The difference of the two numbers, compared without overflow: a difference beyond the
    // 64-bit range is far in the past (not locked) or far in the future (locked).
    qint64 diff = 0;
    const bool locked =
        __builtin_sub_overflow(nNowTime, nOldTime, &diff) ? nOldTime > nNowTime : diff < kLockSpan;
    if (locked) {
        return LockState::Locked;
    }
    ResetFailTimes();
    return LockState::Expired;
}

}  // namespace gate
