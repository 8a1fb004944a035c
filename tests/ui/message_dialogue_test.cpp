// The message dialogue as a real modal window offscreen: its not-shown
// answers, buttons, Enter and Escape, the check boxes and the caller's show state,
// the countdown (ticked by hand), the minimise-to-tray button, Ctrl+C, one
// dialogue at a time and none while closing.
#include "language/message_dialogs.h"
#include "language/text_records.h"
#include "shared/hook_record.h"
#include "shared/main_flags.h"
#include "shared/startup_state.h"
#include "store/option_records.h"
#include "support/dialogue_test_support.h"
#include "support/focus_frame.h"
#include "support/test_scopes.h"
#include "support/text_contrast.h"
#include "support/window_waits.h"
#include "ui/message_dialogue.h"
#include "ui/themes.h"

#include <QCheckBox>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

class MessageDialogueTest : public ::testing::Test {
protected:
  void SetUp() override {
    StartUpState().Silent = false;
    StartUpState().ReadOnlyMode = false;
    // The countdown is off by default here; a test that needs it sets this option and the number
    // of seconds itself before it opens a dialogue.
    ProgramOptions.FMsgBoxShowCountdown = false;
    // The tests move the count with CountdownTick, so the seconds they expect do not depend on how
    // fast they run.
    MessageDialogueHooks().ManualTicks = true;
  }
  void TearDown() override {
    // One test switches to language 0 with its German captions, while the others compare English
    // ones, so each test ends by selecting 1.
    SwitchTextLanguage(1);
    // Checked here so that a dialogue left open fails the test that left it, not a later one that
    // would then get not-shown answers.
    EXPECT_TRUE(DialogsAllowed);
    EXPECT_EQ(CurrentMessageDialogue(), nullptr);
  }
  // Lists object names in the order of Buttons(). They stay the same when the caption differs: the
  // button named Close reads "Minimise to system tray".
  static QStringList Names(const TFormMessageDialogTemplate &Form) {
    QStringList names;
    for (const QPushButton *button : Form.Buttons())
      names << button->objectName();
    return names;
  }
  // Delivers the key press straight to Target and returns after it has been handled, so a check on
  // the next line already sees the effect. No release is sent.
  static void Press(QWidget *Target, int Key, Qt::KeyboardModifiers Mods = Qt::NoModifier) {
    QKeyEvent event(QEvent::KeyPress, Key, Mods);
    QApplication::sendEvent(Target, &event);
  }

  TDialogueAnswerer answer_;
  // Members are built before SetUp runs and destroyed after TearDown, so these scopes enclose
  // every change that SetUp and the test body make to the globals.
  const TRestoreScope<TStartUpState> savedState_{StartUpState()};
  const TRestoreScope<TProgramOptions> savedOptions_{ProgramOptions};
  const testsupport::TFlagScope<TRunFlag> exiting_{ProgramExiting, false};
  const TRestoreScope<TMessageDialogueHooks> hooks_{MessageDialogueHooks(),
                                                    TMessageDialogueHooks()};
};

// With show false the answer is worked out from the arguments: IfNotShown names the button, or
// MessageNotShownDefault hands the choice to the default button. A button outside the offered set
// gives -1, without falling back: mbAbort with default Yes is -1, not mrYes.
TEST_F(MessageDialogueTest, ADialogueThatIsNotShownAnswersAtOnce) {
  const struct {
    TMsgDlgBtn Default;
    int IfNotShown;
    int Result;
  } cases[] = {{mbNo, MessageNotShownDefault, mrNo}, {mbNo, mbYes, mrYes},
               {mbOK, MessageNotShownDefault, -1},   {mbCancel, MessageNotShownDefault, mrCancel},
               {mbYes, mbCancel, mrCancel},          {mbYes, mbAbort, -1}};
  answer_.NoneExpected();
  for (const auto &c : cases) {
    bool show = false;
    EXPECT_EQ(ShowMessageDialogue("text", mtConfirmation, mbYesNo | MsgDlgButton(mbCancel),
                                  c.Default, c.IfNotShown, MessageOptionDontShowAgain, show),
              c.Result)
        << c.Default << " " << c.IfNotShown;
    // An answer nobody gave must leave the caller's state alone; the same holds for the true state
    // checked at the end.
    EXPECT_FALSE(show);
  }
  // While the program closes, even a dialogue the caller wants is not shown.
  ProgramExiting = true;
  bool show = true;
  EXPECT_EQ(
      ShowMessageDialogue("text", mtConfirmation, mbYesNo, mbNo, MessageNotShownDefault, 0, show),
      mrNo);
  // The information dialogue returns mrOk when its OK is pressed, but -1 when it is not shown, so
  // a caller can tell the two apart.
  EXPECT_EQ(ShowMessageDialogueInformation("closing"), -1);
  EXPECT_TRUE(show);
}

// The button set is a bit mask: 2051 is 2048 + 2 + 1 and gives three buttons, 0xFFF has twelve
// bits set and gives all twelve. The order on screen is fixed by the dialogue.
TEST_F(MessageDialogueTest, ButtonsComeInTheirOrderWithTheirCaptionsAndResults) {
  answer_.Next([](TFormMessageDialogTemplate &Form) {
    EXPECT_EQ(Names(Form), (QStringList{"Yes", "No", "Close"})) << "mask 2051";
    EXPECT_EQ(Form.windowTitle(), "Confirmation");
    EXPECT_EQ(Form.MessageText(), "Exit?");
    EXPECT_EQ(Form.Button(mbClose)->text(), "Minimise to system tray");
    EXPECT_EQ(Form.DefaultButton(), Form.Button(mbNo));
    EXPECT_EQ(Form.CancelButton(), Form.Button(mbNo)) << "no Cancel: No is the Escape button";
    EXPECT_FALSE(Form.DontShowAgainCheckBox()->isVisibleTo(&Form));
    Form.Button(mbYes)->click();
  });
  EXPECT_EQ(ShowMessageDialogueWithDefault("Exit?", mtConfirmation, 2051, mbNo), mrYes);

  // Every button in order with its result; Help keeps the dialogue open.
  answer_.Next([](TFormMessageDialogTemplate &Form) {
    EXPECT_EQ(Names(Form), (QStringList{"Yes", "No", "OK", "Cancel", "Abort", "Retry", "Ignore",
                                        "All", "NoToAll", "YesToAll", "Help", "Close"}));
    EXPECT_EQ(Form.Button(mbYesToAll)->text(), "Yes for all");
    // Help has no result of its own here, so the call goes on blocking until the second click
    // answers it.
    Form.Button(mbHelp)->click();
    EXPECT_TRUE(Form.isVisible());
    Form.Button(mbNoToAll)->click();
  });
  EXPECT_EQ(ShowMessageDialogueWithButtons("All", mtWarning, 0xFFF), mrNoToAll);
  // Checks inside a handler prove nothing if it never ran, so the number of dialogues seen is
  // checked as well.
  EXPECT_EQ(answer_.Seen, 2);
}

// Escape looks for Cancel first, then No, then OK. Yes, No and Cancel together give mrCancel, Yes
// and No give mrNo, and OK with Retry gives mrOk.
TEST_F(MessageDialogueTest, EscapePressesTheCancelButton) {
  const struct {
    TMsgDlgButtons Buttons;
    int Result;
  } cases[] = {{mbYesNo | MsgDlgButton(mbCancel), mrCancel},
               {mbYesNo, mrNo},
               {MsgDlgButton(mbOK) | MsgDlgButton(mbRetry), mrOk}};
  for (const auto &c : cases) {
    answer_.Next([](TFormMessageDialogTemplate &Form) { Press(&Form, Qt::Key_Escape); });
    EXPECT_EQ(ShowMessageDialogueWithButtons("Esc", mtError, c.Buttons), c.Result);
  }
  // Without any of the three, Escape does nothing.
  answer_.Next([](TFormMessageDialogTemplate &Form) {
    Press(&Form, Qt::Key_Escape);
    EXPECT_TRUE(Form.isVisible());
    // Since Escape left the dialogue open, a real answer is needed here or the Show call would not
    // return.
    Form.Button(mbRetry)->click();
  });
  EXPECT_EQ(ShowMessageDialogueWithButtons("Esc", mtError, MsgDlgButton(mbRetry)), mrRetry);
}

// Enter answers with the button that has the focus; typed anywhere else it
// answers with the default button. A focused No is never overruled by a
// default Yes.
TEST_F(MessageDialogueTest, EnterPressesTheFocusedAnswerElseTheDefault) {
  const struct {
    int Focus; // a TMsgDlgBtn, or -1 for the dialogue itself
    TMsgDlgBtn Default;
    int Result;
  } cases[] = {{-1, mbYes, mrYes},
               {-1, mbNo, mrNo},
               {mbNo, mbYes, mrNo},
               {mbCancel, mbYes, mrCancel},
               {mbYes, mbNo, mrYes}};
  for (const auto &c : cases) {
    // Capturing c by reference is sound because the handler runs inside the Show call below,
    // before the loop moves on to the next case.
    answer_.Next([&c](TFormMessageDialogTemplate &Form) {
      EXPECT_EQ(Form.DefaultButton(), Form.Button(c.Default));
      QWidget *target = &Form;
      if (c.Focus >= 0) {
        target = Form.Button(static_cast<TMsgDlgBtn>(c.Focus));
        // The button gets both the focus and the key event, as it would from a real keyboard. With
        // -1 the key goes to the form itself, which leaves the default button to answer.
        target->setFocus();
      }
      Press(target, Qt::Key_Return);
    });
    EXPECT_EQ(ShowMessageDialogueWithDefault("Enter", mtConfirmation,
                                             mbYesNo | MsgDlgButton(mbCancel), c.Default),
              c.Result)
        << "focus " << c.Focus << ", default " << c.Default;
  }
}

// The answer that has the focus shows it in a frame of its own, also when
// it is not the default button: after Tab the user sees which answer Space
// gives.
TEST_F(MessageDialogueTest, TheFocusedAnswerShowsItsFrame) {
  answer_.Next([](TFormMessageDialogTemplate &Form) {
    // Qt reports a focus widget only for an active window, so the focus checks below have to wait
    // for activation.
    ASSERT_TRUE(testsupport::WaitForActive(Form));
    QPushButton *yes = Form.Button(mbYes);
    QPushButton *no = Form.Button(mbNo);
    ASSERT_EQ(QApplication::focusWidget(), no);
    EXPECT_TRUE(testsupport::ShowsFocusFrame(*no));
    EXPECT_FALSE(testsupport::ShowsFocusFrame(*yes));
    // Yes stands before No, so Tab from No wraps round to Yes.
    QTest::keyClick(no, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), yes);
    // The default stays on No while the focus moves, so the frame on Yes can come only from the
    // focus, not from being the default button.
    EXPECT_TRUE(no->isDefault());
    EXPECT_TRUE(testsupport::ShowsFocusFrame(*yes));
    EXPECT_FALSE(testsupport::ShowsFocusFrame(*no));
    QTest::keyClick(yes, Qt::Key_Space);
  });
  EXPECT_EQ(ShowMessageDialogueWithDefault("Tab", mtConfirmation, mbYesNo, mbNo), mrYes);
}

// The caller's flag turns false only when the box is ticked and the answer is neither No nor
// Cancel. Yes with a tick gives false, Yes without one keeps true, and No or Cancel keeps true
// even with a tick.
TEST_F(MessageDialogueTest, TheShowStateChangesOnlyOnAnAnswerThatIsNotNoOrCancel) {
  const struct {
    TMsgDlgBtn Pressed;
    bool Tick;
    bool ShowAfter;
  } cases[] = {
      {mbYes, true, false}, {mbYes, false, true}, {mbNo, true, true}, {mbCancel, true, true}};
  for (const auto &c : cases) {
    answer_.Next([&c](TFormMessageDialogTemplate &Form) {
      QCheckBox *box = Form.DontShowAgainCheckBox();
      EXPECT_TRUE(box->isVisible());
      EXPECT_TRUE(box->isEnabled());
      EXPECT_FALSE(box->isChecked());
      EXPECT_EQ(box->text(), "Do not show this message again");
      EXPECT_FALSE(Form.SilentModeCheckBox()->isVisible());
      box->setChecked(c.Tick);
      Form.Button(c.Pressed)->click();
    });
    bool show = true;
    ShowMessageDialogue("?", mtConfirmation, mbYesNo | MsgDlgButton(mbCancel), mbNo,
                        MessageNotShownDefault, MessageOptionDontShowAgain, show);
    EXPECT_EQ(show, c.ShowAfter) << c.Pressed << " " << c.Tick;
  }
  // Without the option the box is absent and the state stays.
  answer_.Next([](TFormMessageDialogTemplate &Form) {
    EXPECT_FALSE(Form.DontShowAgainCheckBox()->isVisible());
    Form.Button(mbOK)->click();
  });
  bool show = true;
  ShowMessageDialogue("?", mtInformation, mbOKOnly, mbOK, 6, 0, show);
  EXPECT_TRUE(show);
  // A read-only settings folder cannot keep the state: the box is disabled.
  StartUpState().ReadOnlyMode = true;
  answer_.Next([](TFormMessageDialogTemplate &Form) {
    EXPECT_FALSE(Form.DontShowAgainCheckBox()->isEnabled());
    Form.Button(mbOK)->click();
  });
  ShowMessageDialogue("?", mtInformation, mbOKOnly, mbOK, 6, MessageOptionDontShowAgain, show);
}

TEST_F(MessageDialogueTest, TheSilentModeBoxSwitchesSilentModeOn) {
  int switched = 0;
  // The hook only counts, so the test sees the request to switch without the program's silent mode
  // being changed.
  MessageDialogueHooks().SwitchToSilentMode = [&] { ++switched; };
  // Both rounds tick the box, first with No and then with Yes. If No switched too, the count would
  // be 2 instead of 1.
  for (const TMsgDlgBtn pressed : {mbNo, mbYes}) {
    answer_.Next([pressed](TFormMessageDialogTemplate &Form) {
      EXPECT_TRUE(Form.SilentModeCheckBox()->isVisible());
      EXPECT_EQ(Form.SilentModeCheckBox()->text(), "Activate Silent Mode");
      Form.SilentModeCheckBox()->setChecked(true);
      Form.Button(pressed)->click();
    });
    ShowMessageDialogueWithOptions("?", mtConfirmation, mbYesNo, mbNo, 6,
                                   MessageOptionSilentMode | MessageOptionDontShowAgain);
  }
  EXPECT_EQ(switched, 1) << "only the Yes answer switches";
  // Already silent: the box is not offered.
  StartUpState().Silent = true;
  answer_.Next([](TFormMessageDialogTemplate &Form) {
    EXPECT_FALSE(Form.SilentModeCheckBox()->isVisible());
    EXPECT_TRUE(Form.DontShowAgainCheckBox()->isVisible());
    Form.Button(mbYes)->click();
  });
  ShowMessageDialogueWithOptions("?", mtConfirmation, mbYesNo, mbNo, 6,
                                 MessageOptionSilentMode | MessageOptionDontShowAgain);
  // This answer was Yes as well, but with the box hidden and unticked the count has to stay at 1.
  EXPECT_EQ(switched, 1);
}

// Starting from 3, the first tick leaves 2, the second leaves 1 with the dialogue still open, and
// the third presses the default No, so the call returns mrNo. The press happens inside
// CountdownTick, which is why the form is already hidden on the next line.
TEST_F(MessageDialogueTest, TheCountdownPressesTheDefaultButton) {
  ProgramOptions.FMsgBoxShowCountdown = true;
  ProgramOptions.FMsgBoxCountdown = 3;
  answer_.Next([](TFormMessageDialogTemplate &Form) {
    EXPECT_TRUE(Form.CountdownLabel()->isVisible());
    EXPECT_EQ(Form.CountdownLabel()->text(), "Dialogue closes in 3 seconds");
    Form.CountdownTick();
    EXPECT_EQ(Form.CountdownLabel()->text(), "Dialogue closes in 2 seconds");
    Form.CountdownTick();
    EXPECT_TRUE(Form.isVisible());
    Form.CountdownTick();
    EXPECT_FALSE(Form.isVisible()) << "closed after the third second";
  });
  EXPECT_EQ(ShowMessageDialogueWithDefault("count", mtConfirmation, mbYesNo, mbNo), mrNo);

  // A default button the set lacks: the countdown ends as cancelled.
  ProgramOptions.FMsgBoxCountdown = 1;
  answer_.Next([](TFormMessageDialogTemplate &Form) {
    EXPECT_EQ(Form.DefaultButton(), nullptr);
    Form.CountdownTick();
  });
  // The set holds only Yes and No, so there is no default button to press; the result is mrCancel
  // although no Cancel button is offered.
  EXPECT_EQ(ShowMessageDialogueWithDefault("count", mtConfirmation, mbYesNo, mbCancel), mrCancel);

  // A stored negative count means 30 seconds.
  ProgramOptions.FMsgBoxCountdown = -5;
  answer_.Next([](TFormMessageDialogTemplate &Form) {
    EXPECT_EQ(Form.RemainingSeconds(), 30);
    Form.Button(mbOK)->click();
  });
  ShowMessageDialogueInformation("thirty");
}

TEST_F(MessageDialogueTest, EveryTextReadsOnItsPanelInBothThemes) {
  ProgramOptions.FMsgBoxShowCountdown = true;
  ProgramOptions.FMsgBoxCountdown = 30;
  for (const bool dark : {true, false}) {
    SCOPED_TRACE(dark ? "dark" : "light");
    // The theme is applied before the dialogue is created, and both rounds run in one test, so the
    // second also covers the change from dark to light.
    ASSERT_TRUE(ApplyStoredTheme(dark, true));
    answer_.Next([](TFormMessageDialogTemplate &Form) {
      // The question, the box against showing it again and the countdown,
      // each sampled as drawn on its panel.
      QWidget *texts[] = {Form.findChild<QLabel *>("Message"),
                          Form.findChild<QCheckBox *>("DontShowAgainCheckBox"),
                          Form.CountdownLabel()};
      for (QWidget *text : texts) {
        ASSERT_NE(text, nullptr);
        ASSERT_TRUE(text->isVisible()) << text->objectName().toStdString();
        // A check box is sampled beside its box, where its text is.
        QRect area;
        if (auto *box = qobject_cast<QCheckBox *>(text)) {
          QStyleOptionButton option;
          // The style needs the box's own rectangle, state and font to tell where the contents lie
          // beside the indicator, so they are copied from the widget first.
          option.initFrom(box);
          option.text = box->text();
          area = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
        }
        const testsupport::TSampledColours sampled = testsupport::SampleTextColours(text, area);
        EXPECT_GE(sampled.Contrast, ReadableContrast)
            << text->objectName().toStdString() << ": " << sampled.Text.name().toStdString()
            << " on " << sampled.Background.name().toStdString();
      }
      Form.Button(mbNo)->click();
    });
    bool show = true;
    ShowMessageDialogue("Do you really want to close this window?", mtConfirmation, mbYesNo, mbNo,
                        MessageNotShownDefault, MessageOptionDontShowAgain, show);
    // The dark round runs first, so the count is 1 after it and 2 after the light one. A dialogue
    // that was not shown would leave its contrast unchecked.
    EXPECT_EQ(answer_.Seen, dark ? 1 : 2);
  }
}

TEST_F(MessageDialogueTest, TheMouseStopsTheCountdownOnlyAfterTheFirstSecond) {
  ProgramOptions.FMsgBoxShowCountdown = true;
  ProgramOptions.FMsgBoxCountdown = 3;
  answer_.Next([](TFormMessageDialogTemplate &Form) {
    auto move = [&] {
      // The move is sent to the Yes button and not to the form, so the dialogue has to notice the
      // mouse over its child widgets too.
      QMouseEvent event(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton,
                        Qt::NoModifier);
      QApplication::sendEvent(Form.Button(mbYes), &event);
    };
    move();
    EXPECT_TRUE(Form.CountdownRunning()) << "before the first tick the mouse changes nothing";
    Form.CountdownTick();
    move();
    EXPECT_FALSE(Form.CountdownRunning());
    EXPECT_FALSE(Form.CountdownLabel()->isVisible());
    // Two seconds were left when the mouse stopped the count. Five more ticks would have run it
    // out and pressed No if it were still counting.
    for (int i = 0; i < 5; ++i)
      Form.CountdownTick();
    EXPECT_TRUE(Form.isVisible());
    Form.Button(mbYes)->click();
  });
  EXPECT_EQ(ShowMessageDialogueWithDefault("mouse", mtConfirmation, mbYesNo, mbNo), mrYes);
}

// The mouse that hides the countdown line is on its way to a button: the
// line keeps its place, so the buttons stay under the pointer and the click
// where Yes was presses Yes (with and without the check box beside the line).
TEST_F(MessageDialogueTest, HidingTheCountdownLeavesTheButtonsWhereTheyAre) {
  ProgramOptions.FMsgBoxShowCountdown = true;
  ProgramOptions.FMsgBoxCountdown = 10;
  for (const int options : {0, int(MessageOptionDontShowAgain)}) {
    SCOPED_TRACE(options);
    answer_.Next([](TFormMessageDialogTemplate &Form) {
      QPushButton *yes = Form.Button(mbYes);
      ASSERT_TRUE(testsupport::WaitForExposed(Form));
      // The mouse cannot stop the countdown before the first tick, so one has to pass before the
      // move below.
      Form.CountdownTick();
      // The point is taken while the countdown line is still visible and used again after it is
      // hidden, so a layout that closed the gap would show as a different position.
      const QPoint target = yes->mapTo(&Form, yes->rect().center());
      QTest::mouseMove(Form.windowHandle(), target);
      QCoreApplication::processEvents();
      EXPECT_FALSE(Form.CountdownRunning());
      EXPECT_FALSE(Form.CountdownLabel()->isVisible());
      EXPECT_EQ(yes->mapTo(&Form, yes->rect().center()), target);
      // The click goes to the window at the old point and not to the button object, so it reaches
      // whatever lies there now. As the default is No, mrYes proves that Yes was still under the
      // pointer.
      QTest::mouseClick(Form.windowHandle(), Qt::LeftButton, {}, target);
    });
    EXPECT_EQ(ShowMessageDialogueWithOptions("Move the old backups to the bin?", mtConfirmation,
                                             mbYesNo, mbNo, MessageNotShownDefault, options),
              mrYes);
  }
}

TEST_F(MessageDialogueTest, TheMinimiseButtonHidesTheMainWindowAndIsOffWhileInTheTray) {
  bool inTray = false;
  int hidden = 0;
  // Both hooks refer to locals of this test, so they may be called only while it runs. The
  // dialogue asks the first one for the tray state, which lets the test change inTray between two
  // dialogues.
  MessageDialogueHooks().MainWindowHiddenInTray = [&] { return inTray; };
  MessageDialogueHooks().HideMainWindowToTray = [&] { ++hidden; };
  answer_.Next([](TFormMessageDialogTemplate &Form) {
    EXPECT_TRUE(Form.Button(mbClose)->isEnabled());
    Form.DontShowAgainCheckBox()->setChecked(true);
    Form.Button(mbClose)->click();
  });
  bool show = true;
  EXPECT_EQ(
      ShowMessageDialogue("tray", mtConfirmation, 2051, mbNo, 6, MessageOptionDontShowAgain, show),
      mrClose);
  EXPECT_EQ(hidden, 1);
  // Close counts as an answer that is neither No nor Cancel, so the ticked box takes effect here
  // as well.
  EXPECT_FALSE(show);

  inTray = true;
  answer_.Next([](TFormMessageDialogTemplate &Form) {
    EXPECT_FALSE(Form.Button(mbClose)->isEnabled());
    Form.Button(mbNo)->click();
  });
  ShowMessageDialogueWithDefault("tray", mtConfirmation, 2051, mbNo);
  EXPECT_EQ(hidden, 1);
}

TEST_F(MessageDialogueTest, CtrlCCopiesCaptionMessageAndButtons) {
  // Emptied first, so that the check after Ctrl+Shift+C cannot see text from elsewhere.
  QApplication::clipboard()->clear();
  answer_.Next([](TFormMessageDialogTemplate &Form) {
    Press(&Form, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty()) << "Ctrl alone as modifier";
    Press(&Form, Qt::Key_C, Qt::ControlModifier);
    Form.Button(mbCancel)->click();
  });
  ShowMessageDialogueWithButtons("Line one\r\nLine two", mtWarning,
                                 MsgDlgButton(mbYes) | MsgDlgButton(mbCancel));
  // The copy has four lines of 27 dashes around caption, message and buttons. Each button caption
  // is followed by three spaces, the last one too, and each line ends with a carriage return and
  // line feed.
  const QString line(27, '-');
  EXPECT_EQ(QApplication::clipboard()->text(), line + "\r\nWarning\r\n" + line +
                                                   "\r\nLine one\r\nLine two\r\n" + line +
                                                   "\r\nYes   Cancel   \r\n" + line + "\r\n");
}

TEST_F(MessageDialogueTest, OneDialogueAtATime) {
  answer_.Next([](TFormMessageDialogTemplate &Form) {
    EXPECT_FALSE(DialogsAllowed);
    EXPECT_TRUE(MessageDialogueShown);
    EXPECT_EQ(CurrentMessageDialogue(), &Form);
    bool show = true;
    // The nested call would block if it opened a window. It takes the not-shown path instead and
    // returns mrNo while the first dialogue stays the active modal one.
    EXPECT_EQ(ShowMessageDialogue("second", mtConfirmation, mbYesNo, mbNo, 6, 0, show), mrNo)
        << "answered at once";
    EXPECT_EQ(QApplication::activeModalWidget(), &Form);
    // The program's "close the dialogue" closes it as cancelled.
    EXPECT_TRUE(CloseCurrentMessageDialogue());
  });
  // Closing from the program gives mrCancel even though nobody pressed a button. With no dialogue
  // open, CloseCurrentMessageDialogue returns false.
  EXPECT_EQ(ShowMessageDialogueInformation("first"), mrCancel);
  EXPECT_FALSE(MessageDialogueShown);
  EXPECT_FALSE(CloseCurrentMessageDialogue());
}

// A question the program asks by itself comes up while another dialogue is
// open, instead of taking the not-shown answer: beside it, without its
// focus, clickable though that one is modal, answering when it is answered.
TEST_F(MessageDialogueTest, AnUnaskedDialogueShowsBesideTheOpenOneAndAnswersLater) {
  // The value -1 stands for no answer yet; it is checked once more after the dialogue has opened,
  // to show that opening alone does not call back.
  int answered = -1;
  bool show = true;
  answer_.Next([&](TFormMessageDialogTemplate &Open) {
    // The first dialogue must really be active before the second opens, or the later check that it
    // kept the focus would mean nothing.
    ASSERT_TRUE(testsupport::WaitForActive(Open));
    TFormMessageDialogTemplate *unasked = OpenMessageDialogue(
        "later", mtConfirmation, mbYesNo, mbYes, MessageNotShownDefault, MessageOptionDontShowAgain,
        true, TMessageDialogueManner::Unasked, [&](int Result, bool Show) {
          answered = Result;
          show = Show;
        });
    ASSERT_NE(unasked, nullptr);
    ASSERT_TRUE(testsupport::WaitForExposed(*unasked));
    EXPECT_EQ(QApplication::activeWindow(), &Open) << "the open dialogue keeps the focus";
    EXPECT_EQ(answered, -1);
    unasked->DontShowAgainCheckBox()->setChecked(true);
    // Through its window, as the mouse clicks: a window the modal one
    // blocked would not take it.
    QPushButton *yes = unasked->Button(mbYes);
    QWindow *window = unasked->windowHandle();
    // The button's centre is in the button's own coordinates while the click needs the window's,
    // so it is mapped through global ones.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      window->mapFromGlobal(yes->mapToGlobal(yes->rect().center())));
    EXPECT_EQ(answered, mrYes);
    EXPECT_TRUE(MessageDialogueShown) << "the first is still on screen";
    Open.Button(mbOK)->click();
  });
  EXPECT_EQ(ShowMessageDialogueInformation("first"), mrOk);
  EXPECT_EQ(answered, mrYes);
  EXPECT_FALSE(show);
  // The flag covers both dialogues: it stayed true after the unasked one was answered and falls
  // only when the first has closed too.
  EXPECT_FALSE(MessageDialogueShown);
}

TEST_F(MessageDialogueTest, CaptionsAndButtonsFollowTheLanguage) {
  // The language is switched before the dialogue is created, so this covers captions read at
  // creation, not a change while it is open.
  ASSERT_TRUE(SwitchTextLanguage(0));
  answer_.Next([](TFormMessageDialogTemplate &Form) {
    EXPECT_EQ(Form.windowTitle(), QString::fromUtf8("Bestätigung"));
    EXPECT_EQ(Form.Button(mbYes)->text(), "Ja");
    EXPECT_EQ(Form.Button(mbNo)->text(), "Nein");
    EXPECT_EQ(Form.Button(mbClose)->text(), MessageDialogsButtons()->MinimiseToTray);
    Form.Button(mbYes)->click();
  });
  ShowMessageDialogueWithButtons("?", mtConfirmation, 2051);
}

} // namespace
