/*
 * Tests for the URL label: its default link look, hover colour switching, and what a click passes
 * on. Opened addresses are read back from RecordingDesktopServices. FontColor is checked as the
 * colour currently shown, which depends on whether the pointer is over the label.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "ControlTestSupport.h"
#include "RdVclUrllabel.h"
#include "RecordingDesktopServices.h"

using controls::TRdVclUrllabel;
using platform::Cursor;
using platform::RecordingDesktopServices;
using namespace testsupport;

namespace {

TEST(TRdVclUrllabel, StartsUnderlinedInTheLinkColourWithAHandCursor) {
    TRdVclUrllabel l;
    EXPECT_TRUE(l.font().underline());
    EXPECT_EQ(l.FontColor(), QColor(Qt::blue));
    EXPECT_EQ(l.palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_EQ(l.FontHoverColor(), QColor(Qt::red));
    EXPECT_EQ(l.ControlCursor(), Cursor::crHandPoint);
    EXPECT_EQ(l.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(l.URL().isEmpty());
    EXPECT_TRUE(l.text().isEmpty());
}

// The shown colour is the hover colour while the pointer is inside and the link colour otherwise.
// Setting the link colour replaces the shown colour immediately, even while hovered, and the next
// Enter brings the hover colour back.
TEST(TRdVclUrllabel, HoverSwitchesColoursAndLinkColourAppliesAtOnce) {
    TRdVclUrllabel l;
    l.SetFontHoverColor(QColor(0x37, 0x62, 0x68));
    Enter(l);
    EXPECT_EQ(l.FontColor(), QColor(0x37, 0x62, 0x68));
    l.SetFontLinkColor(Qt::darkGreen);  // shown at once, even while hovered
    EXPECT_EQ(l.FontColor(), QColor(Qt::darkGreen));
    Leave(l);
    EXPECT_EQ(l.FontColor(), QColor(Qt::darkGreen));
    Enter(l);
    EXPECT_EQ(l.FontColor(), QColor(0x37, 0x62, 0x68));
}

// Empty and whitespace-only URLs open nothing. Any other URL is passed on exactly as stored,
// including a leading space and an inner space. clicked fires once in every case.
TEST(TRdVclUrllabel, ClickOpensTheUntrimmedAddressOnlyWhenItIsNotBlank) {
    struct Case {
        QString url;
        QStringList opened;
    };
    const Case cases[] = {
        {"", {}},
        {" \t ", {}},
        {" https://example.com/help", {" https://example.com/help"}},
        {"https://example.com/a b", {"https://example.com/a b"}},
    };
    for (const Case &c : cases) {
        // A fresh recorder and label per case keep the openedUrls of one case out of the next.
        RecordingDesktopServices desktop;
        TRdVclUrllabel l;
        l.resize(50, 14);
        l.SetURL(c.url);
        QSignalSpy clicked(&l, &TRdVclUrllabel::clicked);
        Press(l);
        Release(l);
        EXPECT_EQ(desktop.openedUrls, c.opened) << c.url.toStdString();
        EXPECT_EQ(clicked.count(), 1);
    }
}

}  // namespace
