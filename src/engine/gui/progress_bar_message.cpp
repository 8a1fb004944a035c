// The bar messages on a progress bar.
#include "engine/gui/progress_bar_message.h"

#include "engine/progress_handler.h"
#include "engine/progress_texts.h"

#include <QProgressBar>

void ApplyProgressBarMessage(QProgressBar &Bar, int Percent, int Code) {
  Bar.setValue(Percent);
  switch (static_cast<TProgressMessage>(Code)) {
  case TProgressMessage::pmBarValue:
    Bar.setToolTip(TProgressTexts::BarHint(Percent));
    break;
  case TProgressMessage::pmBarMarquee:
    Bar.setRange(0, 0);
    break;
  case TProgressMessage::pmBarNormal:
    Bar.setRange(0, 100);
    break;
  default:
    break;
  }
}

void ResetProgressBar(QProgressBar &Bar) {
  SetProgressBarState(Bar, TProgressBarState::Normal);
  Bar.setRange(0, 100);
  Bar.setValue(0);
  Bar.setToolTip(QString());
  Bar.repaint();
}

namespace {
const char *const StateProperty = "progressBarState";
} // namespace

void SetProgressBarState(QProgressBar &Bar, TProgressBarState State) {
  if (ProgressBarState(Bar) == State)
    return;
  Bar.setProperty(StateProperty, static_cast<int>(State));
  // The chunk takes the highlight colour: the theme's own for a running bar
  // (an empty palette inherits it, also after a change of theme), amber
  // while paused and red after a stop or an error.
  if (State == TProgressBarState::Normal) {
    Bar.setPalette(QPalette());
    return;
  }
  QPalette palette = Bar.palette();
  palette.setColor(QPalette::Highlight, State == TProgressBarState::Paused
                                            ? QColor(0xE6, 0xA2, 0x00)
                                            : QColor(0xD0, 0x32, 0x32));
  Bar.setPalette(palette);
}

TProgressBarState ProgressBarState(const QProgressBar &Bar) {
  return static_cast<TProgressBarState>(Bar.property(StateProperty).toInt());
}
