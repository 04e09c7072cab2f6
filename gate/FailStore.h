#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

// The failed-attempt store: KestrunePWManager.dat (INI) in the configuration folder, with the
// count of wrong administrator passwords and the stamp of the failure that reached five.
// Every change happens under an exclusive lock of the store, so two running copies of the
// tool never lose an attempt, and every write replaces the file in one step. A write that
// fails throws platform::IniWriteError naming the file.
namespace gate {

// Failures from which the tool locks itself, and the lock span in stamp units.
inline constexpr int kLockThreshold = 5;
inline constexpr qint64 kLockSpan = 10;

// The clock the store reads (local time); tests install their own. nullptr: the system clock.
using Clock = std::function<QDateTime()>;
void SetClock(Clock clock);

QString StorePath();

int GetFailTimes();         // 0 when the file or entry is missing or not a number
QString GetFailDateTime();  // "0" when missing
bool SetFailTimes(int i);   // with 5 or more also stamps the current time
void AddFailTimes();        // count + 1, read and written under one lock
void ResetFailTimes();      // count 0, the stamp stays

// "YYYYMMDDHHMM" of a local date and time.
QString FormatStamp(const QDateTime &when);
// A stamp as a signed 64-bit number; 0 for anything that is not a decimal integer.
qint64 StampToInt(const QString &stamp);

enum class LockState {
    Open,     // fewer than 5 failures: nothing checked
    Locked,   // 5 or more, and the stamp less than 10 behind the current one
    Expired,  // 5 or more, but the lock has run out: the count was reset
};
// The lockout check of the password dialog (the message and the exit are the dialog's).
LockState CheckLockout();

}  // namespace gate
