#pragma once

#include <QImage>
#include <QString>
#include <functional>
#include <optional>
#include <stdexcept>

#include "PngImage.h"

namespace platform {

// Raised when a picture file cannot be loaded; the message names the file.
class PictureLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A picture object a control owns and hands out: it holds a graphic or nothing, and tells its
// owner of every change (OnChange), also when a host loads a file into it in place.
class Picture {
public:
    Picture() = default;
    Picture(const Picture &) = delete;
    Picture &operator=(const Picture &) = delete;

    bool HasGraphic() const { return m_graphic.has_value(); }
    int Width() const { return m_graphic ? m_graphic->Width() : 0; }
    int Height() const { return m_graphic ? m_graphic->Height() : 0; }

    // The graphic, or nullptr; writes through the pointer do not notify.
    const PngImage *Graphic() const { return m_graphic ? &*m_graphic : nullptr; }
    PngImage *Graphic() { return m_graphic ? &*m_graphic : nullptr; }
    // The graphic as a QImage for painting; null without a graphic.
    const QImage &Image() const;

    // The transparency flag of the graphic, kept with it.
    bool Transparent() const { return m_bTransparent; }
    void SetTransparent(bool b) { m_bTransparent = b; }

    void Assign(const Picture &other);
    void SetGraphic(PngImage graphic);
    void Clear();
    // Loads PNG, JPEG or any other format Qt decodes; throws PictureLoadError naming the file.
    void LoadFromFile(const QString &fileName);

    std::function<void()> OnChange;

private:
    void Changed();

    std::optional<PngImage> m_graphic;
    bool m_bTransparent = false;
    mutable QImage m_cache;
    mutable bool m_bCacheValid = false;
};

}  // namespace platform
