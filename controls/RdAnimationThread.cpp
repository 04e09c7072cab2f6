#include "RdAnimationThread.h"

#include <pthread.h>
#include <sched.h>

#include <QMetaObject>
#include <chrono>

#include "PngOps.h"
#include "RdVclImageButton.h"

namespace controls {

using namespace std::chrono_literals;

TRdAnimationThread::TRdAnimationThread(TRdVclImageButton &image) : m_Image(image) {}

TRdAnimationThread::~TRdAnimationThread() {
    if (m_thread.joinable()) {
        m_nStatus.exchange(kEnd);
        m_thread.join();
    }
}

void TRdAnimationThread::Start() {
    m_thread = std::thread([this] { Execute(); });
    sched_param param{};
    pthread_setschedparam(m_thread.native_handle(), SCHED_IDLE, &param);  // best effort
}

void TRdAnimationThread::StopHandshake() {
    if (!m_thread.joinable()) {
        return;
    }
    m_nStatus.exchange(kStopRequested);
    while (m_nStatus.load() != kIdle) {
        std::this_thread::sleep_for(10ms);
    }
    std::this_thread::sleep_for(10ms);
}

void TRdAnimationThread::StartHandshake(const PngImage &from, const PngImage &to, PngImage *pShown,
                                        int nStart, int nEnd, int nParam, int nHeight, int nWidth) {
    m_PngFrom = from;
    m_PngTo = to;
    m_Png = pShown;
    m_nAnimationStart = nStart;
    m_nAnimationEnd = nEnd;
    m_nAnimationParam = nParam;
    m_nHeight = nHeight;
    m_nWidth = nWidth;
    m_nStatus.exchange(kRequested);
}

void TRdAnimationThread::EndAndWait() {
    if (m_thread.joinable()) {
        m_nStatus.exchange(kEnd);
        m_thread.join();
    }
}

void TRdAnimationThread::Execute() {
    int s = m_nStatus.load();
    while (s != kEnd) {
        if (s == kRequested) {
            m_nStatus.exchange(kRunning);
            for (const std::uint8_t weight :
                 FadeWeights(m_nAnimationStart, m_nAnimationEnd, m_nAnimationParam, true)) {
                {
                    std::lock_guard lock(m_Image.m_pixelMutex);
                    BlendPng(&m_PngFrom, &m_PngTo, m_Png, weight, m_nHeight, m_nWidth);
                }
                emit m_Image.blendStep(weight);
                // Repaint in the interface thread, without waiting for it; dropped if the
                // control is gone by then. By name, not by a lambda: Qt frees a lambda's call
                // object in whichever thread drops it last, and ThreadSanitizer cannot see
                // the atomic count inside Qt that orders that free after the call.
                QMetaObject::invokeMethod(&m_Image, "update", Qt::QueuedConnection);
                if (m_nStatus.load() == kStopRequested) {
                    m_nStatus.exchange(kIdle);
                    break;
                }
            }
        }
        s = m_nStatus.load();
        if (s == kStopRequested) {
            m_nStatus.exchange(kIdle);
        }
        std::this_thread::sleep_for(10ms);
    }
}

}  // namespace controls
