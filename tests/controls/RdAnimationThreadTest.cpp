#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "ControlTestSupport.h"
#include "PngOps.h"
#include "RdAnimationThread.h"
#include "RdVclImageButton.h"

using controls::TRdAnimationThread;
using controls::TRdVclImageButton;
using namespace testsupport;
using namespace std::chrono_literals;

namespace {

// Records the worker's blend steps (they arrive on the worker's thread) and can slow them down.
struct StepLog {
    std::mutex mutex;
    std::vector<int> weights;
    std::atomic<int> delayMs{0};
    void Add(int w) {
        {
            std::lock_guard lock(mutex);
            weights.push_back(w);
        }
        if (const int d = delayMs.load()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(d));
        }
    }
    std::size_t Count() {
        std::lock_guard lock(mutex);
        return weights.size();
    }
};

bool WaitFor(const std::function<bool()> &done, int ms = 5000) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(2ms);
    }
    return done();
}

class Worker : public ::testing::Test {
protected:
    std::unique_ptr<TRdVclImageButton> b = std::make_unique<TRdVclImageButton>();
    StepLog log;
    void SetUp() override {
        FillPicture(b->PicNormal(), 25, 25, Qt::red, true);
        FillPicture(b->PicMouseOn(), 25, 25, Qt::green, true);
        QObject::connect(
            b.get(), &TRdVclImageButton::blendStep, b.get(), [this](int w) { log.Add(w); },
            Qt::DirectConnection);
        b->AnimationThreadStart();
        ASSERT_TRUE(b->ThreadCreated());
    }
};

TEST_F(Worker, FadeRunsTheFastSequenceWhateverTheSpeedFlagAndEndsOnTheTarget) {
    Enter(*b);  // entry asks for the slow sequence; the worker always runs the fast one
    ASSERT_TRUE(WaitFor([&] { return log.Count() >= 33; }));
    std::this_thread::sleep_for(50ms);
    const auto fast = controls::FadeWeights(0, 64, 4, true);
    EXPECT_EQ(log.weights, std::vector<int>(fast.begin(), fast.end()));
    EXPECT_EQ(PixelColor(b->ShownPixels(), 0, 0), QColor(Qt::green));
}

TEST_F(Worker, StopDuringAFadeDropsTheRemainingSteps) {
    log.delayMs = 20;
    Enter(*b);
    ASSERT_TRUE(WaitFor([&] { return log.Count() >= 2; }));
    b->SetShownPicture(b->PicNormal());  // replaces the shown picture: stop handshake first
    const std::size_t atStop = log.Count();
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(log.Count(), atStop);  // nothing after the stop was acknowledged
    EXPECT_LT(atStop, 33u);
    EXPECT_EQ(PixelColor(b->ShownPixels(), 0, 0), QColor(Qt::red));
}

TEST_F(Worker, IdleStopIsAcknowledgedAtOnce) {
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < 5; ++i) {
        b->SetShownPicture(b->PicNormal());
    }
    EXPECT_LT(t.elapsed(), 2000);  // a few polls each, not a hang
}

TEST_F(Worker, DestructionEndsTheWorkerBeforeThePicturesGo) {
    log.delayMs = 20;
    Enter(*b);
    ASSERT_TRUE(WaitFor([&] { return log.Count() >= 1; }));
    b.reset();  // under the sanitizers a step after this would be a use after free
    const std::size_t atEnd = log.Count();
    std::this_thread::sleep_for(100ms);
    QCoreApplication::processEvents();  // queued repaints of the gone control are dropped
    EXPECT_EQ(log.Count(), atEnd);
}

TEST(WorkerStatus, FollowsTheHandshakes) {
    TRdVclImageButton b;
    TRdAnimationThread worker(b);
    worker.Start();
    EXPECT_EQ(worker.Status(), TRdAnimationThread::kIdle);
    platform::PngImage from = SolidPng(4, 4, Qt::red, true), to = SolidPng(4, 4, Qt::blue, true);
    platform::PngImage shown = from;
    worker.StopHandshake();
    worker.StartHandshake(from, to, &shown, 0, 64, 4, 4, 4);
    ASSERT_TRUE(WaitFor([&] { return worker.Status() == TRdAnimationThread::kRunning; }));
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(worker.Status(), TRdAnimationThread::kRunning);  // a finished fade stays at 2
    worker.StopHandshake();
    EXPECT_EQ(worker.Status(), TRdAnimationThread::kIdle);
    EXPECT_EQ(PixelColor(shown, 3, 3), QColor(Qt::blue));
    worker.EndAndWait();
}

// The worker's only way to get its steps on screen is the queued repaint it asks for.
TEST(WorkerStatus, EachFadeRepaintsTheShownControl) {
    struct PaintCounter : QObject {
        std::atomic<int> paints{0};
        bool eventFilter(QObject *, QEvent *e) override {
            if (e->type() == QEvent::Paint) {
                ++paints;
            }
            return false;
        }
    } counter;
    TRdVclImageButton b;
    b.resize(4, 4);
    b.show();
    b.installEventFilter(&counter);
    ASSERT_TRUE(WaitFor([&] { return counter.paints > 0; }));  // the first paint on show
    std::this_thread::sleep_for(20ms);
    QCoreApplication::processEvents();
    counter.paints = 0;

    TRdAnimationThread worker(b);
    worker.Start();
    platform::PngImage from = SolidPng(4, 4, Qt::red, true), to = SolidPng(4, 4, Qt::blue, true);
    platform::PngImage shown = from;
    worker.StartHandshake(from, to, &shown, 0, 64, 4, 4, 4);
    EXPECT_TRUE(WaitFor([&] { return counter.paints > 0; }));
    worker.StopHandshake();
    worker.EndAndWait();
}

}  // namespace
