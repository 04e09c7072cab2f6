#pragma once

#include <atomic>
#include <thread>

#include "PngImage.h"

namespace controls {

using platform::PngImage;

class TRdVclImageButton;

// The fade worker of an animated image button. The status word is the whole protocol:
// 0 idle or stop acknowledged, 1 request waiting, 2 request taken up, 3 stop requested, 4 end.
// The control writes a request only after a stop was acknowledged and publishes it by the
// exchange to 1; the worker reads it only after it has seen 1.
class TRdAnimationThread {
public:
    static constexpr int kIdle = 0, kRequested = 1, kRunning = 2, kStopRequested = 3, kEnd = 4;

    explicit TRdAnimationThread(TRdVclImageButton &image);
    ~TRdAnimationThread();  // ends the thread if it still runs
    TRdAnimationThread(const TRdAnimationThread &) = delete;
    TRdAnimationThread &operator=(const TRdAnimationThread &) = delete;

    // Starts the thread (created suspended) at the lowest scheduling priority.
    void Start();
    // Stop handshake: asks for a stop and waits, without dispatching events, until acknowledged.
    void StopHandshake();
    // Start handshake: fills in the request and publishes it. Call after StopHandshake.
    void StartHandshake(const PngImage &from, const PngImage &to, PngImage *pShown, int nStart, int nEnd,
                        int nParam, int nHeight, int nWidth);
    // End request: the loop ends; waits for the thread. Call after StopHandshake.
    void EndAndWait();

    int Status() const { return m_nStatus.load(); }

private:
    void Execute();

    std::atomic<int> m_nStatus{kIdle};
    TRdVclImageButton &m_Image;
    int m_nAnimationStart = 0;
    int m_nAnimationEnd = 0;
    int m_nAnimationParam = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;
    PngImage m_PngFrom;
    PngImage m_PngTo;
    PngImage *m_Png = nullptr;
    std::thread m_thread;
};

}  // namespace controls
