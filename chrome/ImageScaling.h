#pragma once

#include <QString>

#include "Picture.h"

namespace chrome {

// Fits an image of nSrcWidth x nSrcHeight into the box nDestWidth x nDestHeight keeping its
// aspect ratio: the full box height, unless that is too wide, then the full box width. 32-bit
// integer arithmetic, truncating; sizes with a zero are left as they are.
void g_GetAutoSize_WithZoom(int nDestWidth, int nDestHeight, int &nSrcWidth, int &nSrcHeight);

// Draws strFile fitted into the box into a 32-bit ARGB picture and saves it in the private
// temporary folder under strFile's file name, with the encoder of its extension ("jpg" is
// jpeg); nothing is written without such an encoder. Returns the copy's path, or strFile when
// strFile does not exist.
QString ScaleImageSaveToFile(const QString &strFile, int nWidth, int nHeight);

// Loads Pic from a copy of strImgFile fitted into the box; keeps Pic when none can be made.
void ScaleAndSmoothPicture(platform::Picture &Pic, int nDestWidth, int nDestHeight,
                           const QString &strImgFile);

}  // namespace chrome
