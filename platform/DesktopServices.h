#pragma once

#include <QString>
#include <chrono>

class QWidget;

namespace platform {

enum class MessageIcon { None, Information, Warning, Error };

// Every side effect that leaves the window: message boxes, opening addresses, the clipboard
// and ending the process. Handlers reach them through Desktop() so tests can record them.
class DesktopServices {
public:
    virtual ~DesktopServices() = default;

    // A modal box with one OK button, owned by owner (may be null); returns when it is closed.
    virtual void MessageBox(QWidget *owner, const QString &strText, const QString &strCaption,
                            MessageIcon icon) = 0;
    // The application's default error report: an error box with the message, captioned with
    // the application title; returns when it is closed.
    virtual void ErrorReport(QWidget *owner, const QString &strMessage) = 0;
    // Hands an address or a document path to the desktop; the result is not reported.
    virtual void OpenUrl(const QString &strUrl) = 0;
    // Replaces the clipboard with plain text.
    virtual void SetClipboardText(const QString &strText) = 0;
    // Replaces the clipboard with a secret as plain text: marked so clipboard managers keep no
    // history of it, and cleared after a while if it is still there.
    virtual void SetClipboardSecret(const QString &strText) = 0;
    // Ends the process at once: no window is closed and no shutdown handler runs.
    // A test double returns instead, so callers must return right after calling it.
    virtual void ExitProcess(int nCode) = 0;
};

// The services in use; the Qt implementation unless a test installed another.
DesktopServices &Desktop();

// Installs services (nullptr restores the Qt implementation); returns the previous ones.
DesktopServices *SetDesktop(DesktopServices *services);

// The real implementation on Qt Widgets.
class QtDesktopServices final : public DesktopServices {
public:
    void MessageBox(QWidget *owner, const QString &strText, const QString &strCaption,
                    MessageIcon icon) override;
    void ErrorReport(QWidget *owner, const QString &strMessage) override;
    void OpenUrl(const QString &strUrl) override;
    void SetClipboardText(const QString &strText) override;
    void SetClipboardSecret(const QString &strText) override;
    void ExitProcess(int nCode) override;

    // How long a secret stays on the clipboard (60 s).
    void SetSecretLifetime(std::chrono::milliseconds ms) { m_secretLifetime = ms; }

private:
    std::chrono::milliseconds m_secretLifetime{60000};
};

}  // namespace platform
