// The control animation. Each frame takes the value of the easing curve for
// the milliseconds elapsed since the start and repaints the control and its
// parent; a timer drives the frames so that events keep flowing meanwhile
// (a loop that waits out the duration would freeze the whole window).
#include "shared/gui/animate_control.h"

#include "shared/easing_utils.h"

namespace {
// About one frame of a 100 Hz display.
constexpr int FrameInterval = 10;
} // namespace

TControlAnimation::TControlAnimation(QWidget *Control, int FromValue, int ToValue, int Kind,
                                     int Axis, int Property, int Duration)
    : QObject(Control), FControl(Control), FFromValue(FromValue), FToValue(ToValue), FKind(Kind),
      FAxis(Axis), FProperty(Property), FDuration(Duration) {
  const int current = DimensionOf(Control, Axis, Property);
  const bool beyond = FromValue <= ToValue ? current >= ToValue : current <= ToValue;
  if (beyond)
    std::swap(FFromValue, FToValue);
  FTimer.setTimerType(Qt::PreciseTimer);
  FTimer.setInterval(FrameInterval);
  connect(&FTimer, &QTimer::timeout, this, &TControlAnimation::Step);
  FClock.start();
  // The first frame comes from the event loop too, so a caller can connect
  // to finished() before anything happens.
  QTimer::singleShot(0, this, &TControlAnimation::Step);
  FTimer.start();
}

int TControlAnimation::DimensionOf(const QWidget *Control, int Axis, int Property) {
  if (Axis == 0)
    return Property == 0 ? Control->width() : Control->x();
  return Property == 0 ? Control->height() : Control->y();
}

void TControlAnimation::SetDimension(QWidget *Control, int Axis, int Property, int Value) {
  // A widget whose width or height is fixed (one that a layout places)
  // keeps it fixed, or the layout would take the new size back.
  if (Axis == 0) {
    if (Property == 0 && Control->minimumWidth() == Control->maximumWidth())
      Control->setFixedWidth(Value);
    else if (Property == 0)
      Control->resize(Value, Control->height());
    else
      Control->move(Value, Control->y());
  } else {
    if (Property == 0 && Control->minimumHeight() == Control->maximumHeight())
      Control->setFixedHeight(Value);
    else if (Property == 0)
      Control->resize(Control->width(), Value);
    else
      Control->move(Control->x(), Value);
  }
}

void TControlAnimation::Step() {
  if (!FTimer.isActive())
    return;
  if (FControl.isNull()) {
    Finish();
    return;
  }
  const qint64 elapsed = FClock.elapsed();
  if (elapsed > FDuration) {
    Finish();
    return;
  }
  const int value = TEasingUtils::Ease(FKind, static_cast<int>(elapsed), FFromValue,
                                       FToValue - FFromValue, FDuration);
  SetDimension(FControl, FAxis, FProperty, value);
  FControl->repaint();
  if (QWidget *parent = FControl->parentWidget())
    parent->update();
}

void TControlAnimation::Finish() {
  FTimer.stop();
  if (!FControl.isNull()) {
    SetDimension(FControl, FAxis, FProperty, FToValue);
    FControl->update();
    if (QWidget *parent = FControl->parentWidget())
      parent->update();
  }
  emit finished();
  deleteLater();
}

TControlAnimation *AnimateControl(QWidget *Control, int FromValue, int ToValue, int Kind, int Axis,
                                  int Property, int Duration, std::function<void()> OnFinished) {
  if (Control == nullptr)
    return nullptr;
  auto *animation =
      new TControlAnimation(Control, FromValue, ToValue, Kind, Axis, Property, Duration);
  if (OnFinished)
    QObject::connect(animation, &TControlAnimation::finished, animation, std::move(OnFinished));
  return animation;
}
