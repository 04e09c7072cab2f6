// KestruneTempPasswordManager: the administrator's temporary-password tool.

#include <QApplication>

#include "CreateTmpPWFrm.h"
#include "Startup.h"

int main(int argc, char **argv) {
    PrepareQtPlatform();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KestruneTempPasswordManager"));

    TfrmCreateTmpPW window;
    if (window.ShowWindow()) {
        QApplication::exec();
    }
    return 0;  // every end of the tool is a normal end
}
