#include "RdVclUrllabel.h"

#include <QMouseEvent>

#include "DesktopServices.h"
#include "RdImageButton.h"
#include "Text.h"

namespace controls {

TRdVclUrllabel::TRdVclUrllabel(QWidget *parent) : QLabel(parent) {
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    SetFontColor(Qt::blue);
    SetControlCursor(platform::Cursor::crHandPoint);
    setAutoFillBackground(false);
}

void TRdVclUrllabel::SetURL(const QString &url) {
    if (url != m_URL) {
        m_URL = url;
    }
}

void TRdVclUrllabel::SetFontLinkColor(const QColor &c) {
    m_LinkColor = c;
    SetFontColor(c);
}

void TRdVclUrllabel::SetControlCursor(platform::Cursor c) {
    m_Cursor = c;
    ApplyCursor(this, c);
}

void TRdVclUrllabel::SetFontColor(const QColor &c) {
    m_FontColor = c;
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, c);
    setPalette(pal);
}

void TRdVclUrllabel::enterEvent(QEnterEvent *) {
    SetFontColor(m_HoverColor);
}

void TRdVclUrllabel::leaveEvent(QEvent *) {
    SetFontColor(m_LinkColor);
}

void TRdVclUrllabel::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) {
        return;
    }
    // Only the emptiness test trims; the address is opened exactly as given.
    if (!platform::Trim(m_URL).isEmpty()) {
        platform::Desktop().OpenUrl(m_URL);
    }
    emit clicked();
}

}  // namespace controls
