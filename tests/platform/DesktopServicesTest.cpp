/*
 * Checks that Desktop() returns the Qt-backed services by default and that each
 * RecordingDesktopServices takes over while it lives, nesting like a stack, records message boxes,
 * opened links, clipboard writes and exit calls, and hands control back when destroyed.
 */
#include <gtest/gtest.h>

#include "DesktopServices.h"
#include "RecordingDesktopServices.h"

using platform::Desktop;
using platform::MessageIcon;
using platform::QtDesktopServices;
using platform::RecordingDesktopServices;

TEST(DesktopServices, RecordingDoubleTakesOverWhileItLivesAndRecordsEachCall) {
    // The dynamic_cast checks the concrete type behind the returned reference, before and after
    // the doubles exist.
    EXPECT_NE(dynamic_cast<QtDesktopServices *>(&Desktop()), nullptr);
    {
        RecordingDesktopServices rec;
        EXPECT_EQ(&Desktop(), &rec);
        {
            RecordingDesktopServices inner;  // nests: the inner one is in use, then the outer again
            EXPECT_EQ(&Desktop(), &inner);
        }
        EXPECT_EQ(&Desktop(), &rec);

        Desktop().MessageBox(nullptr, "text", "caption", MessageIcon::Warning);
        Desktop().OpenUrl("https://example.com/help");
        Desktop().SetClipboardText("secret");
        Desktop().ExitProcess(0);  // returns: the test goes on

        ASSERT_EQ(rec.messages.size(), 1u);
        EXPECT_EQ(rec.messages[0].text, "text");
        EXPECT_EQ(rec.messages[0].caption, "caption");
        EXPECT_EQ(rec.messages[0].icon, MessageIcon::Warning);
        EXPECT_EQ(rec.messages[0].ownerAtCall, nullptr);
        EXPECT_EQ(rec.openedUrls, QStringList{"https://example.com/help"});
        EXPECT_EQ(rec.clipboardWrites, QStringList{"secret"});
        EXPECT_EQ(rec.exitCodes, std::vector<int>{0});
    }
    EXPECT_NE(dynamic_cast<QtDesktopServices *>(&Desktop()), nullptr);
}
