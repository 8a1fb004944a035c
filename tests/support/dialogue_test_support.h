// Answers the next message dialogue from inside its modal loop. The answer
// runs from zero-time timers owned by the test's context object, so a
// dialogue that never opens leaves no timer behind for a later test; a
// dialogue the answer leaves open is closed, so a failing check never hangs.
#pragma once

#include "ui/message_dialogue.h"

#include <QApplication>
#include <QObject>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

class TDialogueAnswerer {
public:
  // Answer is called with the dialogue on screen (at most once).
  // Until the dialogue is up, the answer looks again at the next round of
  // events (the code may process events before it opens the dialogue); a
  // test whose code never opens it sees Seen unchanged.
  void Next(std::function<void(TFormMessageDialogTemplate &)> Answer) {
    QTimer::singleShot(0, &FContext, [this, Answer = std::move(Answer)] { Try(Answer, 0); });
  }
  // Fails a test whose code opens a dialogue nobody expected, and closes it.
  void NoneExpected() {
    QTimer::singleShot(0, &FContext, [] {
      if (auto *form =
              qobject_cast<TFormMessageDialogTemplate *>(QApplication::activeModalWidget())) {
        ADD_FAILURE() << "unexpected dialogue: " << form->MessageText().toStdString();
        form->done(-2);
      }
    });
  }
  int Seen = 0;

private:
  void Try(const std::function<void(TFormMessageDialogTemplate &)> &Answer, int Round) {
    auto *form = qobject_cast<TFormMessageDialogTemplate *>(QApplication::activeModalWidget());
    if (!form) {
      if (Round < 100000)
        QTimer::singleShot(0, &FContext, [this, Answer, Round] { Try(Answer, Round + 1); });
      else
        ADD_FAILURE() << "no message dialogue came up";
      return;
    }
    ++Seen;
    Answer(*form);
    if (form->isVisible())
      form->done(-2);
  }

  QObject FContext;
};
