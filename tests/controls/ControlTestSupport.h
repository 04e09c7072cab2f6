#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QWidget>
#include <string>

#include "Picture.h"
#include "PngImage.h"
#include "TestSupport.h"

namespace testsupport {

// Where two images differ (for failure messages): "same", or the first differing pixel.
inline std::string ImageDiff(const QImage &a, const QImage &b) {
    if (a.size() != b.size()) {
        return "sizes differ";
    }
    const QImage ca = a.convertToFormat(QImage::Format_ARGB32), cb = b.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < ca.height(); ++y) {
        for (int x = 0; x < ca.width(); ++x) {
            if (ca.pixel(x, y) != cb.pixel(x, y)) {
                return "first difference at " + std::to_string(x) + "," + std::to_string(y) + ": " +
                       std::to_string(ca.pixel(x, y)) + " vs " + std::to_string(cb.pixel(x, y));
            }
        }
    }
    return "same";
}

// A one-colour picture of w x h (with an alpha plane when alpha < 255 or bAlpha).
inline platform::PngImage SolidPng(int w, int h, QColor color, bool bAlpha = false) {
    QImage img(w, h, bAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    img.fill(color);
    return platform::PngImage::FromImage(img);
}

inline void FillPicture(platform::Picture &pic, int w, int h, QColor color, bool bAlpha = false) {
    pic.SetGraphic(SolidPng(w, h, color, bAlpha));
}

// The widget as painted now, at its own size.
inline QImage Render(QWidget &w) {
    QImage img(w.size(), QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    w.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);  // no window background
    return img;
}

inline QColor PixelColor(const platform::PngImage &png, int x, int y) {
    const auto *p = png.Scanline(y) + 3 * x;
    return QColor(p[2], p[1], p[0]);
}

}  // namespace testsupport

#include <QEnterEvent>
#include <QTest>

namespace testsupport {

// The pointer entering and leaving, as the windowing system reports them.
inline void Enter(QWidget &w) {
    QEnterEvent e(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(&w, &e);
}

inline void Leave(QWidget &w) {
    QEvent e(QEvent::Leave);
    QCoreApplication::sendEvent(&w, &e);
}

inline void Press(QWidget &w, Qt::MouseButton b = Qt::LeftButton, QPoint at = QPoint(2, 2)) {
    QTest::mousePress(&w, b, Qt::NoModifier, at);
}

inline void Release(QWidget &w, Qt::MouseButton b = Qt::LeftButton, QPoint at = QPoint(2, 2)) {
    QTest::mouseRelease(&w, b, Qt::NoModifier, at);
}

}  // namespace testsupport
