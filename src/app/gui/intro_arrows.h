// The small window of the animated tour: an arrow and an orange band of text
// that point at a control of another window. The arrow moves back and forth
// on a timer (one still tick, then 10, 8, 6, 4, 2 pixels one way and the
// same back), and the window follows its target window when that moves.
// Which control each step of a tour points at is the tour's business; this
// is only its window and its motion.
#pragma once

#include "shared/diff_enums_types.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>

class QLabel;

enum class TAnimationDirection { adLeftToRight, adRightToLeft };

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

  // Points at (Left, Top) of Target's client area with Hint; the arrow of
  // Direction moves until StopAnimation.
  void StartAnimation(QWidget *Target, QPoint Point, const QString &Hint,
                      TAnimationDirection Direction);
  void StopAnimation();
  // The arrow's current offset from its design position (tests).
  int ArrowOffset() const { return FOffset; }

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

  QLabel *FImage1 = nullptr;
  QLabel *FImage2 = nullptr;
  QLabel *FLabel1 = nullptr;
  QPointer<QWidget> FTarget;
  QPoint FPoint;
  QLabel *FArrow = nullptr;
  TArrowMotion FMotion;
  QTimer FTimer;
  int FOffset = 0;
  int FDefaultHeight = ClientHeight;
  int FDefaultPos[2] = {80, 56};
};
