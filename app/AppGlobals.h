#pragma once

#include <QString>

// State the windows share, kept for the life of the program.
inline QString g_strImageFilePath;  // skin image folder: the executable's folder + "Images/"
inline QString g_strTmpDir;         // the private temporary folder, ending in "/"
inline QString g_strDefaultTip = QStringLiteral("Please paste or enter the machine code...");
inline QString g_strIniPath;  // the selected language file; every text lookup reads it
inline double g_fDPI = 1.0;   // screen scale factor: pixels per inch / 96

// Modal results of the dialogs.
inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;
