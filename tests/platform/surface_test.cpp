// The surface on a widget: drawing schedules a repaint, the paint event copies; waits present it.
#include "platform/clock.h"
#include "platform/dc.h"
#include "platform/surface.h"
#include "platform/wait_state.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace {

class SurfaceView final : public QWidget {
public:
    // Shown with the surface attached and its first paint done.
    explicit SurfaceView(platform::Surface& surface) : surface_(surface) {
        resize(surface.Image().size());
        surface.AttachWidget(this);
        show();
        QApplication::processEvents();
    }
    int paints = 0;
    std::vector<QRegion> regions;
    std::vector<std::chrono::steady_clock::time_point> paintTimes;

protected:
    void paintEvent(QPaintEvent* event) override {
        ++paints;
        regions.push_back(event->region());
        paintTimes.push_back(std::chrono::steady_clock::now());
        QPainter painter(this);
        surface_.Paint(painter, event->rect());
    }

private:
    platform::Surface& surface_;
};

TEST(Surface, DrawingDuringADelayReachesTheScreenAndTimersDoNotNest) {
    platform::Surface surface(QSize(40, 30), qRgb(0, 0, 0));
    SurfaceView view(surface);
    const int paintsBefore = view.paints;

    platform::SystemClock clock;
    int fired = 0, depth = 0, deepest = 0;
    bool waitingInHandler = false;
    QTimer timer;
    timer.setInterval(1);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ++fired;
        waitingInHandler = platform::IsWaiting();
        deepest = std::max(deepest, ++depth);
        platform::Delay(clock, 20); // a handler that waits must not start another event loop pass
        --depth;
    });
    timer.start();

    surface.TakeDirty();
    platform::CDC dc(surface);
    dc.SelectObject(platform::CBrush(platform::RGB(255, 0, 0)));
    dc.Rectangle(5, 5, 15, 15);
    EXPECT_EQ(surface.Dirty(), QRect(5, 5, 10, 10));
    platform::Delay(clock, 120);
    timer.stop();

    EXPECT_GT(view.paints, paintsBefore) << "the wait presented the surface";
    EXPECT_GT(fired, 0);
    EXPECT_EQ(deepest, 1);
    EXPECT_TRUE(waitingInHandler);
    EXPECT_FALSE(platform::IsWaiting());
    EXPECT_EQ(view.grab().toImage().pixel(10, 10) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(view.grab().toImage().pixel(20, 20) & 0xFFFFFF, 0x000000u);
}

// Balls drawn apart reach the window system as one rectangle a presentation, and the game's clock
// and the application's keep one beat: waits that alternate between them never present twice
// within 16 ms.
TEST(Surface, ClocksShareOneBeatAndAPresentationIsOneRectangle) {
    platform::Surface surface(QSize(200, 100), qRgb(0, 0, 0));
    SurfaceView view(surface);
    view.regions.clear();
    view.paintTimes.clear();

    platform::SystemClock game, application;
    platform::CDC dc(surface);
    dc.SelectObject(platform::CBrush(platform::RGB(255, 255, 255)));
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    for (int i = 0; std::chrono::steady_clock::now() < end; ++i) {
        const int x = (i * 37) % 180;
        dc.Rectangle(x, 5, x + 8, 13);  // one ball at the top
        dc.Rectangle(x, 85, x + 8, 93); // and one far below it
        platform::Clock& clock = i % 2 ? static_cast<platform::Clock&>(game) : application;
        clock.Idle(clock.Ticks() + 1);
    }

    // Counted rather than timed one by one, so a busy machine's late paint cannot fail it.
    const auto elapsed = view.paintTimes.back() - view.paintTimes.front();
    const size_t beats = static_cast<size_t>(elapsed / std::chrono::milliseconds(16));
    ASSERT_GE(view.paintTimes.size(), 8u);
    EXPECT_LE(view.paintTimes.size(), beats + 2);
    for (const QRegion& r : view.regions) EXPECT_EQ(r.rectCount(), 1) << "a paint of " << r.rectCount() << " pieces";
}

TEST(Surface, ResizeKeepsThePictureAtTheTopLeft) {
    platform::Surface surface(QSize(4, 4), qRgb(1, 2, 3));
    surface.Image().setPixel(3, 3, qRgb(9, 9, 9));
    surface.Resize(QSize(6, 5));
    EXPECT_EQ(surface.Image().pixel(3, 3) & 0xFFFFFF, 0x090909u);
    EXPECT_EQ(surface.Image().pixel(5, 4) & 0xFFFFFF, 0x010203u);
    EXPECT_EQ(surface.Image().format(), QImage::Format_RGB32);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
