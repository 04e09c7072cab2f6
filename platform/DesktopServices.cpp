/*
 * Desktop() returns the object a test installed through SetDesktop, or else one function-local
 * QtDesktopServices. The Qt implementation maps MessageIcon onto QMessageBox icons, gives error
 * reports the application display name as caption, filters addresses before handing them to
 * QDesktopServices, and posts secrets with a timer that clears them only if they are still
 * unchanged.
 */
#include "DesktopServices.h"

#include <unistd.h>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

namespace platform {

namespace {
// Not owned here: whoever calls SetDesktop keeps the object alive until it is replaced or reset to
// nullptr.
DesktopServices *g_pCurrent = nullptr;
}

DesktopServices &Desktop() {
    // Built on the first call and kept until exit, so the fallback reference stays valid while a
    // test double is installed.
    static QtDesktopServices real;
    return g_pCurrent ? *g_pCurrent : real;
}

DesktopServices *SetDesktop(DesktopServices *services) {
    DesktopServices *previous = g_pCurrent;
    g_pCurrent = services;
    return previous;
}

void QtDesktopServices::MessageBox(QWidget *owner, const QString &strText, const QString &strCaption,
                                   MessageIcon icon) {
    QMessageBox::Icon qIcon = QMessageBox::NoIcon;
    switch (icon) {
        case MessageIcon::None:
            break;
        case MessageIcon::Information:
            qIcon = QMessageBox::Information;
            break;
        case MessageIcon::Warning:
            qIcon = QMessageBox::Warning;
            break;
        case MessageIcon::Error:
            qIcon = QMessageBox::Critical;
            break;
    }
    QMessageBox box(qIcon, strCaption, strText, QMessageBox::Ok, owner);
    box.exec();
}

void QtDesktopServices::ErrorReport(QWidget *owner, const QString &strMessage) {
    MessageBox(owner, strMessage, QGuiApplication::applicationDisplayName(), MessageIcon::Error);
}

void QtDesktopServices::OpenUrl(const QString &strUrl) {
    // Only a real address or an existing document is opened; a bare word such as a missing
    // text's "error" opens nothing.
    const QString trimmed = strUrl.trimmed();
    QUrl url;
    // An absolute path becomes a file URL only when it exists; anything else is parsed as a URL,
    // so a relative or missing path gets no scheme and is dropped below.
    if (QFileInfo(trimmed).isAbsolute() && QFileInfo::exists(trimmed)) {
        url = QUrl::fromLocalFile(trimmed);
    } else {
        url = QUrl(trimmed, QUrl::StrictMode);
    }
    if (url.isValid() && !url.scheme().isEmpty()) {
        QDesktopServices::openUrl(url);
    }
}

void QtDesktopServices::SetClipboardText(const QString &strText) {
    QGuiApplication::clipboard()->setText(strText);
}

void QtDesktopServices::SetClipboardSecret(const QString &strText) {
    auto *data = new QMimeData;
    data->setText(strText);
    // The hint KDE's and other clipboard managers honour: do not keep this in the history.
    data->setData(QStringLiteral("x-kde-passwordManagerHint"), QByteArrayLiteral("secret"));
    QGuiApplication::clipboard()->setMimeData(data);
    // The lambda holds its own copy of the text to compare with later, and it is tied to the
    // clipboard object as context.
    QTimer::singleShot(m_secretLifetime, QGuiApplication::clipboard(), [strText] {
        QClipboard *clipboard = QGuiApplication::clipboard();
        if (clipboard->text() == strText) {  // only our own secret, never what came after it
            clipboard->clear();
        }
    });
}

void QtDesktopServices::ExitProcess(int nCode) {
    // _exit skips atexit handlers and static destructors, which is what keeps the header's promise
    // that no shutdown handler runs.
    _exit(nCode);
}

}  // namespace platform
