// The control animation under the offscreen platform: final values, the
// swap that animates back, the order of frames, and that the event loop
// keeps running while a control moves.
#include "shared/gui/animate_control.h"
#include "support/wait_for.h"

#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Records every value the animated dimension takes.
class TDimensionRecorder : public QObject {
public:
  TDimensionRecorder(QWidget *control, int axis, int property)
      : FControl(control), FAxis(axis), FProperty(property) {
    control->installEventFilter(this);
  }
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
      Values.append(TControlAnimation::DimensionOf(FControl, FAxis, FProperty));
    return false;
  }
  QList<int> Values;

private:
  QWidget *FControl;
  int FAxis;
  int FProperty;
};

struct Fixture {
  Fixture() {
    parent = std::make_unique<QWidget>();
    parent->resize(600, 600);
    control = new QWidget(parent.get());
    control->setGeometry(10, 20, 100, 50);
    parent->show();
  }
  std::unique_ptr<QWidget> parent;
  QWidget *control;
};

// Runs the event loop until the animation has finished; false when it has
// not finished within the limit that only turns a hang into a failure.
bool RunToEnd(TControlAnimation *animation) {
  QEventLoop loop;
  bool done = false;
  QObject::connect(animation, &TControlAnimation::finished, &loop, [&] {
    done = true;
    loop.quit();
  });
  QTimer::singleShot(testsupport::kWaitLimitMs, &loop, &QEventLoop::quit);
  loop.exec();
  return done;
}

TEST(AnimateControl, EachDimensionReachesToValue) {
  // Axis, property, the value before, the value asked for.
  const std::tuple<int, int, int, int> cases[] = {
      {0, 0, 100, 250}, {0, 1, 10, 300}, {1, 0, 50, 180}, {1, 1, 20, 240}};
  for (const auto &[axis, property, before, target] : cases) {
    Fixture f;
    ASSERT_EQ(before, TControlAnimation::DimensionOf(f.control, axis, property));
    const QRect geometry = f.control->geometry();
    TDimensionRecorder recorder(f.control, axis, property);
    ASSERT_TRUE(RunToEnd(AnimateControl(f.control, before, target, 1, axis, property, 40)));
    EXPECT_EQ(target, TControlAnimation::DimensionOf(f.control, axis, property));
    // Frames only move forward, and only the chosen dimension changes.
    ASSERT_FALSE(recorder.Values.isEmpty());
    EXPECT_TRUE(std::is_sorted(recorder.Values.begin(), recorder.Values.end()));
    EXPECT_EQ(target, recorder.Values.last());
    const QRect after = f.control->geometry();
    if (axis == 0) {
      EXPECT_EQ(geometry.height(), after.height());
      EXPECT_EQ(geometry.y(), after.y());
    } else {
      EXPECT_EQ(geometry.width(), after.width());
      EXPECT_EQ(geometry.x(), after.x());
    }
  }
}

TEST(AnimateControl, AtToValueAnimatesBack) {
  Fixture f;
  f.control->resize(200, 50);
  TDimensionRecorder recorder(f.control, 0, 0);
  TControlAnimation *back = AnimateControl(f.control, 100, 200, 0, 0, 0, 40);
  EXPECT_EQ(200, back->FromValue());
  EXPECT_EQ(100, back->ToValue());
  ASSERT_TRUE(RunToEnd(back));
  EXPECT_EQ(100, f.control->width());
  EXPECT_TRUE(std::is_sorted(recorder.Values.rbegin(), recorder.Values.rend()));

  // The same call again now goes forward.
  TControlAnimation *forth = AnimateControl(f.control, 100, 200, 0, 0, 0, 40);
  EXPECT_EQ(100, forth->FromValue());
  ASSERT_TRUE(RunToEnd(forth));
  EXPECT_EQ(200, f.control->width());

  // Beyond counts in the direction of the animation: a shrink from 200 to
  // 120 on a control of width 90 grows it back to 200.
  f.control->resize(90, 50);
  TControlAnimation *shrink = AnimateControl(f.control, 200, 120, 3, 0, 0, 20);
  EXPECT_EQ(120, shrink->FromValue());
  EXPECT_EQ(200, shrink->ToValue());
  ASSERT_TRUE(RunToEnd(shrink));
  EXPECT_EQ(200, f.control->width());
}

// The animation lasts a minute, so it cannot end while the test looks,
// however slow the machine; the wait ends with the control's first step.
TEST(AnimateControl, EventLoopKeepsRunning) {
  Fixture f;
  bool finished = false;
  QPointer<TControlAnimation> animation =
      AnimateControl(f.control, 100, 400, 3, 0, 0, 60000, [&] { finished = true; });
  // The call returns before any frame: nothing has moved yet.
  EXPECT_EQ(100, f.control->width());
  EXPECT_FALSE(finished);

  // Other timers keep firing while the control is on its way.
  int probeTicks = 0;
  QTimer probe;
  QObject::connect(&probe, &QTimer::timeout, [&probeTicks] { ++probeTicks; });
  probe.start(5);
  const bool moved = testsupport::WaitUntil([&] {
    const int width = f.control->width();
    return width > 100 && width < 400;
  });
  EXPECT_TRUE(moved);
  EXPECT_GT(probeTicks, 0);
  EXPECT_FALSE(finished);
  delete animation;
}

TEST(AnimateControl, ZeroDurationAndDeletedControl) {
  Fixture f;
  bool finished = false;
  TControlAnimation *animation =
      AnimateControl(f.control, 100, 150, 4, 1, 0, 0, [&] { finished = true; });
  ASSERT_TRUE(RunToEnd(animation));
  EXPECT_TRUE(finished);
  EXPECT_EQ(150, f.control->height());

  // The animation belongs to the control and goes with it.
  QPointer<TControlAnimation> orphan = AnimateControl(f.control, 150, 300, 0, 1, 0, 1000);
  delete f.control;
  EXPECT_TRUE(orphan.isNull());
  EXPECT_EQ(nullptr, AnimateControl(nullptr, 0, 1, 0, 0, 0, 10));
}

} // namespace
