// Draws the skin images of the tool (dark theme matching the window frame #161B22 / #1C232A)
// and writes them, with a contact sheet, into the given folders. Vector drawing only, no
// fonts and no randomness, so the same Qt draws the same pixels on every run.
//
//   kestrune-make-skin IMAGES_DIR BUILTIN_DIR CONTACT_SHEET.png

#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Palette shared by the pictures; kFrame also colours the logo's keyhole and the dialog's outer
// rim, and kFill backs the dialog and the contact sheet tiles.
const QColor kFrame(0x16, 0x1B, 0x22);
const QColor kFill(0x1C, 0x23, 0x2A);
const QColor kField(0x0F, 0x13, 0x16);
const QColor kText(0xB2, 0xBB, 0xC2);
const QColor kAccent(0x2F, 0x8F, 0x9D);
const QColor kAccentLight(0x4F, 0xB3, 0xBF);
const QColor kAccentDark(0x1F, 0x63, 0x6E);
const QColor kDanger(0xC4, 0x2B, 0x1C);

// The four button states; AllImages pairs them by index with the file suffixes.
enum class State { Normal, On, Down, Disabled };

// A picture and the file name it is saved under inside each output folder.
struct Image {
    QString name;
    QImage image;
};

// Every picture starts fully transparent, so unpainted pixels stay see-through. main converts to
// plain ARGB32 only when saving.
QImage Blank(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

void Antialias(QPainter &p) {
    p.setRenderHint(QPainter::Antialiasing);
}

// A button face: rounded rectangle with a vertical gradient and a one-pixel rim.
QImage Face(int w, int h, QColor top, QColor bottom, QColor rim, qreal radius) {
    QImage img = Blank(w, h);
    QPainter p(&img);
    Antialias(p);
    // The half-pixel inset puts the one-pixel rim on pixel centres, so antialiasing draws it one
    // pixel wide instead of smeared over two.
    const QRectF r(0.5, 0.5, w - 1.0, h - 1.0);
    // The gradient runs from top at y 0 to bottom at y h, over the full height.
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setPen(QPen(rim, 1));
    p.setBrush(g);
    p.drawRoundedRect(r, radius, radius);
    // A faint highlight along the top edge gives the face some depth.
    p.setPen(QPen(QColor(255, 255, 255, 28), 1));
    // The highlight starts and ends radius pixels in so it stays off the rounded corners; on a
    // 158-wide face with radius 4 it runs from x 4 to x 154.
    p.drawLine(QPointF(radius, 1.5), QPointF(w - radius, 1.5));
    return img;
}

// Accent faces with corner radius 4: On is lighter than Normal, Down is darker, and Disabled is a
// flat grey with no accent.
QImage PrimaryButton(int w, int h, State s) {
    switch (s) {
        case State::Normal:
            return Face(w, h, kAccent, kAccentDark, kAccentDark.darker(130), 4);
        case State::On:
            return Face(w, h, kAccentLight, kAccent, kAccentDark, 4);
        case State::Down:
            return Face(w, h, kAccentDark, kAccentDark.darker(115), kAccentDark.darker(150), 4);
        case State::Disabled:
            return Face(w, h, QColor(0x2A, 0x33, 0x3B), QColor(0x23, 0x2B, 0x32), QColor(0x30, 0x39, 0x41),
                        4);
    }
    // Reached only for a value outside the four states; the result is a null image.
    return {};
}

// Grey faces; On and Down stand apart from Normal mainly by an accent-coloured rim.
QImage SecondaryButton(int w, int h, State s) {
    switch (s) {
        case State::Normal:
            return Face(w, h, QColor(0x2C, 0x36, 0x3F), QColor(0x23, 0x2B, 0x33), QColor(0x3A, 0x45, 0x4F),
                        4);
        case State::On:
            return Face(w, h, QColor(0x36, 0x42, 0x4C), QColor(0x2C, 0x36, 0x3F), kAccent, 4);
        case State::Down:
            return Face(w, h, QColor(0x1F, 0x26, 0x2D), QColor(0x1A, 0x20, 0x26), kAccentDark, 4);
        case State::Disabled:
            return Face(w, h, QColor(0x25, 0x2C, 0x33), QColor(0x20, 0x27, 0x2D), QColor(0x2C, 0x34, 0x3B),
                        4);
    }
    return {};
}

// A title-band button: a soft square behind a glyph that shows on hover and press.
QImage TitleButton(int size, State s, bool close, const std::function<void(QPainter &, QColor)> &glyph) {
    QImage img = Blank(size, size);
    QPainter p(&img);
    Antialias(p);
    // Normal keeps a transparent back and the plain text colour, so only the glyph shows. Close
    // picks red backs for On and Down.
    QColor back = Qt::transparent;
    QColor ink = kText;
    if (s == State::On) {
        back = close ? kDanger : QColor(0x2E, 0x38, 0x42);
        ink = close ? QColor(Qt::white) : QColor(0xE8, 0xE8, 0xE8);
    } else if (s == State::Down) {
        back = close ? kDanger.darker(125) : QColor(0x12, 0x17, 0x1C);
        ink = close ? QColor(0xF0, 0xD0, 0xCC) : kText;
    } else if (s == State::Disabled) {
        ink = QColor(0x4A, 0x54, 0x5D);
    }
    // Transparent backs, which Normal and Disabled keep, skip the fill entirely.
    if (back.alpha() > 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(back);
        // Inset one pixel per side, so a 25-pixel button gets a 23-pixel rounded square.
        p.drawRoundedRect(QRectF(1, 1, size - 2, size - 2), 4, 4);
    }
    // The glyph draws in the button's own pixel coordinates, which its fixed points assume are 25
    // square.
    glyph(p, ink);
    return img;
}

void MinimiseGlyph(QPainter &p, QColor ink) {
    p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap));
    // On a 25-pixel button this is a 9-pixel dash one pixel below the centre line at 12.5.
    p.drawLine(QPointF(8, 13.5), QPointF(17, 13.5));
}

void CloseGlyph(QPainter &p, QColor ink) {
    p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap));
    // Two diagonals crossing at 12.5, 12.5, the centre of a 25-pixel button.
    p.drawLine(QPointF(8.5, 8.5), QPointF(16.5, 16.5));
    p.drawLine(QPointF(16.5, 8.5), QPointF(8.5, 16.5));
}

// A 14-pixel downward chevron. Only On and Down get a backing square, and Disabled would draw
// exactly like Normal.
QImage ShowMore(State s) {
    QImage img = Blank(14, 14);
    QPainter p(&img);
    Antialias(p);
    QColor ink = s == State::On ? QColor(0xE8, 0xE8, 0xE8) : s == State::Down ? kAccentLight : kText;
    if (s == State::On || s == State::Down) {
        p.setPen(Qt::NoPen);
        p.setBrush(s == State::On ? QColor(0x2E, 0x38, 0x42) : QColor(0x12, 0x17, 0x1C));
        p.drawRoundedRect(QRectF(0, 0, 14, 14), 3, 3);
    }
    p.setPen(QPen(ink, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath chevron;
    // The points 3.5, 7 and 10.5 centre the chevron on x 7, the middle of the 14-pixel square.
    chevron.moveTo(3.5, 5.5);
    chevron.lineTo(7, 9);
    chevron.lineTo(10.5, 5.5);
    p.drawPath(chevron);
    return img;
}

// The product mark: a shield with a keyhole.
QImage Logo(int size) {
    QImage img = Blank(size, size);
    QPainter p(&img);
    Antialias(p);
    // The shape is laid out in a 40-unit square and scaled to size, so Logo(20) is half size and
    // Logo(256) is 6.4 times the design.
    p.scale(size / 40.0, size / 40.0);
    QPainterPath shield;
    shield.moveTo(20, 2);
    shield.cubicTo(26, 5, 31, 6, 36, 6);
    shield.cubicTo(36, 22, 31, 32, 20, 38);
    shield.cubicTo(9, 32, 4, 22, 4, 6);
    // The four curves close the shield: top point at (20,2), shoulders at y 6, tip at (20,38),
    // mirrored about x 20.
    shield.cubicTo(9, 6, 14, 5, 20, 2);
    QLinearGradient g(0, 2, 0, 38);
    g.setColorAt(0, kAccentLight);
    g.setColorAt(1, kAccentDark);
    p.setPen(QPen(kAccentDark.darker(140), 1.2));
    p.setBrush(g);
    p.drawPath(shield);
    QPainterPath keyhole;
    keyhole.addEllipse(QPointF(20, 16), 4.5, 4.5);
    QPainterPath stem;
    stem.moveTo(17.8, 18);
    stem.lineTo(22.2, 18);
    stem.lineTo(23.5, 28);
    stem.lineTo(16.5, 28);
    stem.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kFrame);
    // Drawing the union fills the keyhole as one shape; two overlapping outlines in one path would
    // leave their overlap hollow under Qt's default odd-even fill.
    p.drawPath(keyhole.united(stem));
    return img;
}

QImage Key(int size) {
    QImage img = Blank(size, size);
    QPainter p(&img);
    Antialias(p);
    // Laid out in a 27-unit square, the size main saves as Key27.png.
    p.scale(size / 27.0, size / 27.0);
    p.setPen(QPen(kAccentLight, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // A ring at lower left, a shaft up to the upper right and two short teeth across the shaft.
    p.drawEllipse(QPointF(8.5, 18.5), 5, 5);
    p.drawLine(QPointF(12, 15), QPointF(23, 4));
    p.drawLine(QPointF(19.5, 7.5), QPointF(22.5, 10.5));
    p.drawLine(QPointF(16.5, 10.5), QPointF(18.5, 12.5));
    return img;
}

// The password dialog's background: frame, title band, field strip and a faint mark.
QImage DialogBackground() {
    // Fixed at 440 by 280 pixels. The band fills rows 1 to 32 inside the one-pixel frame, with a
    // black rule at row 33.
    QImage img = Blank(440, 280);
    QPainter p(&img);
    Antialias(p);
    p.fillRect(img.rect(), kFill);
    QLinearGradient band(0, 0, 0, 33);
    band.setColorAt(0, QColor(0x20, 0x28, 0x30));
    band.setColorAt(1, kFill);
    p.fillRect(QRect(1, 1, 438, 32), band);
    p.setPen(Qt::black);
    p.drawLine(1, 33, 438, 33);
    // The logo is painted at 6 percent opacity as a 140-pixel watermark touching the right edge,
    // 20 pixels above the bottom.
    p.setOpacity(0.06);
    p.drawImage(QRect(300, 120, 140, 140), Logo(140));
    p.setOpacity(1);
    p.setPen(kFrame);
    p.setBrush(Qt::NoBrush);
    // Drawn last so the rim lies over the edges of the band and the watermark.
    p.drawRect(QRect(0, 0, 439, 279));
    return img;
}

// Nine-slice drop shadow: 20-pixel corners; the shadowed window starts 6 pixels in. The shadow
// window lies above its owner's outer 14 pixels, so inside the owner it stays transparent.
QImage Shadow() {
    // Every pixel is set directly as a Gaussian of its distance from the inner square spanning 6
    // to 54, with sigma 2.4 and peak alpha 110.
    QImage img(60, 60, QImage::Format_ARGB32);
    const double inner0 = 6, inner1 = 54, sigma = 2.4, maxAlpha = 110;
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 60; ++x) {
            const double cx = x + 0.5, cy = y + 0.5;
            // dx and dy are zero within the inner span, so edges fade straight outward and corners
            // fade radially.
            const double dx = cx < inner0 ? inner0 - cx : (cx > inner1 ? cx - inner1 : 0);
            const double dy = cy < inner0 ? inner0 - cy : (cy > inner1 ? cy - inner1 : 0);
            const double d = std::sqrt(dx * dx + dy * dy);
            // Without the d == 0 case the inner square would get full alpha instead of none. The
            // edge pixel next to it (centre 0.5 out) gets 108; the outermost edge pixel (5.5 out)
            // gets 8.
            const double a = d == 0 ? 0.0 : maxAlpha * std::exp(-(d * d) / (2 * sigma * sigma));
            img.setPixel(x, y, qRgba(0, 0, 0, static_cast<int>(std::lround(a))));
        }
    }
    return img;
}

std::vector<Image> AllImages() {
    std::vector<Image> out;
    // Suffixes pair with states by index; the disabled files end in Disable.
    const char *suffix[] = {"Normal", "On", "Down", "Disable"};
    const State states[] = {State::Normal, State::On, State::Down, State::Disabled};
    for (int i = 0; i < 4; ++i) {
        const QString sfx = QString::fromLatin1(suffix[i]);
        // Title buttons are 25 pixels square, the size their glyph coordinates assume.
        out.push_back({"btnFrmMin_" + sfx + ".png", TitleButton(25, states[i], false, MinimiseGlyph)});
        out.push_back({"btnFrmClose_" + sfx + ".png", TitleButton(25, states[i], true, CloseGlyph)});
        out.push_back({"btnLocalCommon_" + sfx + ".png", PrimaryButton(158, 27, states[i])});
        // Show-more and secondary buttons get only Normal, On and Down files.
        if (i < 3) {
            out.push_back({"btnShowMore_" + sfx + ".png", ShowMore(states[i])});
            out.push_back({"btnCommon_" + sfx + ".png", SecondaryButton(112, 27, states[i])});
        }
    }
    // After the 18 state images come the two logos, the dialog and the shadow: 22 files in all.
    out.push_back({"Logo20.png", Logo(20)});
    out.push_back({"Logo40.png", Logo(40)});
    out.push_back({"CheckPasswordMain.png", DialogBackground()});
    out.push_back({"shadow.png", Shadow()});
    return out;
}

// One row per family (states left to right), pictures twice their size, on the window's fill;
// the shadow on a light ground so its falloff shows.
QImage ContactSheet(const std::vector<Image> &images) {
    // Each row draws every image whose name starts with its prefix, so Logo catches both Logo20
    // and Logo40.
    const QStringList rows = {"btnFrmMin_", "btnFrmClose_", "btnShowMore_",      "btnLocalCommon_",
                              "btnCommon_", "Logo",         "CheckPasswordMain", "shadow"};
    const int pad = 12, scale = 2;
    // The canvas is made taller than needed and cropped to the rows used at the end.
    QImage sheet(1500, 1160, QImage::Format_ARGB32);
    sheet.fill(QColor(0x30, 0x36, 0x3D));
    QPainter p(&sheet);
    int y = pad;
    for (const QString &prefix : rows) {
        int x = pad, rowHeight = 0;
        for (const Image &img : images) {
            if (!img.name.startsWith(prefix)) {
                continue;
            }
            // Pictures wider than 200 pixels stay at their own size; here that is only the
            // 440-wide dialog.
            const int s = img.image.width() > 200 ? 1 : scale;
            const QRect r(QPoint(x, y), img.image.size() * s);
            // Each tile gets an opaque backing first, so transparent parts show the window fill,
            // or light grey behind the shadow.
            p.fillRect(r, prefix == "shadow" ? QColor(0xD8, 0xDC, 0xE0) : kFill);
            p.drawImage(r, img.image);
            x += r.width() + pad;
            rowHeight = std::max(rowHeight, r.height());
        }
        y += rowHeight + pad;
    }
    // y ends one pad below the lowest row, so the crop keeps that margin.
    return sheet.copy(0, 0, sheet.width(), y);
}

bool Save(const QImage &img, const QString &path) {
    // A failure is reported on stderr and returned, so main can go on with every remaining file.
    if (!img.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char **argv) {
    // Set before QGuiApplication exists, so the program runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Exit code 2 means wrong arguments, 1 means some file could not be written, and 0 means all
    // were written.
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s IMAGES_DIR BUILTIN_DIR CONTACT_SHEET.png\n", argv[0]);
        return 2;
    }
    const QString images = QString::fromLocal8Bit(argv[1]);
    const QString builtin = QString::fromLocal8Bit(argv[2]);
    // mkpath also creates missing parents and succeeds on existing folders; its result is ignored,
    // so a folder it cannot make shows up as failed saves.
    QDir().mkpath(images);
    QDir().mkpath(builtin);
    const std::vector<Image> all = AllImages();
    bool ok = true;
    for (const Image &img : all) {
        // Save comes before && ok, so every file is still attempted after a failure. Both folders
        // receive the same 22 files.
        ok = Save(img.image.convertToFormat(QImage::Format_ARGB32), images + "/" + img.name) && ok;
        ok = Save(img.image.convertToFormat(QImage::Format_ARGB32), builtin + "/" + img.name) && ok;
    }
    // Design pictures that have no skin file of their own.
    ok = Save(Key(27).convertToFormat(QImage::Format_ARGB32), builtin + "/Key27.png") && ok;
    // The desktop icon in the usual theme sizes, beside the builtin folder.
    for (const int size : {48, 128, 256}) {
        // %1x%1 fills in the size twice, giving icons/hicolor/48x48/apps and so on beside the
        // builtin folder.
        const QString dir = builtin + QStringLiteral("/../icons/hicolor/%1x%1/apps").arg(size);
        QDir().mkpath(dir);
        ok = Save(Logo(size).convertToFormat(QImage::Format_ARGB32),
                  dir + QStringLiteral("/kestrune-temp-password-manager.png")) &&
             ok;
    }
    // The contact sheet goes to the third argument's path exactly as given.
    ok = Save(ContactSheet(all), QString::fromLocal8Bit(argv[3])) && ok;
    return ok ? 0 : 1;
}
