// Answers the next message dialogue from inside its modal loop. The answers
// wait in order; each message dialogue that is shown (or is open already
// when the answer is given) takes the first, the moment its modal loop
// runs. Nothing outlives the answerer, so an answer whose dialogue never
// came cannot answer a later test's dialogue; a dialogue the answer leaves
// open is closed, so a failing check never hangs.
#pragma once

#include "support/modal_windows.h"
#include "ui/message_dialogue.h"

#include <QApplication>
#include <QObject>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

class TDialogueAnswerer {
public:
  // Answer is called with the dialogue on screen (at most once). A test
  // whose code never opens the dialogue sees Seen unchanged.
  void Next(std::function<void(TFormMessageDialogTemplate &)> Answer) {
    FAnswers.push_back(std::move(Answer));
    if (FWindows) {
      FWindows->OfferOpenWindow();
      return;
    }
    FWindows = std::make_unique<testsupport::TModalWindows>([this](QWidget &Window) {
      auto *form = qobject_cast<TFormMessageDialogTemplate *>(&Window);
      if (!form || FAnswers.empty())
        return false;
      const std::function<void(TFormMessageDialogTemplate &)> answer = std::move(FAnswers.front());
      FAnswers.pop_front();
      ++Seen;
      answer(*form);
      if (form->isVisible())
        form->done(-2);
      return true;
    });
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
  std::deque<std::function<void(TFormMessageDialogTemplate &)>> FAnswers;
  std::unique_ptr<testsupport::TModalWindows> FWindows;
  QObject FContext;
};
