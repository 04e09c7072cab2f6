/*
 * Tests the failed-attempt store, an INI file in the user config folder holding fails and
 * failsDateTime under [Settings]. The fixture provides temporary app data and replaces the store's
 * clock with a lambda returning now, so a test sets the time by assigning to it. TearDown passes
 * nullptr to SetClock. Read returns raw INI strings, with a marker for absent keys, and Store
 * writes the file bytes directly. This lets tests inspect exactly what was written and plant
 * hand-made content.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>

#include "FailStore.h"
#include "Folders.h"
#include "IniFile.h"
#include "TestSupport.h"

using namespace gate;
using testsupport::TempAppData;

namespace {

// Parses a yyyyMMddHHmm stamp, the same twelve-digit form the store writes for failsDateTime.
QDateTime At(const char *stamp) {
    return QDateTime::fromString(QString::fromLatin1(stamp), "yyyyMMddHHmm");
}

class FailStoreTest : public ::testing::Test {
protected:
    TempAppData appData;
    QDateTime now = At("202511191405");
    void SetUp() override {
        SetClock([this] { return now; });
    }
    void TearDown() override { SetClock(nullptr); }
    QString Read(const char *key, const char *def = "<none>") const {
        return platform::IniFile(StorePath()).ReadString("Settings", key, def);
    }
    void Store(const QByteArray &content) { testsupport::WriteFile(StorePath(), content); }
};

// Before anything is written, the count reads 0 and the stamp reads "0". The first AddFailTimes
// writes fails=1 but no stamp.
TEST_F(FailStoreTest, EmptyStoreReadsAsDefaultsAndTheFirstFailureCreatesIt) {
    EXPECT_EQ(StorePath(), GetUserConfigPath() + "KestrunePWManager.dat");
    EXPECT_EQ(GetFailTimes(), 0);
    EXPECT_EQ(GetFailDateTime(), "0");
    AddFailTimes();
    EXPECT_EQ(Read("fails"), "1");
    EXPECT_EQ(Read("failsDateTime"), "<none>");
}

// A stamp is written only when the count is set to 5 or more, and each such write refreshes it. A
// reset sets fails to 0 but leaves the stamp.
TEST_F(FailStoreTest, StampIsWrittenFromTheFifthFailureOnAndKeptByAReset) {
    SetFailTimes(4);
    EXPECT_EQ(Read("failsDateTime"), "<none>");
    SetFailTimes(5);
    EXPECT_EQ(Read("failsDateTime"), "202511191405");
    now = At("202601020304");
    SetFailTimes(6);
    EXPECT_EQ(Read("failsDateTime"), "202601020304");  // written again
    ResetFailTimes();
    EXPECT_EQ(Read("fails"), "0");
    EXPECT_EQ(Read("failsDateTime"), "202601020304");
}

// Counts that are not whole numbers read as 0, including hex and an 11-digit value beyond int.
// Surrounding spaces and a minus sign are accepted. StampToInt gives 0 for any text that is not
// all digits, and the full 64-bit value for a 12-digit stamp.
TEST_F(FailStoreTest, ValuesThatAreNotNumbersReadAsZero) {
    struct Case {
        QByteArray fails;
        int count;
    };
    for (const Case &c : {Case{"x7", 0}, Case{"", 0}, Case{"12", 12}, Case{"-3", -3}, Case{" 9 ", 9},
                          Case{"99999999999", 0}, Case{"0x10", 0}}) {
        Store("[Settings]\nfails=" + c.fails + "\n");
        EXPECT_EQ(GetFailTimes(), c.count) << c.fails.toStdString();
    }
    for (const char *stamp : {"", "abc", "2025-11-19", "12.5"}) {
        EXPECT_EQ(StampToInt(stamp), 0) << stamp;
    }
    EXPECT_EQ(StampToInt("202511191405"), 202511191405LL);
}

// Stamps are compared as plain integers. The store stays locked while the current stamp minus the
// stored one is below 10, so 1455 to 1500 is a difference of 45 and expired. A clock set earlier
// gives a negative difference and stays locked. Expiry resets the count to 0, and locked keeps 5.
// A zero, unreadable or missing stamp counts as expired. The minimum 64-bit stamp expires, and the
// maximum stays locked.
TEST_F(FailStoreTest, LockLastsTenStampUnitsOrUntilTheNextHour) {
    struct Case {
        const char *stored;
        const char *current;
        LockState state;
    };
    const Case cases[] = {
        {"202511191405", "202511191405", LockState::Locked},   // the same minute
        {"202511191405", "202511191414", LockState::Locked},   // 9
        {"202511191405", "202511191415", LockState::Expired},  // 10
        {"202511191455", "202511191500", LockState::Expired},  // 45: the hour changed
        {"202511191459", "202511191500", LockState::Expired},  // 41
        {"202511192358", "202511200000", LockState::Expired},  // 7642
        {"202511191500", "202511191405", LockState::Locked},   // clock set back
        {"202511191500", "202511191509", LockState::Locked},
        {"202511191500", "202511191510", LockState::Expired},
        {"0", "202511191405", LockState::Expired},
        {"garbage", "202511191405", LockState::Expired},
        {"-9223372036854775808", "202511191405", LockState::Expired},  // beyond 64 bits in the past
        {"9223372036854775807", "202511191405", LockState::Locked},
    };
    for (const Case &c : cases) {
        Store(QByteArray("[Settings]\nfails=5\nfailsDateTime=") + c.stored + "\n");
        now = At(c.current);
        EXPECT_EQ(CheckLockout(), c.state) << c.stored << " at " << c.current;
        EXPECT_EQ(GetFailTimes(), c.state == LockState::Expired ? 0 : 5) << c.stored << " at " << c.current;
    }
    Store("[Settings]\nfails=5\n");  // no stamp at all
    EXPECT_EQ(CheckLockout(), LockState::Expired);
}

// With fewer than 5 failures the result is Open, and the count and stamp are left untouched.
TEST_F(FailStoreTest, BelowFiveNothingIsCheckedOrReset) {
    Store("[Settings]\nfails=4\nfailsDateTime=202511191405\n");
    EXPECT_EQ(CheckLockout(), LockState::Open);
    EXPECT_EQ(GetFailTimes(), 4);
}

TEST_F(FailStoreTest, WriteThatFailsRaisesAnErrorNamingTheStore) {
    // A directory at the store's path makes the write fail. The IniWriteError must carry that
    // path.
    QDir().mkpath(StorePath());  // a folder where the file should be
    try {
        AddFailTimes();
        FAIL() << "no error";
    } catch (const platform::IniWriteError &e) {
        EXPECT_EQ(e.fileName(), StorePath());
    }
}

// Two helper processes run concurrently with argument 500. A final count of 1000 requires that no
// increment from either process is lost.
TEST_F(FailStoreTest, TwoCopiesCountingAtOnceLoseNoAttempt) {
    QProcess a, b;
    for (QProcess *p : {&a, &b}) {
        p->start(FAILSTORE_HAMMER_PATH, {"500"});
    }
    ASSERT_TRUE(a.waitForFinished(120000));
    ASSERT_TRUE(b.waitForFinished(120000));
    EXPECT_EQ(a.exitCode(), 0);
    EXPECT_EQ(b.exitCode(), 0);
    EXPECT_EQ(GetFailTimes(), 1000);
}

}  // namespace
