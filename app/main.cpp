// KestruneTempPasswordManager: the administrator's temporary-password tool.

#include <QApplication>

#include "CreateTmpPWFrm.h"

int main(int argc, char **argv) {
    // Windows work in device pixels: the tool scales its own design by the screen density.
    if (!qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING")) {
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    }
    // The drop shadow places its own window, which Wayland forbids; prefer X11 where there is
    // one, unless the user chose a platform.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && qEnvironmentVariableIsSet("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KestruneTempPasswordManager"));

    TfrmCreateTmpPW window;
    if (window.ShowWindow()) {
        QApplication::exec();
    }
    return 0;  // every end of the tool is a normal end
}
