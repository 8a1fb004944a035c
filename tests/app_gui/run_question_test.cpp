// The question before a scheduled run, in the main program's composition
// over a clock the test moves: a profile that asks first comes due while
// the user works in a modal window (the profile list's Delete question, the
// options). Its question comes up beside that window without taking the
// focus from it, nothing is copied before it is answered or its countdown
// has ended, No (Escape) leaves the destination as it was, Yes and the
// countdown's end run the profile, the status bar says the run waits for an
// answer, and a stop takes the question back. Yes runs the profile as the
// user saved it while the question waited; a profile binned meanwhile leaves
// the queue quietly; Cancel on the count question counts its one error.
#include "app/gui/main_window_controls.h"
#include "app/gui/profile_list_view.h"
#include "app/profile_delete.h"
#include "app/profile_groups.h"
#include "app/profile_list_rules.h"
#include "app/profile_watch.h"
#include "app/run_queue.h"
#include "editor/profile_settings_wizard.h"
#include "main_program_fixture.h"
#include "options/options_form.h"
#include "shared/clock.h"
#include "shared/startup_state.h"
#include "store/option_records.h"
#include "store/profile_file.h"
#include "store/profile_list.h"
#include "support/ini_sections.h"
#include "support/modal_windows.h"
#include "support/program_state.h"
#include "support/test_scopes.h"
#include "support/trash_home.h"
#include "support/wait_for.h"
#include "support/window_waits.h"
#include "ui/message_dialogue.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <QWindow>

#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {

const QString kQuestion = QStringLiteral("Do you really want to run the following profile?");

class RunQuestionTest : public TMainProgramFixture {
protected:
  void SetUp() override {
    TMainProgramFixture::SetUp();
    WriteSource("a.txt");
    AddProfile(QStringLiteral("[Ask]\r\nguid={0A1B2C3D-4E5F-6071-8293-A4B5C6D7E811}\r\n") +
               AsksEveryMinute("src", "dst"));
    AddProfile("[Other]\r\nguid={0A1B2C3D-4E5F-6071-8293-A4B5C6D7E812}\r\n");
  }

  // Every minute, asking first, without a preview: after Yes it copies.
  QString AsksEveryMinute(const QString &Source, const QString &Destination) const {
    return QStringLiteral("sourcedir=%1\r\ndestinationdir=%2\r\ncopymode=_SimpleCopy\r\n"
                          "intervalmode=imEveryMinutes\r\ninterval=1\r\n"
                          "askmebeforerunning=1\r\nshowpreview=0\r\n")
        .arg(Path(Source), Path(Destination));
  }
  bool Copied(const QString &Name) const { return QFile::exists(Path("dst/" + Name)); }

  // The window, its services and the profiles as the program starts them.
  void Start() {
    StartProgram();
    ASSERT_EQ(window_->Watches().Count(), ProfileList().Count());
    window_->show();
    ASSERT_TRUE(testsupport::WaitForExposed(*window_));
  }
  // The profile's next minute comes, and the watches see it (a step before
  // lets the watch see the end of the run before, which sets the next time).
  void ComeDue() {
    window_->Watches().Step();
    now_ = now_.addSecs(120);
    window_->Watches().Step();
  }
  // The run's question (naming Name, when given), once it is on screen and
  // painted.
  static TFormMessageDialogTemplate *ShownQuestion(const QString &Name = QString()) {
    return Shown(kQuestion, Name);
  }
  // The message dialogue whose text starts with Start and ends with End,
  // once it is on screen and painted.
  static TFormMessageDialogTemplate *Shown(const QString &Start, const QString &End = QString()) {
    TFormMessageDialogTemplate *found = nullptr;
    testsupport::WaitUntil([&found, &Start, &End] {
      for (QWidget *top : QApplication::topLevelWidgets()) {
        auto *form = qobject_cast<TFormMessageDialogTemplate *>(top);
        if (form && form->isVisible() && form->MessageText().startsWith(Start) &&
            form->MessageText().endsWith(End) && form->windowHandle() &&
            form->windowHandle()->isExposed()) {
          found = form;
          return true;
        }
      }
      return false;
    });
    return found;
  }
  static bool QuestionOpen(const QString &Start = kQuestion) {
    for (QWidget *top : QApplication::topLevelWidgets())
      if (auto *form = qobject_cast<TFormMessageDialogTemplate *>(top))
        if (form->isVisible() && form->MessageText().startsWith(Start))
          return true;
    return false;
  }
  // Opens Ask's editor; with the editor up, Ask comes due and asks, then
  // BeforeSave runs and the editor saves Destination and closes. The
  // question, which still asks (null where a step failed).
  TFormMessageDialogTemplate *
  SaveADestinationUnderTheQuestion(const QString &Destination,
                                   const std::function<void()> &BeforeSave = {}) {
    window_->Profiles().View()->SelectProfiles({ProfileList().FindProfile("Ask")});
    bool saved = false;
    TFormMessageDialogTemplate *question = nullptr;
    testsupport::TModalWindows editing([&](QWidget &Window) {
      auto *editor = qobject_cast<TFormProfileSettings *>(&Window);
      if (!editor)
        return false;
      ComeDue();
      question = ShownQuestion("Ask");
      EXPECT_NE(question, nullptr);
      EXPECT_FALSE(Copied("a.txt"));
      if (BeforeSave)
        BeforeSave();
      editor->findChild<QLineEdit *>("Edit3")->setText(Destination);
      editor->findChild<QPushButton *>("Button10")->click();
      saved = !editor->isVisible();
      if (!saved)
        editor->close();
      return true;
    });
    window_->findChild<QAction *>("Properties1")->trigger();
    editing.Stop();
    EXPECT_TRUE(saved) << "the editor saved and closed";
    EXPECT_TRUE(QuestionOpen()) << "the run still asks";
    return saved ? question : nullptr;
  }
  // Starts the program, lets Ask ask, and closes it by Close beneath the
  // question (defined below).
  void CloseUnderTheQuestion(const std::function<void(TKovraMainForm &)> &Close);
  bool WaitForQueueIdle() {
    return testsupport::WaitUntil([this] { return window_->RunQueue().QueueIdle(); });
  }
  QString StatusText() const { return window_->Controls().StatusPanel1->text(); }
  // A click as the mouse makes it: through the window, which a modal
  // window blocks when it blocks that window.
  static void Click(QWidget *Widget) {
    QWindow *window = Widget->window()->windowHandle();
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      window->mapFromGlobal(Widget->mapToGlobal(Widget->rect().center())));
  }
  // A key as the keyboard types it: into the window that has the focus.
  static void Type(Qt::Key Key) {
    QWindow *focus = QGuiApplication::focusWindow();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, Key);
  }
};

} // namespace

// The profile comes due while the profile list's Delete question is open:
// Escape there answers that question alone, and the run's question stays
// until it is answered; its No (Escape, from the tray) copies nothing.
TEST_F(RunQuestionTest, UnderTheDeleteQuestionTheRunAsksAndEscapeThereAnswersOnlyThatOne) {
  Start();
  TMainWindowProfiles &profiles = window_->Profiles();
  profiles.View()->SelectProfiles({ProfileList().FindProfile("Ask")});
  bool sawBoth = false;
  testsupport::TModalWindows deleting([&](QWidget &Window) {
    auto *remove = qobject_cast<TFormMessageDialogTemplate *>(&Window);
    if (!remove || remove->MessageText().startsWith(kQuestion))
      return false;
    EXPECT_TRUE(testsupport::WaitForActive(*remove));
    ComeDue();
    TFormMessageDialogTemplate *question = ShownQuestion();
    EXPECT_NE(question, nullptr);
    if (question) {
      sawBoth = remove->isVisible();
      EXPECT_EQ(QApplication::activeWindow(), remove) << "the open question keeps the focus";
      EXPECT_TRUE(question->testAttribute(Qt::WA_ShowWithoutActivating));
      EXPECT_FALSE(Copied("a.txt"));
      EXPECT_EQ(StatusText(), "Ask waits for your answer");
    }
    Type(Qt::Key_Escape);
    return true;
  });
  window_->findChild<QAction *>("DeleteProfile1")->trigger();
  deleting.Stop();
  EXPECT_TRUE(sawBoth);
  EXPECT_NE(ProfileList().FindProfile("Ask"), nullptr) << "Escape kept the profile";
  EXPECT_TRUE(QuestionOpen()) << "the run still asks";
  EXPECT_FALSE(Copied("a.txt"));
  EXPECT_FALSE(window_->RunQueue().QueueIdle());

  // The tray leads to the question; Escape there is its No.
  window_->ShowHideFromTray();
  TFormMessageDialogTemplate *question = ShownQuestion();
  ASSERT_NE(question, nullptr);
  ASSERT_TRUE(testsupport::WaitForActive(*question));
  Type(Qt::Key_Escape);
  EXPECT_TRUE(WaitForQueueIdle());
  EXPECT_FALSE(QuestionOpen());
  EXPECT_FALSE(Copied("a.txt")) << "No leaves the destination unchanged";
}

// The profile comes due while the options are open: the question lies
// above them and takes clicks, the options keep the focus, and nothing is
// copied before Yes; the next time the countdown's end answers Yes.
TEST_F(RunQuestionTest, UnderTheOptionsTheQuestionAnswersAndItsCountdownRunsTheProfile) {
  Start();
  MessageDialogueHooks().ManualTicks = true;
  window_->findChild<QAction *>("Options1")->trigger();
  TFormOptions *options = TFormOptions::Existing();
  ASSERT_NE(options, nullptr);
  ASSERT_TRUE(testsupport::WaitForActive(*options));

  ComeDue();
  TFormMessageDialogTemplate *question = ShownQuestion();
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(QApplication::activeWindow(), options);
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  EXPECT_TRUE(options->isAncestorOf(QApplication::focusWidget()));
  EXPECT_EQ(StatusText(), "Ask waits for your answer");
  EXPECT_FALSE(Copied("a.txt"));
  // Clicked as the mouse clicks it: the open options do not block it.
  Click(question->Button(mbYes));
  EXPECT_TRUE(WaitForQueueIdle());
  EXPECT_TRUE(Copied("a.txt"));
  EXPECT_TRUE(options->isVisible());
  EXPECT_NE(StatusText(), "Ask waits for your answer");

  // Nobody answers the next time: the countdown does, with Yes.
  ProgramOptions.FMsgBoxShowCountdown = true;
  ProgramOptions.FMsgBoxCountdown = 3;
  WriteSource("b.txt");
  ComeDue();
  question = ShownQuestion();
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(QApplication::activeWindow(), options);
  EXPECT_TRUE(question->CountdownRunning());
  question->CountdownTick();
  question->CountdownTick();
  EXPECT_TRUE(QuestionOpen());
  EXPECT_FALSE(Copied("b.txt")) << "nothing runs while the countdown goes on";
  question->CountdownTick();
  EXPECT_TRUE(WaitForQueueIdle());
  EXPECT_TRUE(Copied("b.txt"));
  EXPECT_TRUE(options->isVisible());
  options->findChild<QPushButton *>("Button2")->click();
}

// A run stopped while its question is open (the stop button, a close of
// the program) ends at once: the question goes, unanswered, and nothing is
// copied.
TEST_F(RunQuestionTest, StoppingTheRunTakesItsQuestionBack) {
  Start();
  ComeDue();
  ASSERT_NE(ShownQuestion(), nullptr);
  window_->RunQueue().profileStopCopy(false);
  EXPECT_TRUE(WaitForQueueIdle());
  EXPECT_FALSE(QuestionOpen());
  EXPECT_FALSE(Copied("a.txt"));
  EXPECT_NE(StatusText(), "Ask waits for your answer");
}

// A delete confirmed while the profile's run waits at its question (the
// Delete question was asked before the run came) leaves that profile: the
// run works on it, and its answer still reaches it.
TEST_F(RunQuestionTest, AProfileWhoseRunAsksIsNotDeletedUnderIt) {
  Start();
  ComeDue();
  TFormMessageDialogTemplate *question = ShownQuestion();
  ASSERT_NE(question, nullptr);
  TProfileData *ask = ProfileList().FindProfile("Ask");
  ASSERT_NE(ask, nullptr);
  TProfileUtilsDelete::DeleteProfiles(false, {ask, ProfileList().FindProfile("Other")}, true,
                                      false);
  EXPECT_EQ(ProfileList().FindProfile("Ask"), ask);
  EXPECT_EQ(ProfileList().FindProfile("Other"), nullptr);
  Click(question->Button(mbYes));
  EXPECT_TRUE(WaitForQueueIdle());
  EXPECT_TRUE(Copied("a.txt"));
}

// Every way to take a profile away while its run's question is open is
// refused for that profile: the Delete key on its row asks nothing, the
// menu's and tool bar's delete, the switches, the command line and a drag
// onto the recycle bin leave it in the list, active and out of the bin,
// and a selection with another profile takes only that one. The answer
// then runs the profile the user still has.
TEST_F(RunQuestionTest, AProfileWhoseRunAsksCannotBeTakenAwayUnderIt) {
  ProfileListOptions.FRecycleBinEnabled = true;
  Start();
  ComeDue();
  TFormMessageDialogTemplate *question = ShownQuestion("Ask");
  ASSERT_NE(question, nullptr);
  TMainWindowProfiles &profiles = window_->Profiles();
  TProfileData *ask = ProfileList().FindProfile("Ask");
  TProfileData *other = ProfileList().FindProfile("Other");
  ASSERT_TRUE(ask && other);
  const auto deleteKey = [&] {
    profiles.View()->setFocus();
    QTest::keyClick(profiles.View(), Qt::Key_Delete);
  };
  const struct {
    const char *Route;
    std::function<void()> Take;
  } routes[] = {
      {"the Delete key on its row", deleteKey},
      {"the Profile menu's Delete and the tool bar's bin", [&] { profiles.DeleteSelected(); }},
      {"Activate/Deactivate of the menu", [&] { profiles.ToggleActiveSelected(); }},
      {"the switch in its row", [&] { profiles.ToggleActive(ask); }},
      {"the command line's deactivation", [&] { window_->SetProfilesActive({"Ask"}, false); }},
      {"a drag onto the recycle bin's tab",
       [&] { profiles.Groups().DropProfilesOnTab(RecycleBinTab, {ask}); }},
      {"deleting for good",
       [&] { TProfileUtilsDelete::DeleteProfiles(false, {ask}, false, true); }},
  };
  for (const auto &route : routes) {
    SCOPED_TRACE(route.Route);
    profiles.View()->SelectProfiles({ask});
    testsupport::TRefusedModalWindows asked;
    route.Take();
    EXPECT_TRUE(asked.Opened.isEmpty()) << asked.Opened.join(", ").toStdString();
    EXPECT_EQ(ProfileList().FindProfile("Ask"), ask);
    EXPECT_FALSE(ask->RecycleBin());
    EXPECT_TRUE(ask->IsActive());
    EXPECT_TRUE(QuestionOpen());
    EXPECT_FALSE(Copied("a.txt"));
  }
  // With another profile: the question names that one, Yes bins it alone.
  profiles.View()->SelectProfiles({ask, other});
  QString named;
  testsupport::TWhenModal<TFormMessageDialogTemplate> binning(
      [&named](TFormMessageDialogTemplate &Remove) {
        named = Remove.MessageText();
        Remove.Button(mbYes)->click();
      });
  deleteKey();
  EXPECT_EQ(binning.Seen(), 1);
  EXPECT_TRUE(named.contains("Other")) << named.toStdString();
  EXPECT_FALSE(named.contains("Ask")) << named.toStdString();
  EXPECT_TRUE(other->RecycleBin());
  EXPECT_FALSE(ask->RecycleBin());

  Click(question->Button(mbYes));
  EXPECT_TRUE(WaitForQueueIdle());
  EXPECT_TRUE(Copied("a.txt"));
  EXPECT_EQ(ProfileList().FindProfile("Ask"), ask);
  EXPECT_FALSE(ask->RecycleBin());
  EXPECT_TRUE(ask->IsActive());
}

// The question before the preview of a run of more than 10,000 entries
// comes only where the preview would show and the program is not silent,
// and like the question before a run: beside the options the user works
// in, its countdown running, whose end goes on without the preview. No run
// waits for the options to close.
TEST_F(RunQuestionTest, TheFileCountQuestionComesOnlyBeforeAPreviewAndWaitsForNoWindow) {
  // 10,001 files the destination holds already, and one it lacks.
  ASSERT_TRUE(QFile::remove(StartUpState().SettingsFolder + "profiles.dat"));
  const QDateTime written(QDate(2024, 3, 1), QTime(8, 0), QTimeZone::utc());
  for (const QString &folder : {QStringLiteral("many"), QStringLiteral("many-dst")}) {
    ASSERT_TRUE(QDir().mkpath(Path(folder)));
    for (int i = 0; i <= 10000; ++i) {
      QFile file(Path(folder + QStringLiteral("/f%1").arg(i)));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      ASSERT_TRUE(file.setFileTime(written, QFileDevice::FileModificationTime));
    }
  }
  AddProfile(QStringLiteral("[Many]\r\nguid={0A1B2C3D-4E5F-6071-8293-A4B5C6D7E814}\r\n"
                            "sourcedir=%1\r\ndestinationdir=%2\r\ncopymode=_SimpleCopy\r\n"
                            "intervalmode=imEveryMinutes\r\ninterval=1\r\n"
                            "askmebeforerunning=0\r\nshowpreview=1\r\n")
                 .arg(Path("many"), Path("many-dst")));
  Start();
  TProfileData *many = ProfileList().FindProfile("Many");
  ASSERT_NE(many, nullptr);
  MessageDialogueHooks().ManualTicks = true;
  ProgramOptions.FMsgBoxShowCountdown = true;
  ProgramOptions.FMsgBoxCountdown = 2;
  GUIOptions.MessageDialogVisibilityStates.TooManyFilesDlg = true;
  const QString warning = QStringLiteral("Warning!");
  const bool wasSilent = StartUpState().Silent;

  const struct {
    bool Preview;
    bool OptionsOpen;
    bool Silent;
  } cases[] = {{false, false, false}, {false, true, false}, {true, false, false},
               {true, true, false},   {false, false, true}, {true, false, true},
               {true, true, true},    {false, true, true}};
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << "preview " << c.Preview << ", options open " << c.OptionsOpen
                                    << ", silent " << c.Silent);
    QFile::remove(Path("many-dst/new.txt"));
    WriteSource("new.txt", "many");
    many->ShowPreview = c.Preview;
    StartUpState().Silent = c.Silent;
    TFormOptions *options = nullptr;
    if (c.OptionsOpen) {
      window_->findChild<QAction *>("Options1")->trigger();
      options = TFormOptions::Existing();
      ASSERT_NE(options, nullptr);
      ASSERT_TRUE(testsupport::WaitForActive(*options));
    }
    // No preview opens: a window shown modally other than the options is
    // written down and closed.
    QStringList modal;
    testsupport::TModalWindows others([&modal](QWidget &Window) {
      if (qobject_cast<TFormOptions *>(&Window))
        return false;
      modal << QString::fromLatin1(Window.metaObject()->className());
      Window.close();
      return true;
    });
    ComeDue();
    if (c.Preview && !c.Silent) {
      TFormMessageDialogTemplate *count = Shown(warning);
      ASSERT_NE(count, nullptr);
      EXPECT_TRUE(count->MessageText().contains("More than 10"))
          << count->MessageText().toStdString();
      EXPECT_TRUE(count->CountdownRunning());
      EXPECT_EQ(count->DefaultButton(), count->Button(mbNo));
      if (options) {
        EXPECT_EQ(QApplication::activeWindow(), options) << "the options keep the focus";
      }
      EXPECT_FALSE(QFile::exists(Path("many-dst/new.txt"))) << "nothing runs before the answer";
      count->CountdownTick();
      count->CountdownTick();
    }
    EXPECT_TRUE(WaitForQueueIdle());
    EXPECT_FALSE(QuestionOpen(warning));
    EXPECT_TRUE(QFile::exists(Path("many-dst/new.txt")));
    EXPECT_TRUE(modal.isEmpty()) << modal.join(", ").toStdString();
    if (options) {
      EXPECT_TRUE(options->isVisible()) << "the run did not wait for the options";
      options->findChild<QPushButton *>("Button2")->click();
    }
  }
  StartUpState().Silent = wasSilent;
}

// A profile comes due while the close question (File -> Exit) is open: no
// run starts beneath it, and no question of a run covers its answers,
// whether the profile asks first or not. No keeps the program and starts
// the held run at once (its question, where it asks); Yes closes the
// program without starting it.
struct TCloseQuestionCase {
  bool AsksFirst;
  bool Close;
};

class RunUnderCloseQuestionTest : public RunQuestionTest,
                                  public testing::WithParamInterface<TCloseQuestionCase> {};

TEST_P(RunUnderCloseQuestionTest, ADueRunWaitsForTheAnswer) {
  const TCloseQuestionCase c = GetParam();
  ASSERT_TRUE(QFile::remove(StartUpState().SettingsFolder + "profiles.dat"));
  AddProfile(QStringLiteral("[Due]\r\nguid={0A1B2C3D-4E5F-6071-8293-A4B5C6D7E815}\r\n") +
             AsksEveryMinute("src", "dst")
                 .replace("askmebeforerunning=1",
                          c.AsksFirst ? "askmebeforerunning=1" : "askmebeforerunning=0"));
  Start();
  ProgramOptions.FConfirmExit = true;
  bool heldUnderIt = false;
  testsupport::TModalWindows closing([&](QWidget &Window) {
    auto *close = qobject_cast<TFormMessageDialogTemplate *>(&Window);
    if (!close)
      return false;
    ComeDue();
    ComeDue();
    heldUnderIt = window_->RunQueue().QueueIdle() && !QuestionOpen() && close->isVisible();
    close->Button(c.Close ? mbYes : mbNo)->click();
    return true;
  });
  window_->findChild<QAction *>("CloseProgram")->trigger();
  closing.Stop();
  EXPECT_TRUE(heldUnderIt) << "a run started beneath the close question";
  if (c.Close) {
    EXPECT_TRUE(ProgramExiting);
    EXPECT_TRUE(window_->RunQueue().QueueIdle());
    EXPECT_FALSE(QuestionOpen());
    EXPECT_FALSE(Copied("a.txt"));
    EXPECT_FALSE(SystemLog().contains("Profile run \"Due\" started")) << "nothing started";
    return;
  }
  EXPECT_FALSE(ProgramExiting);
  if (c.AsksFirst) {
    TFormMessageDialogTemplate *question = ShownQuestion("Due");
    ASSERT_NE(question, nullptr) << "No let the run come to its question";
    EXPECT_FALSE(Copied("a.txt"));
    Click(question->Button(mbYes));
  }
  EXPECT_TRUE(testsupport::WaitUntil([this] { return Copied("a.txt"); }))
      << "No let the held run start";
  EXPECT_TRUE(WaitForQueueIdle());
}

INSTANTIATE_TEST_SUITE_P(AsksFirstAndAnswer, RunUnderCloseQuestionTest,
                         testing::Values(TCloseQuestionCase{false, false},
                                         TCloseQuestionCase{true, false},
                                         TCloseQuestionCase{false, true},
                                         TCloseQuestionCase{true, true}),
                         [](const testing::TestParamInfo<TCloseQuestionCase> &Info) {
                           return std::string(Info.param.AsksFirst ? "Asks" : "DoesNotAsk") +
                                  (Info.param.Close ? "Yes" : "No");
                         });

// A profile that joins the queue while the question of the run before it is
// open was not named there: it asks its own question before it runs.
TEST_F(RunQuestionTest, AProfileQueuedAfterTheQuestionAsksItsOwn) {
  WriteSource("c.txt", "late");
  AddProfile(QStringLiteral("[Late]\r\nguid={0A1B2C3D-4E5F-6071-8293-A4B5C6D7E813}\r\n") +
             AsksEveryMinute("late", "late-dst"));
  Start();
  ComeDue();
  TFormMessageDialogTemplate *question = ShownQuestion("Ask");
  ASSERT_NE(question, nullptr);
  EXPECT_FALSE(question->MessageText().contains("Late")) << "Late came after the question";
  Click(question->Button(mbYes));
  question = ShownQuestion("Late");
  ASSERT_NE(question, nullptr);
  EXPECT_TRUE(Copied("a.txt"));
  EXPECT_FALSE(QFile::exists(Path("late-dst/c.txt"))) << "Late waits for its own answer";
  Click(question->Button(mbNo));
  EXPECT_TRUE(WaitForQueueIdle());
  EXPECT_FALSE(QFile::exists(Path("late-dst/c.txt")));
}

namespace {

// The profile's blocks of every run log, as plain text, and the system log.
QString RunLogText() {
  QString text;
  const QString folder = StartUpState().SettingsFolder + "logs/";
  for (const QString &name : QDir(folder).entryList({"log-*.log"}, QDir::Files)) {
    QFile file(folder + name);
    if (file.open(QIODevice::ReadOnly))
      text += QString::fromUtf8(file.readAll());
  }
  text.remove(QRegularExpression("<[^>]*>"));
  text.replace("&nbsp;", " ");
  return text;
}

// The errors the last summary of a run log counts (empty: no summary).
QString LastSummaryErrors(const QString &Log) {
  static const QRegularExpression summary(": ([0-9.,]+), [^:\r\n]*: (\\d+), [^:\r\n]*: (\\d+)");
  QRegularExpressionMatch last;
  for (auto it = summary.globalMatch(Log); it.hasNext();)
    last = it.next();
  return last.captured(2);
}

} // namespace

// The user opened the profile's editor before its run came due, and saves
// a new destination while the run's question waits over the editor: Yes
// runs the profile as it was saved then. The files go to the new
// destination; the old one keeps what the user had there and gets nothing.
TEST_F(RunQuestionTest, YesRunsTheProfileAsTheEditorSavedItUnderTheQuestion) {
  WriteSource("mine.txt", "dst");
  Start();
  TFormMessageDialogTemplate *question = SaveADestinationUnderTheQuestion(Path("dst-NEW/"));
  ASSERT_NE(question, nullptr);
  QFile stored(StartUpState().SettingsFolder + "profiles.dat");
  ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
  EXPECT_TRUE(QString::fromUtf8(stored.readAll()).contains(Path("dst-NEW/")));
  EXPECT_EQ(ProfileList().FindProfile("Ask")->DestinationDirectory_RAW(), Path("dst-NEW/"));

  Click(question->Button(mbYes));
  EXPECT_TRUE(WaitForQueueIdle());
  EXPECT_TRUE(QFile::exists(Path("dst-NEW/a.txt"))) << RunLogText().toStdString();
  EXPECT_EQ(QDir(Path("dst")).entryList(QDir::Files | QDir::Hidden), QStringList{"mine.txt"});
}

// The user saves a new destination in the editor while the run's question
// waits, and another program changed the profile's source in the file
// before that save: the file holds both (merged by keys), and Yes runs the
// profile as the file holds it, copying the new source into the saved
// destination.
TEST_F(RunQuestionTest, YesRunsTheProfileAsTheFileHoldsItAfterTheEditorsMergedSave) {
  WriteSource("b.txt", "src-NEW");
  Start();
  const QString file = StartUpState().SettingsFolder + "profiles.dat";
  // Another program's save: a new file renamed over the old one.
  const auto anotherProgramsSave = [&] {
    QFile current(file);
    EXPECT_TRUE(current.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(current.readAll());
    current.close();
    text.replace(QRegularExpression("sourcedir=[^\\r\\n]*"), "sourcedir=" + Path("src-NEW/"));
    QFile staged(file + ".new");
    EXPECT_TRUE(staged.open(QIODevice::WriteOnly));
    staged.write(text.toUtf8());
    staged.close();
    EXPECT_TRUE(QFile::remove(file));
    EXPECT_TRUE(QFile::rename(staged.fileName(), file));
  };
  TFormMessageDialogTemplate *question =
      SaveADestinationUnderTheQuestion(Path("dst-NEW/"), anotherProgramsSave);
  ASSERT_NE(question, nullptr);
  const QMap<QString, testsupport::TIniKeys> merged = testsupport::IniSections(file);
  EXPECT_EQ(merged.value("Ask").value("sourcedir"), Path("src-NEW/"));
  EXPECT_EQ(merged.value("Ask").value("destinationdir"), Path("dst-NEW/"));

  Click(question->Button(mbYes));
  EXPECT_TRUE(WaitForQueueIdle());
  EXPECT_EQ(QDir(Path("dst-NEW")).entryList(QDir::Files | QDir::Hidden), QStringList{"b.txt"})
      << RunLogText().toStdString();
  EXPECT_EQ(ProfileList().FindProfile("Ask")->SourceDirectory_RAW(), Path("src-NEW/"));
}

// Another program rewrites profiles.dat in place and leaves it cut off
// inside the profile whose run asks: the run takes the profile as it was
// last whole, and the program says so, once, in the system log and the
// window's status line; the close writes the profiles it holds back.
TEST_F(RunQuestionTest, AFileCutUnderTheQuestionIsTold) {
  Start();
  ComeDue();
  TFormMessageDialogTemplate *question = ShownQuestion("Ask");
  ASSERT_NE(question, nullptr);
  const QString file = StartUpState().SettingsFolder + "profiles.dat";
  QFile current(file);
  ASSERT_TRUE(current.open(QIODevice::ReadWrite));
  QByteArray text = current.readAll();
  const qsizetype cut = text.indexOf("destinationdir=") + 8;
  ASSERT_GT(cut, 8);
  // In place: truncated and written again, up to the middle of a line.
  ASSERT_TRUE(current.resize(0));
  ASSERT_TRUE(current.seek(0));
  ASSERT_EQ(current.write(text.left(cut)), cut);
  current.close();
  // Later looks of the window at the file find the same cut file.
  window_->Profiles().FollowProfilesFile(true);
  window_->Profiles().FollowProfilesFile(true);

  Click(question->Button(mbYes));
  EXPECT_TRUE(WaitForQueueIdle());
  EXPECT_TRUE(Copied("a.txt")) << RunLogText().toStdString();
  const QString system = SystemLog();
  EXPECT_EQ(system.count("was cut by another program"), 1) << system.toStdString();
  EXPECT_TRUE(system.contains("inside the section \"Ask\"")) << system.toStdString();
  EXPECT_EQ(window_->statusBar()->currentMessage(),
            "Another program cut the profile file off inside the profile Ask; the profiles stay "
            "as they were");

  ProgramOptions.FConfirmExit = false;
  window_->findChild<QAction *>("CloseProgram")->trigger();
  ASSERT_TRUE(testsupport::WaitUntil([] { return SystemLog().contains("Kovra Rizero closed"); }));
  const QMap<QString, testsupport::TIniKeys> saved = testsupport::IniSections(file);
  EXPECT_EQ(saved.keys(), QStringList({"Ask", "Other"}));
  EXPECT_EQ(saved.value("Ask").value("destinationdir"), Path("dst/"));
}

// Another program saves profiles.dat while the run's question waits: the
// profile's destination changed, its exact copy switched to a simple copy,
// the profile removed, or renamed (the same GUID under another name). Yes
// runs the profile as the file holds it then: the files land where the file
// says, the old destination keeps the user's file; a removed profile is not
// run, leaves the list and the close does not write it back; a renamed one
// is one profile, listed once and saved once.
enum class TOtherSave { Destination, SimpleCopy, Removed, Renamed };

class AnotherProgramsSaveUnderTheQuestionTest : public RunQuestionTest,
                                                public testing::WithParamInterface<TOtherSave> {
protected:
  static QString ProfilesFile() { return StartUpState().SettingsFolder + "profiles.dat"; }
  // Another program's save: a new file renamed over the old one.
  static void SaveAsAnotherProgram(const QByteArray &Text) {
    QFile staged(ProfilesFile() + ".new");
    ASSERT_TRUE(staged.open(QIODevice::WriteOnly));
    staged.write(Text);
    staged.close();
    ASSERT_TRUE(QFile::remove(ProfilesFile()));
    ASSERT_TRUE(QFile::rename(staged.fileName(), ProfilesFile()));
  }
  QStringList Listed() {
    QStringList names;
    for (const TProfileData *p : window_->Profiles().VisibleProfiles())
      names << p->ProfileName();
    names.sort();
    return names;
  }
};

TEST_P(AnotherProgramsSaveUnderTheQuestionTest, YesRunsTheProfileAsTheFileHoldsIt) {
  const TOtherSave change = GetParam();
  const QString guid = QStringLiteral("{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E811}");
  ASSERT_TRUE(QFile::remove(ProfilesFile()));
  AddProfile("[Ask]\r\nguid=" + guid + "\r\n" +
             AsksEveryMinute("src", "dst").replace("_SimpleCopy", "_ExactCopy"));
  AddProfile("[Other]\r\nguid={0A1B2C3D-4E5F-6071-8293-A4B5C6D7E812}\r\n");
  WriteSource("mine.txt", "dst");
  Start();
  ComeDue();
  const QPointer<TFormMessageDialogTemplate> question = ShownQuestion("Ask");
  ASSERT_NE(question, nullptr);

  QFile file(ProfilesFile());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QByteArray text = file.readAll();
  file.close();
  switch (change) {
  case TOtherSave::Destination:
    text.replace("destinationdir=" + Path("dst").toUtf8() + "\r\n",
                 "destinationdir=" + Path("dst-NEW").toUtf8() + "\r\n");
    break;
  case TOtherSave::SimpleCopy:
    text.replace("copymode=_ExactCopy", "copymode=_SimpleCopy");
    break;
  case TOtherSave::Removed:
    text = text.mid(text.indexOf("[Other]"));
    break;
  case TOtherSave::Renamed:
    text.replace("[Ask]", "[Renamed]");
    break;
  }
  SaveAsAnotherProgram(text);
  // Answered at once, with no look of the window's timer in between.
  ASSERT_TRUE(question);
  question->Button(mbYes)->click();
  EXPECT_TRUE(WaitForQueueIdle());
  EXPECT_FALSE(QuestionOpen());
  const QStringList old = QDir(Path("dst")).entryList(QDir::Files | QDir::Hidden);
  switch (change) {
  case TOtherSave::Destination:
    EXPECT_TRUE(QFile::exists(Path("dst-NEW/a.txt"))) << RunLogText().toStdString();
    EXPECT_EQ(old, QStringList{"mine.txt"}) << "the old destination is left alone";
    break;
  case TOtherSave::SimpleCopy:
    EXPECT_EQ(old, QStringList({"a.txt", "mine.txt"})) << "a simple copy deletes nothing";
    break;
  case TOtherSave::Removed:
    EXPECT_EQ(old, QStringList{"mine.txt"}) << "the removed profile did not run";
    EXPECT_EQ(Listed(), QStringList{"Other"});
    break;
  case TOtherSave::Renamed:
    EXPECT_TRUE(Copied("a.txt"));
    EXPECT_EQ(Listed(), QStringList({"Other", "Renamed"}));
    break;
  }
  const QString system = SystemLog();
  EXPECT_EQ(system.count(QRegularExpression("Profile run \"[^\"]*\" finished")),
            system.count(QRegularExpression("Profile run \"[^\"]*\" started")))
      << system.toStdString();

  // The close writes the file as the other program left it, with the run.
  ProgramOptions.FConfirmExit = false;
  window_->findChild<QAction *>("CloseProgram")->trigger();
  ASSERT_TRUE(testsupport::WaitUntil([] { return SystemLog().contains("Kovra Rizero closed"); }));
  const QMap<QString, testsupport::TIniKeys> saved = testsupport::IniSections(ProfilesFile());
  QFile written(ProfilesFile());
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  const int guids = QString::fromUtf8(written.readAll()).count(guid, Qt::CaseInsensitive);
  switch (change) {
  case TOtherSave::Destination:
    EXPECT_EQ(saved.keys(), QStringList({"Ask", "Other"}));
    EXPECT_EQ(saved.value("Ask").value("destinationdir"), Path("dst-NEW/"));
    break;
  case TOtherSave::SimpleCopy:
    EXPECT_EQ(saved.value("Ask").value("copymode"), "_SimpleCopy");
    break;
  case TOtherSave::Removed:
    EXPECT_EQ(saved.keys(), QStringList{"Other"});
    EXPECT_EQ(guids, 0) << "the removed profile is not written back";
    break;
  case TOtherSave::Renamed:
    EXPECT_EQ(saved.keys(), QStringList({"Other", "Renamed"}));
    EXPECT_EQ(guids, 1);
    EXPECT_EQ(saved.value("Renamed").value("executedcount"), "1") << "its run is saved with it";
    break;
  }
}

INSTANTIATE_TEST_SUITE_P(Changes, AnotherProgramsSaveUnderTheQuestionTest,
                         testing::Values(TOtherSave::Destination, TOtherSave::SimpleCopy,
                                         TOtherSave::Removed, TOtherSave::Renamed),
                         [](const testing::TestParamInfo<TOtherSave> &Info) {
                           switch (Info.param) {
                           case TOtherSave::Destination:
                             return std::string("Destination");
                           case TOtherSave::SimpleCopy:
                             return std::string("SimpleCopy");
                           case TOtherSave::Removed:
                             return std::string("Removed");
                           case TOtherSave::Renamed:
                             break;
                           }
                           return std::string("Renamed");
                         });

// A profile queued behind one whose question is open is moved to the
// recycle bin meanwhile: it leaves the queue as a deactivated one does,
// quietly. No block of the run log names it, nothing counts an error for
// it, and the system log has no end of a run it never started.
TEST_F(RunQuestionTest, AQueuedProfileBinnedUnderAnotherOnesQuestionLeavesTheQueueQuietly) {
  ProfileListOptions.FRecycleBinEnabled = true;
  WriteSource("d.txt", "docs");
  AddProfile(QStringLiteral("[Docs2]\r\nguid={0A1B2C3D-4E5F-6071-8293-A4B5C6D7E815}\r\n"
                            "sourcedir=%1\r\ndestinationdir=%2\r\ncopymode=_SimpleCopy\r\n"
                            "intervalmode=imEveryMinutes\r\ninterval=1\r\n"
                            "askmebeforerunning=0\r\nshowpreview=0\r\n")
                 .arg(Path("docs"), Path("docs-dst")));
  Start();
  ComeDue();
  TFormMessageDialogTemplate *question = ShownQuestion("Ask");
  ASSERT_NE(question, nullptr);
  TProfileData *docs = ProfileList().FindProfile("Docs2");
  ASSERT_NE(docs, nullptr);
  ASSERT_TRUE(window_->RunQueue().profileIsQueued(docs)) << "Docs2 waits behind Ask";
  const QString guid = docs->GUID;

  window_->Profiles().View()->SelectProfiles({docs});
  testsupport::TWhenModal<TFormMessageDialogTemplate> binning(
      [](TFormMessageDialogTemplate &Remove) { Remove.Button(mbYes)->click(); });
  window_->Profiles().DeleteSelected();
  EXPECT_EQ(binning.Seen(), 1);
  EXPECT_TRUE(docs->RecycleBin());
  EXPECT_FALSE(window_->RunQueue().profileIsQueued(docs));

  Click(question->Button(mbYes));
  EXPECT_TRUE(WaitForQueueIdle());
  EXPECT_TRUE(Copied("a.txt"));
  EXPECT_FALSE(QFile::exists(Path("docs-dst/d.txt")));
  const QString log = RunLogText();
  EXPECT_FALSE(log.contains(guid)) << log.toStdString();
  EXPECT_FALSE(log.contains("Docs2")) << log.toStdString();
  EXPECT_FALSE(log.contains("can not be executed")) << log.toStdString();
  const QString system = SystemLog();
  EXPECT_EQ(system.count(QRegularExpression("Profile run \"[^\"]*\" finished")),
            system.count(QRegularExpression("Profile run \"[^\"]*\" started")))
      << system.toStdString();
  EXPECT_FALSE(system.contains(guid)) << system.toStdString();
}

// Cancel on the question before the preview of more than 10,000 entries
// ends the run with one error: its one line, and the block's summary and
// the run's end in the system log agree with it.
TEST_F(RunQuestionTest, CancelOnTheFileCountQuestionCountsOneErrorAndEndsTheRunInTheSystemLog) {
  ASSERT_TRUE(QFile::remove(StartUpState().SettingsFolder + "profiles.dat"));
  ASSERT_TRUE(QDir().mkpath(Path("many")));
  for (int i = 0; i <= 10000; ++i) {
    QFile file(Path(QStringLiteral("many/f%1").arg(i)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  AddProfile(QStringLiteral("[Many]\r\nguid={0A1B2C3D-4E5F-6071-8293-A4B5C6D7E814}\r\n"
                            "sourcedir=%1\r\ndestinationdir=%2\r\ncopymode=_SimpleCopy\r\n"
                            "intervalmode=imEveryMinutes\r\ninterval=1\r\n"
                            "askmebeforerunning=0\r\nshowpreview=1\r\n")
                 .arg(Path("many"), Path("many-dst")));
  GUIOptions.MessageDialogVisibilityStates.TooManyFilesDlg = true;
  Start();
  ComeDue();
  TFormMessageDialogTemplate *count = Shown(QStringLiteral("Warning!"));
  ASSERT_NE(count, nullptr);
  Click(count->Button(mbCancel));
  EXPECT_TRUE(WaitForQueueIdle());
  EXPECT_FALSE(QFile::exists(Path("many-dst/f0")));

  const QString log = RunLogText();
  EXPECT_EQ(log.count("[Error]"), 1) << log.toStdString();
  EXPECT_EQ(LastSummaryErrors(log), "1") << log.toStdString();
  const QString system = SystemLog();
  EXPECT_EQ(system.count("Profile run \"Many\" started"), 1) << system.toStdString();
  EXPECT_EQ(system.count("Profile run \"Many\" cancelled"), 1) << system.toStdString();
}

// The close cancels a run whose question still waits (File -> Exit's Yes,
// or "-exit" handed over): the user never confirmed the run, so it ends as
// the question's No would, without an error in its run log, and the system
// log ends it with a line of its own beside the queue's.
void RunQuestionTest::CloseUnderTheQuestion(const std::function<void(TKovraMainForm &)> &Close) {
  Start();
  ComeDue();
  ASSERT_NE(ShownQuestion("Ask"), nullptr);
  QSignalSpy closed(&*window_, &TKovraMainForm::ProgramClosed);
  Close(*window_);
  ASSERT_TRUE(closed.count() > 0 || closed.wait(testsupport::kWaitLimitMs));
  EXPECT_FALSE(Copied("a.txt"));

  const QString system = SystemLog();
  EXPECT_EQ(system.count("Profile run \"Ask\" started"), 1) << system.toStdString();
  EXPECT_EQ(system.count("Profile run \"Ask\" cancelled"), 1) << system.toStdString();
  const QString log = RunLogText();
  EXPECT_EQ(log.count("[Error]"), 0) << log.toStdString();
  EXPECT_EQ(LastSummaryErrors(log), "0") << log.toStdString();
}

TEST_F(RunQuestionTest, FileExitsYesCancelsAnUnconfirmedRunWithoutAnErrorAndEndsItInTheSystemLog) {
  CloseUnderTheQuestion([](TKovraMainForm &Window) {
    ProgramOptions.FConfirmExit = true;
    testsupport::TModalWindows closing([](QWidget &Shown) {
      auto *close = qobject_cast<TFormMessageDialogTemplate *>(&Shown);
      if (!close || close->MessageText().startsWith(kQuestion))
        return false;
      close->Button(mbYes)->click();
      return true;
    });
    Window.findChild<QAction *>("CloseProgram")->trigger();
  });
}

TEST_F(RunQuestionTest, ExitCancelsAnUnconfirmedRunWithoutAnErrorAndEndsItInTheSystemLog) {
  CloseUnderTheQuestion(
      [](TKovraMainForm &Window) { Window.ProcessCommandText(QStringLiteral("-exit")); });
}
