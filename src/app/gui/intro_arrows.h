// The small window of the animated tour: an arrow and an orange band of text
// that point at a control of another window. It stands beside the control,
// never over it (many desktops have no compositor, and a see-through window
// would be an opaque box there), as a tool window of the control's window,
// so dialogues and menus opened later cover it. The arrow moves back and
// forth on a timer (one still tick, then 10, 8, 6, 4, 2 pixels one way and
// the same back), and the window follows its control when that moves.
// Which control each step of a tour points at is the tour's business; this
// is only its window and its motion.
#pragma once

#include "shared/diff_enums_types.h"

#include <QList>
#include <QPointer>
#include <QRect>
#include <QRegion>
#include <QTimer>
#include <QWidget>

#include <algorithm>

class QLabel;

// The side the arrow comes from: left of the control pointing right, right
// of it pointing left (the sides a tour's step asks for), below it pointing
// up, above it pointing down.
enum class TAnimationDirection { adLeftToRight, adRightToLeft, adBottomToTop, adTopToBottom };

// Where the arrow window goes (global coordinates) for a control at Control
// on a screen whose free area is Available: beside the control on
// Direction's side (left of it for adLeftToRight, the arrow pointing right;
// right of it for adRightToLeft), its arrow level with the control's middle;
// on the other side when that one leaves the screen, and below the control
// (pointing up) or else above it (pointing down) when neither side has
// room, its arrow under or over the control's middle; Window is the size
// beside the control, one below or above it is taller by the arrow's swing.
// It never covers the control while the screen has room beside, below or
// above it. Of these places the first that covers none of Neighbours (the
// controls around it) is taken, else the one that covers the least of them.
struct TIntroArrowPlacement {
  QRect Window;
  TAnimationDirection Direction = TAnimationDirection::adLeftToRight;
};
TIntroArrowPlacement IntroArrowPlacement(const QRect &Control, const QSize &Window,
                                         TAnimationDirection Direction, const QRect &Available,
                                         const QList<QRect> &Neighbours = {});

// The arrow's motion: the step index walks 6 (still), 5 .. 0 (moving left by
// 10 .. 2), then back up to 5 (moving right by 10 .. 2), and so on.
struct TArrowMotion {
  int StepIndex = 6;
  bool MovingBack = false;
  // The horizontal move of the next tick (negative: left), and the state
  // after it.
  int Tick();
};

class TFormIntroArrows : public QWidget {
  Q_OBJECT
public:
  static constexpr int ClientWidth = 176;
  static constexpr int ClientHeight = 70;
  static constexpr int TickMs = 100;

  explicit TFormIntroArrows(QWidget *Parent = nullptr);

  int iArrowPadding = 0;
  bool bAnimating = false;
  bool bActiveFormMoved = false;
  TIntro_Steps iCurrentIntroID = isNone;
  int iCurrentStep = 0;

  int getNextStep() { return ++iCurrentStep; }
  int getPreviousStep() {
    iCurrentStep = std::max(0, iCurrentStep - 1);
    return iCurrentStep;
  }

  // Points at Area of Control (in Control's coordinates; its whole rectangle
  // when empty) with Hint from Direction's side; the arrow moves until
  // StopAnimation.
  void StartAnimation(QWidget *Control, const QString &Hint, TAnimationDirection Direction,
                      const QRect &Area = QRect());
  void StopAnimation();
  // The pointed area in global coordinates.
  QRect TargetRect() const;
  // The arrow's tip at its resting place, in global coordinates (tests).
  QPoint TipAtRest() const;
  TAnimationDirection ShownDirection() const { return FShownDirection; }

signals:
  // The window, its band or its text was clicked.
  void Clicked();

protected:
  void showEvent(QShowEvent *Event) override;
  void closeEvent(QCloseEvent *Event) override;
  void mouseReleaseEvent(QMouseEvent *Event) override;
  bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
  void TickAnimation();
  void Reposition(bool Force);
  QList<QRect> NeighbourRects() const;
  // The arrow of Direction at its resting place, the others hidden, and the
  // band and the window's height laid out for it.
  void ShowArrow(TAnimationDirection Direction);
  // The window's size beside the control.
  QSize SideSize() const;
  // Only the arrow's drawn pixels and the band are the window.
  void UpdateMask();

  // The arrows of the four directions (Image1 to Image4) and their drawn
  // pixels.
  QLabel *FImages[4] = {};
  QRegion FShapes[4];
  // Where a vertical arrow stands across the window: under or over the
  // control's middle.
  int FArrowX = 0;
  int FBandHeight = 23;
  QWidget *FBand = nullptr;
  QLabel *FLabel1 = nullptr;
  QPointer<QWidget> FControl;
  QRect FArea;
  QRect FPlacedFor;
  TAnimationDirection FDirection = TAnimationDirection::adLeftToRight;
  // The side shown: the other one when the screen had no room.
  TAnimationDirection FShownDirection = TAnimationDirection::adLeftToRight;
  QLabel *FArrow = nullptr;
  TArrowMotion FMotion;
  QTimer FTimer;
  int FOffset = 0;
  int FDefaultHeight = ClientHeight;
};
