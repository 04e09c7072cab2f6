// The smallest comparable program: a frameless Qt window with one label, ending after its
// first paint. The yardstick of the cold-start benchmark.

#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>

namespace {
class Window : public QWidget {
protected:
    void paintEvent(QPaintEvent *) override {
        if (!m_bDone) {
            m_bDone = true;
            QTimer::singleShot(0, [] { _exit(0); });
        }
    }

private:
    bool m_bDone = false;
};
}  // namespace

int main(int argc, char **argv) {
    if (!qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING")) {
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    }
    QApplication app(argc, argv);
    Window w;
    w.setWindowFlags(Qt::FramelessWindowHint);
    w.resize(440, 280);
    auto *label = new QLabel(QStringLiteral("Enter the administrator password"), &w);
    label->move(52, 65);
    w.show();
    return QApplication::exec();
}
