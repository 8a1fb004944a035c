// A line of text that cross-fades from one text of its list to the next,
// driven by a timer on the event loop (never a loop of its own), over
// whatever lies behind it or, when not transparent, over its own colour and
// a background picture. The profile editor shows short status messages
// with it.
#pragma once

#include "controls/alignment.h"
#include "shared/text_fader_utils.h"

#include <QPixmap>
#include <QStringList>
#include <QTimer>
#include <QWidget>

// "\n" a line break, "\t" a tab, "\\" a backslash; a backslash before any
// other character vanishes together with that character.
QString ExpandFaderEscapes(const QString &Line);

// The fader's states and timer steps without painting: what the widget's
// timer runs, and what tests drive tick by tick.
class TTextFaderCore {
public:
  struct TTickResult {
    bool Completed = false;
    bool Stopped = false;
  };

  bool Active() const { return FActive; }
  // Starting resets the repeat count and asks for a first tick after 5 ms.
  void SetActive(bool Value);
  const QStringList &Lines() const { return FLines; }
  void SetLines(const QStringList &Lines);
  int LineIndex() const { return FLineIndex; }
  // Clamped to the lines: -1 without lines.
  void SetLineIndex(int Value);
  int FadeDelay() const { return FFadeDelay; }
  void SetFadeDelay(int Value);
  int FadeStep() const { return FFadeStep; }
  void SetFadeStep(int Value) { FFadeStep = qBound(1, Value, 100); }
  int LineDelay() const { return FLineDelay; }
  void SetLineDelay(int Value);
  int RepeatCount() const { return FRepeatCount; }
  void SetRepeatCount(int Value) { FRepeatCount = qMax(0, Value); }

  // One step of the timer.
  TTickResult Tick();

  int FadeProgress() const { return FFadeProgress; }
  QString CurText() const { return FCurText; }
  QString OldText() const { return FOldText; }
  bool TimerOn() const { return FTimerOn; }
  int Interval() const { return FInterval; }

  static constexpr int StartInterval = 5;

private:
  // Tests read how many rounds the lines went through (test_seams.h).
  friend struct TTextFaderSeams;

  QString NextLine(bool &Stopped);

  bool FActive = false;
  QStringList FLines;
  int FLineIndex = -1;
  int FFadeDelay = 2;
  int FFadeStep = 8;
  int FLineDelay = 5;
  int FRepeatCount = 0;
  int FFadeProgress = 100;
  QString FCurText;
  QString FOldText;
  int FRepeatedCount = 0;
  bool FTimerOn = false;
  int FInterval = StartInterval;
};

// How the background picture of a fader that is not transparent is drawn:
// not at all, repeated from the top-left corner, stretched over the fader,
// or once in its middle.
enum TBackgroundMode { bmNone, bmTiled, bmStretched, bmCentered };

class TTextFader : public QWidget, public ITextFader {
  Q_OBJECT
public:
  explicit TTextFader(QWidget *Parent = nullptr);

  bool Active() const { return FCore.Active(); }
  void SetActive(bool Active) override;
  void ClearLines() override;
  void AddLine(const QString &Line) override;
  void Update() override { update(); }

  QStringList Lines() const { return FCore.Lines(); }
  void SetLines(const QStringList &Lines);
  int LineIndex() const { return FCore.LineIndex(); }
  int FadeDelay() const { return FCore.FadeDelay(); }
  void SetFadeDelay(int Value);
  int FadeStep() const { return FCore.FadeStep(); }
  int LineDelay() const { return FCore.LineDelay(); }
  void SetLineDelay(int Value);
  int RepeatCount() const { return FCore.RepeatCount(); }
  void SetRepeatCount(int Value) { FCore.SetRepeatCount(Value); }

  TAlignment Alignment() const { return FAlignment; }
  bool WordWrap() const { return FWordWrap; }
  // Transparent (the default) shows the parent behind the text; otherwise
  // the fader fills itself with its window colour and draws its picture.
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool Value);
  QPixmap Background() const { return FBackground; }
  void SetBackground(const QPixmap &Picture);
  TBackgroundMode BackgroundMode() const { return FBackgroundMode; }
  void SetBackgroundMode(TBackgroundMode Value);

  QColor FontColor() const;
  void SetFontColor(const QColor &Colour);

  // The texts as they are drawn now: the fading line and the one it
  // replaces, with the share of the new one in percent.
  QString CurText() const { return FCore.CurText(); }
  int FadeProgress() const { return FCore.FadeProgress(); }
  bool TimerActive() const { return FTimer.isActive(); }
  int TimerInterval() const { return FTimer.interval(); }

  QSize sizeHint() const override { return QSize(200, 16); }

public slots:
  // One step of the fade; the timer calls it.
  void Tick();

signals:
  // A line has become completely visible.
  void Complete();
  void MouseEntered();
  void MouseLeft();

protected:
  void paintEvent(QPaintEvent *Event) override;
  void enterEvent(QEnterEvent *Event) override;
  void leaveEvent(QEvent *Event) override;

private:
  void SyncTimer();
  void DrawText(QPainter &Painter, const QString &Text);
  void DrawBackground(QPainter &Painter);

  TTextFaderCore FCore;
  QTimer FTimer;
  bool FDrawing = false;
  TAlignment FAlignment = taLeftJustify;
  bool FWordWrap = false;
  bool FTransparent = true;
  QPixmap FBackground;
  TBackgroundMode FBackgroundMode = bmTiled;
};
