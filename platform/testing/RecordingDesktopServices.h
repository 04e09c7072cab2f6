/*
 * Declares a DesktopServices test double with one public container per service, filled in call
 * order. A test can run code that would show messages, open links, write the clipboard or exit,
 * and then inspect what it asked for.
 */
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

#include "DesktopServices.h"

namespace platform {

// Test double: records every call and returns at once. Installs itself while it lives.
class RecordingDesktopServices final : public DesktopServices {
public:
    struct Message {
        QPointer<QWidget> owner;
        QWidget *ownerAtCall = nullptr;  // kept even after the owner is gone
        QString text;
        QString caption;
        MessageIcon icon = MessageIcon::None;
    };

    RecordingDesktopServices();
    ~RecordingDesktopServices() override;
    // Copying is deleted because each copy's destructor would reinstall the same previous services
    // a second time.
    RecordingDesktopServices(const RecordingDesktopServices &) = delete;
    RecordingDesktopServices &operator=(const RecordingDesktopServices &) = delete;

    void MessageBox(QWidget *owner, const QString &strText, const QString &strCaption,
                    MessageIcon icon) override;
    void ErrorReport(QWidget *owner, const QString &strMessage) override;
    void OpenUrl(const QString &strUrl) override;
    void SetClipboardText(const QString &strText) override;
    void SetClipboardSecret(const QString &strText) override;
    void ExitProcess(int nCode) override;

    std::vector<Message> messages;
    QStringList errorReports;
    QStringList openedUrls;
    QStringList clipboardWrites;
    QStringList clipboardSecrets;
    std::vector<int> exitCodes;

private:
    // The services that were installed before this one; the destructor restores them.
    DesktopServices *m_pPrevious;
};

}  // namespace platform
