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
  Bar.setRange(0, 100);
  Bar.setValue(0);
  Bar.setToolTip(QString());
  Bar.repaint();
}
