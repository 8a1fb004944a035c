// The new-drive offer beside a run's question that waits for its answer:
// the question blocks nothing (the program asked it by itself), so the
// offer does not wait for it, but it comes up without taking the focus
// from it, and a key meant for the question still answers the question.
#include "app/gui/new_drive_window.h"
#include "shared/hook_record.h"
#include "store/option_records.h"
#include "support/window_waits.h"
#include "ui/message_dialogue.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

TEST(NewDriveFocus, TheOfferLeavesTheFocusWithARunsWaitingQuestion) {
  const TRestoreScope<TGeneralOptions> saved(GeneralOptions);
  GeneralOptions.FIgnoreNewDrives = true;
  GeneralOptions.FLanguage = TLanguageList::EN;
  // The offer lies above the main window, as the program places it.
  QWidget main;
  main.show();
  int answered = -1;
  TFormMessageDialogTemplate *question = OpenMessageDialogue(
      "Do you really want to run the following profile?", mtConfirmation, mbYesNo, mbYes,
      MessageNotShownDefault, 0, true, TMessageDialogueManner::Unasked,
      [&answered](int Result, bool) { answered = Result; });
  ASSERT_NE(question, nullptr);
  question->activateWindow();
  ASSERT_TRUE(testsupport::WaitForActive(*question));

  TFormNewDriveInfo offer;
  offer.MainWindow = [&main] { return &main; };
  offer.Offer("/media/stick", "STICK");
  ASSERT_TRUE(offer.isVisible());
  ASSERT_TRUE(testsupport::WaitForExposed(offer));
  EXPECT_TRUE(offer.testAttribute(Qt::WA_ShowWithoutActivating));
  // What the window system reads when the window is mapped (the window
  // manager then leaves the activation where it is): the native window,
  // made before the show to lie above the main window, carries it too.
  ASSERT_NE(offer.windowHandle(), nullptr);
  EXPECT_TRUE(offer.windowHandle()->property("_q_showWithoutActivating").toBool());
  EXPECT_EQ(question->windowHandle()->property("_q_showWithoutActivating").toBool(), true)
      << "the question is shown so";
  EXPECT_TRUE(offer.CountdownRunning());
  const bool kept = QApplication::activeWindow() == question && QApplication::focusWidget();
  EXPECT_TRUE(kept) << "the question lost the focus";
  if (kept) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(answered, mrYes);
    EXPECT_TRUE(offer.isVisible()) << "the key answered the offer";
  } else {
    WithdrawMessageDialogue(question);
  }
  offer.close();
}
