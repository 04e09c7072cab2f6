// The program as main.cpp starts it, ending the moment the password dialog has painted its
// first frame: what `scripts/bench.sh` times as the cold start. Built only for the benchmark.

#include <unistd.h>

#include <QApplication>
#include <QTimer>

#include "CreateTmpPWFrm.h"
#include "Startup.h"

namespace {

// Ends the process right after the first paint of a widget with the given name has been
// flushed to the screen (the next turn of the event loop).
class ExitAtFirstPaint : public QObject {
public:
    explicit ExitAtFirstPaint(const char *name) : m_name(name) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint && watched->objectName() == QLatin1String(m_name)) {
            QTimer::singleShot(0, [] { _exit(0); });
        }
        return false;
    }

private:
    const char *m_name;
};

}  // namespace

int main(int argc, char **argv) {
    PrepareQtPlatform();
    QApplication app(argc, argv);
    ExitAtFirstPaint exitAtPaint("frmPassword");
    app.installEventFilter(&exitAtPaint);
    TfrmCreateTmpPW window;
    window.ShowWindow();
    return 1;  // never reached when the dialog paints
}
