#pragma once

#include <QtGlobal>

// Chooses how Qt runs the windows, before the application object exists: device pixels (the
// tool scales its own design by the screen density), and X11 where there is an X display and
// the user chose no platform (Wayland forbids a client to place its own windows, so a shadow
// could not follow).
inline void PrepareQtPlatform() {
    if (!qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING")) {
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && qEnvironmentVariableIsSet("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
}
