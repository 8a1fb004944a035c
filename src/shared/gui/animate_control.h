// Animates one dimension of a widget (width, height, left or top) along an
// easing curve. The animation runs from the event loop, so the window stays
// responsive; callers that need to know when it is over use the finished
// signal or the callback.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

class TControlAnimation : public QObject {
  Q_OBJECT
public:
  // Axis 0 with Property 0 is the width, Axis 0 with Property 1 the left
  // edge, Axis 1 with Property 0 the height, Axis 1 with Property 1 the top.
  TControlAnimation(QWidget *Control, int FromValue, int ToValue, int Kind, int Axis, int Property,
                    int Duration);

  int FromValue() const { return FFromValue; }
  int ToValue() const { return FToValue; }
  // The current value of the animated dimension of a widget.
  static int DimensionOf(const QWidget *Control, int Axis, int Property);
  static void SetDimension(QWidget *Control, int Axis, int Property, int Value);

signals:
  // Emitted once, after the dimension was set to its final value.
  void finished();

private:
  void Step();
  void Finish();

  QPointer<QWidget> FControl;
  int FFromValue;
  int FToValue;
  int FKind;
  int FAxis;
  int FProperty;
  int FDuration;
  QElapsedTimer FClock;
  QTimer FTimer;
};

// Starts the animation and returns at once. When the widget's dimension is
// already at or beyond ToValue (in the direction of the animation), FromValue
// and ToValue are swapped, so a second call animates back. The animation
// object is a child of the widget and deletes itself when it has finished;
// OnFinished, when given, runs right after the final value is set.
TControlAnimation *AnimateControl(QWidget *Control, int FromValue, int ToValue, int Kind, int Axis,
                                  int Property, int Duration,
                                  std::function<void()> OnFinished = {});
