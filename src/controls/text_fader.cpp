// The fade's arithmetic lives in TTextFaderCore; the widget only turns its
// answers into timer intervals and paints two texts with complementary
// opacity.
#include "controls/text_fader.h"

#include "controls/control_accessibility.h"

#include <QEnterEvent>
#include <QPainter>

// Walks by index because an escape uses up two characters of the line. The typed text a\tb, four
// characters, comes out as three: a, a tab, b. A line break is written as "\r\n", which DrawText
// reduces to "\n" before painting.
QString ExpandFaderEscapes(const QString &Line) {
  QString result;
  result.reserve(Line.size());
  for (int i = 0; i < Line.size(); ++i) {
    const QChar c = Line.at(i);
    if (c != u'\\') {
      result += c;
      continue;
    }
    // Step onto the character after the backslash. A backslash at the very end has no partner and
    // is dropped.
    ++i;
    if (i >= Line.size())
      break;
    const QChar escaped = Line.at(i);
    if (escaped == u'\\')
      result += u'\\';
    else if (escaped == u'n')
      result += QStringLiteral("\r\n");
    else if (escaped == u't')
      result += u'\t';
  }
  return result;
}

void TTextFaderCore::SetActive(bool Value) {
  // An unchanged value returns early, so starting a running fader again keeps its repeat count and
  // its current fade.
  if (Value == FActive)
    return;
  FActive = Value;
  // 100 means that no fade is under way: Tick takes it as the cue to fetch the next line, and a
  // fade stopped halfway jumps to its new text.
  FFadeProgress = 100;
  FTimerOn = Value;
  if (Value) {
    FRepeatedCount = 0;
    FInterval = StartInterval;
  }
}

void TTextFaderCore::SetLines(const QStringList &Lines) {
  FLines = Lines;
  // Passing the old index through the clamp fits it to the new list: index 4 becomes 1 with two
  // lines, and -1 becomes 0 once there are lines.
  SetLineIndex(FLineIndex);
}

void TTextFaderCore::SetLineIndex(int Value) {
  // The upper bound is applied last, so an empty list gives -1 rather than 0.
  const int clamped = qMin(qMax(Value, 0), int(FLines.size()) - 1);
  if (clamped != FLineIndex && FFadeProgress == 100)
    FInterval = FLineDelay;
  FLineIndex = clamped;
}

// FInterval holds the delay of the phase that is running. A new fade delay reaches it at once only
// in mid-fade; otherwise Tick takes it over when the next fade starts.
void TTextFaderCore::SetFadeDelay(int Value) {
  if (Value != FFadeDelay && FFadeProgress < 100)
    FInterval = Value;
  FFadeDelay = Value;
}

// The counterpart of SetFadeDelay for the pause between two lines, which is the phase at progress
// 100.
void TTextFaderCore::SetLineDelay(int Value) {
  if (Value != FLineDelay && FFadeProgress == 100)
    FInterval = Value;
  FLineDelay = Value;
}

QString TTextFaderCore::NextLine(bool &Stopped) {
  // An empty list also comes this way, as its index of -1 makes 0 == -1 + 1 true; FLines.at is
  // thus not reached without lines.
  if (int(FLines.size()) == FLineIndex + 1) {
    ++FRepeatedCount;
    // A repeat count of 0 runs without end. When the last round is over the index stays on the
    // last line, so its text is returned once more and remains visible.
    if (FRepeatCount != 0 && FRepeatedCount >= FRepeatCount) {
      SetActive(false);
      Stopped = true;
    } else {
      // Clamped, so a fader without lines stays at -1 and shows nothing.
      FLineIndex = FLines.isEmpty() ? -1 : 0;
    }
  } else {
    ++FLineIndex;
  }
  return FLineIndex < 0 ? QString() : ExpandFaderEscapes(FLines.at(FLineIndex));
}

// With the default step of 8 a fade takes 13 ticks: the first fetches the line and goes from 0 to
// 8, the twelfth reaches 96 and the thirteenth is cut to 100, where the line delay replaces the
// fade delay.
TTextFaderCore::TTickResult TTextFaderCore::Tick() {
  TTickResult result;
  if (FFadeProgress == 100) {
    FOldText = FCurText;
    FCurText = NextLine(result.Stopped);
    // NextLine may just have stopped the fader. Progress then stays at 100, and the tick reports
    // the line as completed without fading it.
    if (FActive) {
      FFadeProgress = 0;
      FInterval = FFadeDelay;
    }
  }
  FFadeProgress = qMin(100, FFadeProgress + FFadeStep);
  if (FFadeProgress == 100) {
    FInterval = FLineDelay;
    result.Completed = true;
  }
  return result;
}

TTextFader::TTextFader(QWidget *Parent) : QWidget(Parent) {
  resize(200, 16);
  connect(&FTimer, &QTimer::timeout, this, &TTextFader::Tick);
}

void TTextFader::SyncTimer() {
  if (!FCore.TimerOn()) {
    FTimer.stop();
    return;
  }
  // Setting the interval of a running QTimer restarts its countdown, so it is set only when it
  // differs.
  if (FTimer.interval() != FCore.Interval())
    FTimer.setInterval(FCore.Interval());
  if (!FTimer.isActive())
    FTimer.start();
}

void TTextFader::SetActive(bool Active) {
  const bool wasActive = FCore.Active();
  FCore.SetActive(Active);
  SyncTimer();
  // Stopping in mid-fade changes what is visible, and no further tick will come to repaint it.
  if (wasActive && !Active)
    update();
}

void TTextFader::ClearLines() {
  SetLines({});
}

void TTextFader::AddLine(const QString &Line) {
  SetLines(FCore.Lines() + QStringList{Line});
}

void TTextFader::SetLines(const QStringList &Lines) {
  FCore.SetLines(Lines);
  SyncTimer();
}

void TTextFader::SetFadeDelay(int Value) {
  FCore.SetFadeDelay(Value);
  SyncTimer();
}

void TTextFader::SetLineDelay(int Value) {
  FCore.SetLineDelay(Value);
  SyncTimer();
}

void TTextFader::SetTransparent(bool Value) {
  if (Value == FTransparent)
    return;
  FTransparent = Value;
  // An opaque fader paints every pixel itself, so Qt need not paint the
  // parent beneath it first.
  setAttribute(Qt::WA_OpaquePaintEvent, !Value);
  update();
}

void TTextFader::SetBackground(const QPixmap &Picture) {
  FBackground = Picture;
  update();
}

void TTextFader::SetBackgroundMode(TBackgroundMode Value) {
  if (Value == FBackgroundMode)
    return;
  FBackgroundMode = Value;
  update();
}

QColor TTextFader::FontColor() const {
  return palette().color(foregroundRole());
}

void TTextFader::SetFontColor(const QColor &Colour) {
  QPalette pal = palette();
  pal.setColor(foregroundRole(), Colour);
  setPalette(pal);
}

void TTextFader::Tick() {
  const TTextFaderCore::TTickResult result = FCore.Tick();
  // The timer is brought in line before Complete is emitted, so a slot already finds the new
  // interval or the stopped timer.
  SyncTimer();
  update();
  if (result.Completed) {
    NotifyAccessible(this, QAccessible::NameChanged);
    emit Complete();
  }
}

void TTextFader::DrawText(QPainter &Painter, const QString &Text) {
  QString shown = Text;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  int flags = Qt::TextExpandTabs;
  if (FAlignment == taRightJustify)
    flags |= Qt::AlignRight;
  else if (FAlignment == taCenter)
    flags |= Qt::AlignHCenter;
  else
    flags |= Qt::AlignLeft;
  if (WordWrap())
    flags |= Qt::TextWordWrap;
  // Measured first because the text is centred vertically by hand. A text 20 high in a fader 16
  // high starts at -2 and so overlaps equally above and below.
  const QRect measured = Painter.boundingRect(QRect(0, 0, width(), 0), flags, shown);
  const QRect box(0, (height() - measured.height()) / 2, width(), measured.height());
  Painter.drawText(box, flags | Qt::TextDontClip, shown);
}

void TTextFader::DrawBackground(QPainter &Painter) {
  // The fill comes first since a centred or partly transparent picture leaves pixels open, and an
  // opaque fader has promised Qt to paint them all.
  Painter.fillRect(rect(), palette().color(QPalette::Window));
  if (FBackground.isNull())
    return;
  switch (FBackgroundMode) {
  case bmTiled:
    Painter.drawTiledPixmap(rect(), FBackground);
    break;
  case bmStretched:
    Painter.drawPixmap(rect(), FBackground);
    break;
  case bmCentered:
    // A picture larger than the fader gets a negative offset: 240 wide on 200 starts at -20 and
    // loses 20 on either side.
    Painter.drawPixmap((width() - FBackground.width()) / 2, (height() - FBackground.height()) / 2,
                       FBackground);
    break;
  case bmNone:
    break;
  }
}

void TTextFader::paintEvent(QPaintEvent *) {
  if (FDrawing)
    return;
  FDrawing = true;
  QPainter painter(this);
  // A transparent fader paints nothing behind its text: Qt composes the
  // parent's pixels beneath it.
  if (!FTransparent)
    DrawBackground(painter);
  painter.setFont(font());
  painter.setPen(FontColor());
  const int progress = FCore.FadeProgress();
  if (progress >= 100) {
    DrawText(painter, FCore.CurText());
  } else {
    // At progress 8 the old text is drawn with opacity 0.92 and the new one with 0.08.
    painter.setOpacity((100 - progress) / 100.0);
    DrawText(painter, FCore.OldText());
    painter.setOpacity(progress / 100.0);
    DrawText(painter, FCore.CurText());
  }
  FDrawing = false;
}

void TTextFader::enterEvent(QEnterEvent *Event) {
  QWidget::enterEvent(Event);
  emit MouseEntered();
}

void TTextFader::leaveEvent(QEvent *Event) {
  QWidget::leaveEvent(Event);
  emit MouseLeft();
}
