#pragma once

#include <QColor>
#include <QFont>
#include <QString>

namespace platform {

// A font as the skin describes it: a negative height is the character height in pixels.
struct SkinFont {
    QString name = QStringLiteral("Tahoma");
    int height = -11;  // 8 points at 96 pixels per inch
    QColor color = Qt::black;
    bool bold = false;
    bool underline = false;

    // The QFont of this spec, with nHeight in place of height when given.
    QFont ToQFont() const { return ToQFont(height); }
    QFont ToQFont(int nHeight) const;

    bool operator==(const SkinFont &) const = default;
};

// The pointer shapes the controls use; crDefault is whatever the parent shows.
enum class Cursor { crDefault, crArrow, crHandPoint };

}  // namespace platform
