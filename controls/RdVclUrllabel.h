#pragma once

#include <QColor>
#include <QLabel>
#include <QString>

#include "SkinFont.h"

namespace controls {

// A hyperlink label: underlined in the link colour, the hover colour while the pointer is over
// it; a click opens its address through the desktop services, then raises clicked().
class TRdVclUrllabel : public QLabel {
    Q_OBJECT

public:
    explicit TRdVclUrllabel(QWidget *parent = nullptr);

    QString URL() const { return m_URL; }
    void SetURL(const QString &url);
    QColor FontLinkColor() const { return m_LinkColor; }
    void SetFontLinkColor(const QColor &c);
    QColor FontHoverColor() const { return m_HoverColor; }
    void SetFontHoverColor(const QColor &c) { m_HoverColor = c; }
    // The colour the text is drawn in now.
    QColor FontColor() const { return m_FontColor; }
    platform::Cursor ControlCursor() const { return m_Cursor; }
    void SetControlCursor(platform::Cursor c);

signals:
    void clicked();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void SetFontColor(const QColor &c);

    platform::Cursor m_Cursor = platform::Cursor::crHandPoint;
    QString m_URL;
    QColor m_HoverColor = Qt::red;
    QColor m_LinkColor = Qt::blue;
    QColor m_FontColor;
};

}  // namespace controls
