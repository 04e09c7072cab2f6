/*
 * Installs the double by handing itself to SetDesktop and keeping what that call returns, which
 * the destructor hands back. Every service override only appends its arguments to the matching
 * public list and returns.
 */
#include "RecordingDesktopServices.h"

namespace platform {

RecordingDesktopServices::RecordingDesktopServices() : m_pPrevious(SetDesktop(this)) {}

RecordingDesktopServices::~RecordingDesktopServices() {
    SetDesktop(m_pPrevious);
}

void RecordingDesktopServices::MessageBox(QWidget *owner, const QString &strText, const QString &strCaption,
                                          MessageIcon icon) {
    // The same owner fills both fields: the QPointer turns null if the widget is destroyed, while
    // the raw pointer keeps its address.
    messages.push_back(Message{owner, owner, strText, strCaption, icon});
}

void RecordingDesktopServices::ErrorReport(QWidget *, const QString &strMessage) {
    errorReports.append(strMessage);
}

void RecordingDesktopServices::OpenUrl(const QString &strUrl) {
    openedUrls.append(strUrl);
}

void RecordingDesktopServices::SetClipboardText(const QString &strText) {
    clipboardWrites.append(strText);
}

void RecordingDesktopServices::SetClipboardSecret(const QString &strText) {
    clipboardSecrets.append(strText);
}

void RecordingDesktopServices::ExitProcess(int nCode) {
    exitCodes.push_back(nCode);
}

}  // namespace platform
