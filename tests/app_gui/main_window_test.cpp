// The main window as real widgets offscreen: its named commands, read-only
// mode, the close reasons and the close query, the tab keys, the console and
// the captions of a language.
#include "app/gui/main_services.h"
#include "app/gui/main_window.h"
#include "app/gui/main_window_controls.h"
#include "app/gui/main_window_layout.h"
#include "app/gui/main_window_profiles.h"
#include "app/gui/profile_list_view.h"
#include "app/gui/test_seams.h"
#include "app/gui/tray_icon.h"
#include "app/run_requests.h"
#include "controls/kv_edit.h"
#include "controls/kv_html_label.h"
#include "controls/kv_tabs.h"
#include "editor/quick_copy_form.h"
#include "engine/run_before_after.h"
#include "language/general_records.h"
#include "language/general_strings.h"
#include "language/gui/shortcut_text.h"
#include "language/gui/translate_form.h"
#include "language/main_window_strings.h"
#include "language/text_records.h"
#include "main_window_names.h"
#include "shared/clock.h"
#include "shared/diff_variables.h"
#include "shared/hook_record.h"
#include "shared/logs.h"
#include "shared/main_flags.h"
#include "shared/startup_state.h"
#include "shared/test_seams.h"
#include "store/option_records.h"
#include "store/profile_data.h"
#include "store/profile_list.h"
#include "support/program_state.h"
#include "support/test_scopes.h"
#include "support/user_profile.h"
#include "support/wait_for.h"
#include "support/window_waits.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>

namespace {

// The console as the edit menu opens it, once its slide has ended.
void OpenConsole(TKovraMainForm &Window) {
  QSignalSpy slid(&Window.Layout(), &TMainWindowLayout::BottomBarChanged);
  Window.findChild<QAction *>("ShowConsole1")->trigger();
  ASSERT_TRUE(slid.wait(testsupport::kWaitLimitMs));
  ASSERT_TRUE(Window.ConsoleRowShown());
}

class MainWindowTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    state_.emplace(dir_.path() + "/", dir_.path() + "/");
  }
  void TearDown() override { state_.reset(); }
  QAction *Action(TKovraMainForm &W, const char *Name) { return MainWindowNamed<QAction>(W, Name); }
  QString SystemLog() {
    QFile file(dir_.path() + "/logs/system/system.log");
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }
  QString Settings() {
    QFile file(dir_.path() + "/settings.dat");
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }

  QTemporaryDir dir_;
  std::optional<testsupport::TProgramStateScope> state_;
};

TEST_F(MainWindowTest, EveryNamedCommandExistsWithItsTag) {
  TKovraMainForm window;
  for (const char *name : {"SetSilentMode1",
                           "MinimizeToTray",
                           "RestartProgram1",
                           "CloseProgram",
                           "ShowConsole1",
                           "ReloadProfiles1",
                           "SelectAllProfiles1",
                           "PauseResumeAllProfiles1",
                           "Options1",
                           "NewProfile1",
                           "StartCopy1",
                           "CancelProfile1",
                           "Properties1",
                           "ImportProfiles1",
                           "ExportProfiles1",
                           "QuickCopy1",
                           "ToolBarPositionNone",
                           "ZoomDefault",
                           "ViewLog1",
                           "Statistic1",
                           "Website1",
                           "StartCopy3",
                           "RunAllManualProfilesInGroup1",
                           "NewProfile2",
                           "Properties2",
                           "ShowHide",
                           "Options2",
                           "SetSilentMode2",
                           "ViewLog3",
                           "About3",
                           "ExitProgram1",
                           "NewProfileGroup2",
                           "Bottom2",
                           "DeleteProfile4",
                           "RestoreProfiles1",
                           "Properties4",
                           "ToolButton2",
                           "ToolButton5",
                           "ToolButton6",
                           "NewProfile3",
                           "ViewLog2"})
    EXPECT_NE(Action(window, name), nullptr) << name;
  const struct {
    const char *Name;
    int Tag;
  } tags[] = {{"RestartWithAdminRights1", 1}, {"About2", 0},
              {"CheckForUpdates1", 1},        {"HelpOpen", 2},
              {"WindowsLogout1", 0},          {"WindowsShutdown1", 1},
              {"WindowsRestart1", 2},         {"ShowSourceDir2", 0},
              {"ShowDestinationDir2", 1},     {"CreateShortCut3", 0},
              {"CreateShortCut4", 1}};
  for (const auto &t : tags)
    EXPECT_EQ(Action(window, t.Name)->property("Tag").toInt(), t.Tag) << t.Name;
  for (const char *name : {"PopupMenu1", "PopupMenu2", "PopupMenu3", "PopupMenu4", "PopupMenu5"})
    EXPECT_NE(window.findChild<QMenu *>(QLatin1String(name)), nullptr) << name;
  for (const char *name : {"KvTabs1", "VST", "VSTProfileDetails", "ProgressBar1", "StatusBar1",
                           "Label5", "Panel4", "KvEdit1", "Edit2", "Image1", "Image12"})
    EXPECT_NE(window.findChild<QWidget *>(QLatin1String(name)), nullptr) << name;
  EXPECT_EQ(Action(window, "ZoomDefault")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));
  EXPECT_EQ(Action(window, "ShowConsole1")->shortcut(),
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  EXPECT_FALSE(Action(window, "SetSilentMode1")->isEnabled()) << "until the first paint";
}

TEST_F(MainWindowTest, QuickCopyOpensFromTheMenuAndFromDroppedFolders) {
  TKovraMainForm window;
  EXPECT_EQ(window.QuickCopyForm(), nullptr);
  Action(window, "QuickCopy1")->trigger();
  TFormQuickCopy *form = window.QuickCopyForm();
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(form->isVisible());
  EXPECT_TRUE(static_cast<bool>(form->StartRun));
  form->close();
  // Three dropped folders open nothing; two fill both edits.
  window.ShowQuickCopy({dir_.path(), dir_.path(), dir_.path()}, true);
  EXPECT_FALSE(form->isVisible());
  window.ShowQuickCopy({dir_.path() + "/a", dir_.path() + "/b"}, true);
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(form->findChild<QLineEdit *>("Edit2")->text(), dir_.path() + "/b");
  form->close();
}

TEST_F(MainWindowTest, ReadOnlyModeDisablesEveryChangingCommand) {
  for (const bool readOnly : {false, true}) {
    StartUpState().ReadOnlyMode = readOnly;
    TKovraMainForm window;
    for (const char *name :
         {"NewProfile1", "NewProfile3", "Properties4", "DeleteProfile2", "RestoreProfiles1",
          "DuplicateProfile1", "NewProfileGroup3", "RenameProfileGroup2", "DeleteProfileGroup1",
          "ImportProfiles1", "ResetErrorFlagForAll1", "DeleteLogForProfile2"})
      EXPECT_EQ(Action(window, name)->isEnabled(), !readOnly) << name;
    EXPECT_EQ(window.findChild<QWidget *>("Image1")->isEnabled(), !readOnly);
    EXPECT_TRUE(Action(window, "ExportProfiles1")->isEnabled());
  }
}

TEST_F(MainWindowTest, TheCloseBoxMinimisesWithoutATrayWhenAskedToHide) {
  ProgramOptions.FMinimizeToTrayOnClose = true;
  ProgramOptions.FConfirmExit = false;
  TKovraMainForm window;
  window.show();
  ASSERT_EQ(window.TrayIcon(), nullptr) << "the offscreen platform has no tray";
  window.close();
  EXPECT_FALSE(ProgramExiting);
  EXPECT_EQ(window.CloseReason, 0);
  EXPECT_TRUE(window.isMinimized()) << "the user keeps a window";
  EXPECT_FALSE(SystemLog().contains("closed"));
}

TEST_F(MainWindowTest, TheExitCommandClosesInOrderAndSaves) {
  ProgramOptions.FConfirmExit = false;
  TKovraMainForm window;
  window.show();
  Action(window, "ExitProgram1")->trigger();
  EXPECT_TRUE(ProgramExiting);
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(SystemLog().contains("Kovra Rizero closed"));
  EXPECT_TRUE(Settings().contains("correctshutdown=1"));
}

TEST_F(MainWindowTest, TheExitConfirmationDecides) {
  ProgramOptions.FConfirmExit = true;
  TKovraMainForm window;
  window.show();
  int asked = 0;
  window.Dialogs.ConfirmClose = [&](bool &DontShowAgain) {
    ++asked;
    if (asked == 1)
      return 1; // No
    DontShowAgain = false;
    return 0; // Yes, with do-not-show-again ticked
  };
  Action(window, "CloseProgram")->trigger();
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(ProgramExiting);
  EXPECT_EQ(window.CloseReason, 0) << "a refused close starts afresh";
  EXPECT_TRUE(ProgramOptions.FConfirmExit);
  Action(window, "CloseProgram")->trigger();
  EXPECT_EQ(asked, 2);
  EXPECT_TRUE(ProgramExiting);
  EXPECT_FALSE(ProgramOptions.FConfirmExit);
}

// A run queue that the test drives.
class FakeRunQueue : public TProfileRunQueue {
public:
  bool Running = true;
  int Stops = 0;
  bool profileStartCopy(const QStringList &, bool, bool,
                        std::shared_ptr<const TRunOptions>) override {
    return true;
  }
  bool QueueIdle() const override { return !Running; }
  bool NoProfileRunning() const override { return !Running; }
  void profileStopCopy(bool WholeQueue) override { Stops += WholeQueue ? 1 : 0; }
  void profilePauseResumeCopy() override {}
  bool CopyPaused() const override { return false; }
};

TEST_F(MainWindowTest, AnExitDuringARunCancelsTheQueueAndClosesWhenItIsIdle) {
  FakeRunQueue queue;
  {
    TKovraMainForm window;
    // In place of the window's own queue.
    TMainWindowSeams::ReplaceProfileRunQueue(window, queue);
    window.show();
    window.ProcessCommandText("-exit");
    // Never closed nested under the runner: the queue is cancelled and the
    // close waits for it.
    EXPECT_EQ(queue.Stops, 1);
    EXPECT_TRUE(ProgramExiting);
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(SystemLog().contains("closed"));

    queue.Running = false;
    QEventLoop loop;
    QObject::connect(&window, &TKovraMainForm::ProgramClosed, &loop, &QEventLoop::quit);
    // The timer only guards a hang.
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(SystemLog().contains("Kovra Rizero closed"));
  }
}

// A profile's after-programs run on a worker that must not outlive the
// program: the close ends the worker's wait for its program and waits for
// the worker before the program is closed.
TEST_F(MainWindowTest, TheCloseEndsTheAfterProgramsWorkerAndWaitsForIt) {
  const QString fifo = dir_.path() + "/hold.fifo";
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString started = dir_.path() + "/started";
  const QString script = dir_.path() + "/after.sh";
  QFile file(script);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(("#!/bin/sh\n: > '" + started + "'\nread line < '" + fifo + "'\n").toUtf8());
  file.close();
  ASSERT_TRUE(
      QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  TRunAppEntryCopy entry;
  entry.FilePath = script;
  entry.aRunAppOnType = raAfterProfile;
  entry.bWaitForCompletion = true;
  TRunAppListCopy list;
  list.ProfileName = "Daily";
  list.Entries = {entry};
  TCopyProcessUtilsRunBeforeAfter::StartAfterWorker(list, true);
  ASSERT_TRUE(testsupport::WaitForFile(started));
  ASSERT_EQ(TCopyProcessUtilsRunBeforeAfter::RunningAfterWorkers(), 1);

  TKovraMainForm window;
  window.show();
  bool workerEndedFirst = false;
  QEventLoop loop;
  QObject::connect(&window, &TKovraMainForm::ProgramClosed, &loop, [&] {
    workerEndedFirst = TCopyProcessUtilsRunBeforeAfter::RunningAfterWorkers() == 0;
    loop.quit();
  });
  // The timer only guards a hang.
  QTimer::singleShot(60000, &loop, &QEventLoop::quit);
  window.ProcessCommandText("-exit");
  if (window.isVisible())
    loop.exec();
  EXPECT_TRUE(workerEndedFirst);
  EXPECT_EQ(TCopyProcessUtilsRunBeforeAfter::RunningAfterWorkers(), 0);

  // The program itself was left to the reaper; it ends once it can read.
  QFile writer(fifo);
  ASSERT_TRUE(writer.open(QIODevice::WriteOnly));
  writer.write("go\n");
}

// A program to run after a profile waits out a delay of weeks when the user
// chooses File > Exit: the close saves and then waits, and the window stays
// up and answering, its status bar naming what the close waits for; a
// second Exit is told the same. The session's end stops the wait at once:
// the program is never started, and the system log names it.
TEST_F(MainWindowTest, FileExitWaitsForAnAfterProgramsDelayAndSaysSoUntilTheSessionEnds) {
  ProgramOptions.FConfirmExit = false;
  const QString marker = dir_.path() + "/started";
  TRunAppEntryCopy entry;
  entry.FilePath = "cmd";
  entry.ParamRaw = "/C : > '" + marker + "'";
  entry.aRunAppOnType = raAfterProfile;
  entry.iDelay = 2147483647;
  TRunAppListCopy list;
  list.ProfileName = "Daily";
  list.ProfileGUID = "{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}";
  list.Entries = {entry};
  ASSERT_TRUE(TCopyProcessUtilsRunBeforeAfter::StartAfterWorker(list, true));

  QDateTime now = QDateTime::currentDateTime();
  const testsupport::TSwitchScope<Clock::SetNowSource> clock{[&now] { return now; }};
  TKovraMainForm window;
  window.show();
  QStringList told;
  window.Dialogs.ShowCloseWaits = [&told](const QString &Text) { told << Text; };
  bool closed = false;
  QObject::connect(&window, &TKovraMainForm::ProgramClosed, &window, [&closed] { closed = true; });
  Action(window, "CloseProgram")->trigger();
  QLabel *status = window.Controls().StatusPanel1;
  ASSERT_TRUE(testsupport::WaitUntil([&] {
    return status->text().contains("closes once the program") && status->text().contains("Daily");
  })) << status->text().toStdString();
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(Settings().contains("correctshutdown=1")) << "saved before the wait";
  EXPECT_TRUE(SystemLog().contains("The close waits")) << SystemLog().toStdString();
  EXPECT_FALSE(closed);

  // Told again with the time left now, never the first one's: the clock
  // of the delay is moved on meanwhile.
  const QString first = status->text();
  now = now.addSecs(3600);
  Action(window, "CloseProgram")->trigger();
  ASSERT_EQ(told.size(), 1);
  EXPECT_EQ(told[0], status->text());
  EXPECT_NE(told[0], first);
  EXPECT_FALSE(closed);
  // The whole text shows: the status bar wraps it rather than cut it at
  // the window's edge.
  window.resize(400, window.height());
  EXPECT_TRUE(status->wordWrap());
  EXPECT_GE(status->height(), status->heightForWidth(status->width()));

  window.EndForSession();
  ASSERT_TRUE(testsupport::WaitUntil([&] { return closed; }));
  EXPECT_FALSE(QFile::exists(marker));
  EXPECT_EQ(TCopyProcessUtilsRunBeforeAfter::RunningAfterWorkers(), 0);
  EXPECT_TRUE(SystemLog().contains("was not started: the close did not wait for its delay"))
      << SystemLog().toStdString();
}

// The title and the tray hint name the modes in force; the debug-log command
// changes them at once.
TEST_F(MainWindowTest, TheTitleAndTheTrayHintNameTheModesInForce) {
  StartUpState().Portable = true;
  StartUpState().Silent = true;
  {
    TKovraMainForm window;
    EXPECT_EQ(window.windowTitle(), "Kovra Rizero (Portable mode, Silent mode)");
    EXPECT_EQ(Action(window, "SetSilentMode1")->text(), "Deactivate Silent Mode");
    window.SetDebugLog(true);
    EXPECT_EQ(window.windowTitle(), "Kovra Rizero (Portable mode, Silent mode, debug logs)");
    EXPECT_EQ(TTrayIconUtils::Hint().section('\n', 0, 0), window.windowTitle());
    window.SetDebugLog(false);
    EXPECT_EQ(window.windowTitle(), "Kovra Rizero (Portable mode, Silent mode)");
  }
  StartUpState().Portable = false;
  StartUpState().Silent = false;
  TKovraMainForm plain;
  EXPECT_EQ(plain.windowTitle(), "Kovra Rizero");
  EXPECT_EQ(Action(plain, "SetSilentMode1")->text(), "Activate Silent Mode");
}

TEST_F(MainWindowTest, ARestartInSilentModeStartsTheProgramWithTheMarkerAndSilent) {
  StartUpState().Silent = true;
  TKovraMainForm window;
  QString program;
  QStringList arguments;
  window.StartProcess = [&](const QString &P, const QStringList &A) {
    program = P;
    arguments = A;
  };
  window.programRestart(false);
  EXPECT_EQ(program, QCoreApplication::applicationFilePath());
  EXPECT_EQ(arguments, (QStringList{QString(DiffVariables::RestartMarker), "-silent"}));
}

TEST_F(MainWindowTest, TabKeysWrapOrStopAndLeaveTheConsoleAlone) {
  TKovraMainForm window;
  window.show();
  auto *tabs = window.findChild<TKvTabs *>("KvTabs1");
  // Three fixed tabs and three groups.
  ASSERT_EQ(tabs->TabCount(), 3);
  for (const char *caption : {"A", "B", "C"})
    tabs->AddTab(-1, caption);
  tabs->SetTabIndex(5);
  auto press = [&](QWidget *Target, int Key, Qt::KeyboardModifiers Mods) {
    QKeyEvent event(QEvent::KeyPress, Key, Mods);
    QApplication::sendEvent(Target, &event);
  };
  QWidget *list = window.findChild<QWidget *>("VST");
  press(list, Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(tabs->TabIndex(), 0) << "Ctrl+Tab wraps from the last to the first";
  press(list, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(tabs->TabIndex(), 5);
  press(list, Qt::Key_Right, Qt::ControlModifier);
  EXPECT_EQ(tabs->TabIndex(), 5) << "Ctrl+Right does not wrap";
  press(list, Qt::Key_2, Qt::ControlModifier);
  EXPECT_EQ(tabs->TabIndex(), 1);
  press(list, Qt::Key_9, Qt::ControlModifier);
  EXPECT_EQ(tabs->TabIndex(), 1);
  ASSERT_NO_FATAL_FAILURE(OpenConsole(window));
  QWidget *console = window.findChild<QWidget *>("KvEdit1");
  console->setFocus();
  press(console, Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(tabs->TabIndex(), 1) << "the console keeps its keys";
}

TEST_F(MainWindowTest, ConsoleProposesAcceptsAndSubmits) {
  TKovraMainForm window;
  window.show();
  ASSERT_NO_FATAL_FAILURE(OpenConsole(window));
  // The console is the program's edit with the lasting hint.
  auto *console = window.findChild<TKvEdit *>("KvEdit1");
  ASSERT_NE(console, nullptr);
  EXPECT_TRUE(console->TextHintAlwaysVisible());
  // The rest of the proposal is what the edit shows after the typed text.
  console->setText("-ru");
  QCoreApplication::processEvents();
  EXPECT_EQ(console->TextHint(), "-runprofile");
  EXPECT_EQ(console->TextHintText(), "nprofile");
  EXPECT_TRUE(console->IsTextHintVisible());
  console->setText("-");
  QCoreApplication::processEvents();
  EXPECT_TRUE(console->TextHint().isEmpty()) << "a minus sign alone proposes nothing";
  EXPECT_FALSE(console->IsTextHintVisible());
  console->setText("-debu");
  QCoreApplication::processEvents();
  EXPECT_EQ(console->TextHint(), "-debuglog");
  QKeyEvent accept(QEvent::KeyPress, Qt::Key_Right, Qt::AltModifier);
  QApplication::sendEvent(console, &accept);
  EXPECT_EQ(console->text(), "-debuglog");
  console->setText("-debuglog  enabled");
  QCoreApplication::processEvents();
  EXPECT_EQ(console->text(), "-debuglog enabled");
  // The command switches the debug logs on; they are back as they were
  // when the test ends.
  const TSlotScope<TLogsDebug::Enabled, TLogsDebug::SetEnabled> debugLogs;
  TLogsDebug::SetEnabled(false);
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(console, &enter);
  EXPECT_TRUE(console->text().isEmpty());
  EXPECT_TRUE(TLogsDebug::Enabled());
  TLogsDebug::SetEnabled(false);
  // Enter on a blank line submits nothing and keeps the line.
  console->setText("   ");
  QApplication::sendEvent(console, &enter);
  EXPECT_EQ(console->text(), "   ");
  EXPECT_FALSE(TLogsDebug::Enabled());
  // Escape slides the bar out.
  QSignalSpy slid(&window.Layout(), &TMainWindowLayout::BottomBarChanged);
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(console, &escape);
  ASSERT_TRUE(slid.wait(testsupport::kWaitLimitMs));
  EXPECT_FALSE(window.ConsoleRowShown());
}

// Each command is one action wherever it shows: the Profile menu and the
// list's pop-up show the same entries, the tool bar shows the menus'
// actions, the tray's pop-up the File, Edit, View and Help entries, and a
// name a former copy had still names the command.
TEST_F(MainWindowTest, EachCommandIsOneActionInEveryMenuAndToolBar) {
  TKovraMainForm window;
  const TMainWindowControls &c = window.Controls();
  EXPECT_EQ(c.ProfileMenu1->actions(), c.PopupMenu2->actions());
  EXPECT_TRUE(c.ProfileMenu1->actions().contains(c.ProfileGroup1->menuAction()));
  EXPECT_TRUE(c.PopupMenu4->actions().contains(c.NewProfileGroup1));
  EXPECT_TRUE(c.PopupMenu4->actions().contains(c.TabPosition1->menuAction()));
  for (QAction *shown : {c.NewProfile1, c.DeleteProfile1, c.Properties1, c.ShowPreview2,
                         c.IconSize3, c.ToolButton10, c.ViewLog1})
    EXPECT_NE(c.ToolBar1->widgetForAction(shown), nullptr) << shown->objectName().toStdString();
  // The run button drops the group runs down even when the selection
  // cannot run.
  EXPECT_EQ(c.StartCopyDropDown->menu(), c.PopupMenu1);
  EXPECT_TRUE(c.PopupMenu1->actions().contains(c.StartCopy1));
  c.StartCopy1->setEnabled(false);
  EXPECT_TRUE(c.StartCopyDropDown->isEnabled());
  for (QAction *shown :
       {c.Options1, c.SetSilentMode1, c.ViewLog1, c.Website1, c.About2, c.CloseProgram})
    EXPECT_TRUE(c.PopupMenu3->actions().contains(shown)) << shown->objectName().toStdString();
  for (auto it = MainWindowAliases().cbegin(); it != MainWindowAliases().cend(); ++it) {
    EXPECT_EQ(window.findChild<QObject *>(it.key()), nullptr)
        << it.key().toStdString() << " is no control of its own";
    EXPECT_NE(window.findChild<QObject *>(it.value()), nullptr) << it.key().toStdString();
  }
  // One command, one state: the menu entry, the tool button and the side
  // image go off and on together, and a click on either runs it once.
  for (const auto &[command, image] :
       {std::pair{c.NewProfile1, c.Image1}, std::pair{c.DeleteProfile1, c.Image2},
        std::pair{c.Properties1, c.Image3}, std::pair{c.ShowPreview2, c.Image4}}) {
    SCOPED_TRACE(command->objectName().toStdString());
    command->setEnabled(false);
    EXPECT_FALSE(c.ToolBar1->widgetForAction(command)->isEnabled());
    EXPECT_FALSE(image->isEnabled());
    command->setEnabled(true);
    EXPECT_TRUE(c.ToolBar1->widgetForAction(command)->isEnabled());
    EXPECT_TRUE(image->isEnabled());
  }
  c.ToolBarPositionNone->trigger();
  EXPECT_FALSE(c.ToolBarPositionTop->isChecked());
  EXPECT_TRUE(c.ToolBarPositionNone->isChecked());
  c.Bottom1->trigger();
  EXPECT_TRUE(c.Bottom1->isChecked());
  EXPECT_FALSE(c.Top1->isChecked());
  EXPECT_EQ(c.ListColumn->indexOf(c.KvTabs1), c.ListColumn->count() - 1)
      << "the group tabs sit below the list";
}

// Every field of the caption table is the caption of the control it names,
// a former copy's name naming the one command.
TEST_F(MainWindowTest, EveryFieldOfTheCaptionTableIsItsControlsCaption) {
  TKovraMainForm window;
  for (const int language : {0, 2, 1}) {
    SCOPED_TRACE(language);
    ASSERT_TRUE(SwitchTextLanguage(language));
    window.ApplyCaptions();
    int checked = 0;
    MainFormStrings()->VisitFields([&](const QString &Name, const QString &Text) {
      const QByteArray name = Name.toLatin1();
      if (auto *action = MainWindowNamed<QAction>(window, name.constData())) {
        EXPECT_EQ(ActionCaption(action), Text) << name.constData();
        ++checked;
      } else if (auto *menu = MainWindowNamed<QMenu>(window, name.constData())) {
        EXPECT_EQ(menu->title(), Text) << name.constData();
        ++checked;
      }
    });
    // All but the details columns, the search label and the three hints.
    EXPECT_EQ(checked, 68);
  }
}

// The run, cancel, delete, activate and restore commands follow the number
// of selected profiles, and the tool bar's run and delete buttons and their
// side images say the same.
TEST_F(MainWindowTest, MenuCaptionsFollowTheSelectionCount) {
  TKovraMainForm window;
  const TMainWindowControls &c = window.Controls();
  struct Case {
    int Count;
    const char *Run;
    const char *Delete;
    const char *Activate;
  } cases[] = {{0, "Run profile", "Delete profile", "Activate/deactivate profile"},
               {1, "Run profile", "Delete profile", "Activate/deactivate profile"},
               {2, "Run profiles", "Delete profiles", "Activate/deactivate profiles"}};
  for (const Case &t : cases) {
    SCOPED_TRACE(t.Count);
    window.SetMenuCaptions(t.Count);
    for (const char *run : {"StartCopy1", "StartCopy2", "StartCopy3"})
      EXPECT_EQ(ActionCaption(Action(window, run)), t.Run) << run;
    EXPECT_EQ(c.StartCopyDropDown->toolTip(), t.Run);
    EXPECT_EQ(c.Image8->toolTip(), t.Run);
    for (const char *remove : {"DeleteProfile1", "DeleteProfile2", "DeleteProfile4"})
      EXPECT_EQ(ActionCaption(Action(window, remove)), t.Delete) << remove;
    EXPECT_EQ(c.ToolBar1->widgetForAction(c.DeleteProfile1)->toolTip(), t.Delete);
    EXPECT_EQ(c.Image2->toolTip(), t.Delete);
    EXPECT_EQ(ActionCaption(Action(window, "ActivateDeactivateProfile2")), t.Activate);
  }
  EXPECT_EQ(ActionCaption(c.RestoreProfiles1), "Restore profiles");
  EXPECT_EQ(ActionCaption(Action(window, "CancelProfile2")), "Cancel profiles");
}

// A translation reaches the group tabs, the list's columns (the first,
// without a text, stays), the hints of the tool bar and side bar, the
// search's prompt and the show/hide entry as the tray state says.
TEST_F(MainWindowTest, ATranslationReachesTabsColumnsHintsAndTheTrayEntry) {
  TKovraMainForm window;
  const TMainWindowControls &c = window.Controls();
  QAbstractItemModel *model = window.Profiles().View()->model();
  const QVariant firstHeader = model->headerData(0, Qt::Horizontal);
  window.HiddenInTrayFlag = true;
  window.show();
  TranslateForm(int(TLanguageList::DE), &window, false);
  ASSERT_GE(c.KvTabs1->TabCount(), 3);
  EXPECT_EQ(c.KvTabs1->GetTabData(0)->TabCaption, ProfileGroupStrings()->AllProfiles);
  EXPECT_EQ(c.KvTabs1->GetTabData(2)->TabCaption, ProfileGroupStrings()->ScheduledForDeletion);
  EXPECT_EQ(model->headerData(0, Qt::Horizontal), firstHeader);
  EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), ProfileColumnStrings()->ProfileName);
  EXPECT_EQ(model->headerData(7, Qt::Horizontal).toString(), ProfileColumnStrings()->Group);
  const auto general = GeneralStrings();
  EXPECT_EQ(c.ToolBar1->widgetForAction(c.ViewLog1)->toolTip(), ActionCaption(c.ViewLog1));
  EXPECT_EQ(c.Image9->toolTip(), ActionCaption(c.ViewLog1));
  EXPECT_EQ(c.ToolBar1->widgetForAction(c.IconSize3)->toolTip(), ActionCaption(c.IconSize3));
  EXPECT_EQ(c.Image6->toolTip(), ActionCaption(c.IconSize3));
  EXPECT_EQ(c.ToolBar1->widgetForAction(c.ToolButton10)->toolTip(),
            ActionCaption(c.SelectAllProfiles1));
  EXPECT_EQ(c.ToolBar1->widgetForAction(c.NewProfile1)->toolTip(),
            MainFormStrings()->NewProfile3Hint);
  for (const auto &[action, image, hint] :
       {std::tuple{c.ToolButton2, c.Image10, general->PauseHint},
        std::tuple{c.ToolButton5, c.Image11, general->CancelHint},
        std::tuple{c.ToolButton6, c.Image12, general->CancelAllHint}}) {
    EXPECT_EQ(action->toolTip(), hint);
    EXPECT_EQ(image->toolTip(), hint);
  }
  EXPECT_EQ(c.Edit2->placeholderText(), general->FindProfile);
  EXPECT_EQ(c.ShowHide->text(), "Kovra Rizero anzeigen");
  window.HiddenInTrayFlag = false;
  TranslateForm(int(TLanguageList::EN), &window, false);
  EXPECT_EQ(c.ShowHide->text(), "Minimise Kovra Rizero to tray");
  EXPECT_EQ(c.KvTabs1->GetTabData(0)->TabCaption, ProfileGroupStrings()->AllProfiles);
}

TEST_F(MainWindowTest, CaptionsFollowTheLanguage) {
  TKovraMainForm window;
  EXPECT_EQ(window.findChild<QMenu *>("File1")->title(), "&File");
  EXPECT_EQ(Action(window, "Website1")->text(), "Kovra Rizero on the Internet");
  ASSERT_TRUE(SwitchTextLanguage(0));
  window.ApplyCaptions();
  EXPECT_EQ(window.findChild<QMenu *>("File1")->title(), "&Datei");
  EXPECT_EQ(Action(window, "About2")->text(), QString::fromUtf8("Über/Update Kovra Rizero"));
  EXPECT_EQ(Action(window, "ExitProgram1")->text(), Action(window, "CloseProgram")->text());
  EXPECT_EQ(Action(window, "Top3")->text(), "Oben");
  EXPECT_EQ(Action(window, "SetSilentMode1")->text(), Action(window, "SetSilentMode2")->text());
}

// The status bar, the next-run label and the search row's label are texts
// of the language too: a language switch changes them at once, not at the
// next change of the selection, and the label shows its words, never its
// markup.
TEST_F(MainWindowTest, ALanguageSwitchReachesTheStatusBarAndTheSearchLabelAtOnce) {
  CreateProfileLists();
  auto profile = testsupport::NewUserProfile();
  profile->SetProfileName("Docs");
  TProfileData *docs = ProfileList().Add(std::move(profile));
  TKovraMainForm window;
  TMainProgramServices services(window);
  window.Profiles().ProfileListChanged();
  window.Profiles().View()->SelectProfiles({docs});
  auto *status = window.findChild<QLabel *>("StatusPanel1");
  auto *label = window.findChild<TKvHTMLLabel *>("KvHTMLLabel1");
  ASSERT_NE(label, nullptr);
  const auto shown = [label] {
    QString words;
    for (const TLineInfo &line : label->Lines())
      for (const TWordInfo *word : line.Words)
        words += word->FText;
    return words;
  };
  TranslateForm(int(TLanguageList::EN), nullptr, false);
  EXPECT_EQ(status->text(), "1 profile selected");
  EXPECT_EQ(shown(), "Keyword:");

  TranslateForm(int(TLanguageList::DE), nullptr, false);
  const auto general = GeneralStrings();
  EXPECT_EQ(status->text(), "1 " + general->Profile + " " + general->Selected);
  EXPECT_NE(status->text(), "1 profile selected");
  EXPECT_EQ(window.findChild<QLabel *>("StatusPanel0")->text(), " 1/1 " + general->Profile);
  EXPECT_FALSE(shown().contains('<'));
  EXPECT_NE(shown(), "Keyword:");
  EXPECT_FALSE(shown().isEmpty());
  TranslateForm(int(TLanguageList::EN), nullptr, false);
  window.Profiles().View()->SelectProfiles({});
  DestroyProfileLists();
}

// The rows that tell the languages apart, the copies made after their
// sources, and the update check named as the updater names it.
TEST_F(MainWindowTest, CaptionTablesOfEveryLanguage) {
  struct Row {
    int Language;
    const char *Help, *Top, *StartMenu, *Shutdown, *Website, *CheckUpdates;
  };
  const Row rows[] = {
      {0, "&Hilfe", "Oben", "Anwendungsmenü", "Computer herunterfahren", "Kovra Rizero im Internet",
       "Nach Updates suchen"},
      {1, "&Help", "Top", "Application menu", "Shut down the computer",
       "Kovra Rizero on the Internet", "Check for updates"},
      {2, "&Aide", "Haut", "Menu des applications", "Éteindre l'ordinateur",
       "Kovra Rizero sur Internet", "Rechercher des mises à jour"},
      {3, "&Aiuto", "Top", "Menu delle applicazioni", "Spegni il computer",
       "Kovra Rizero su Internet", "Cerca aggiornamenti"},
      {4, "&Ajutor", "Sus", "Meniul de aplicații", "Oprește calculatorul",
       "Kovra Rizero pe Internet", "Caută actualizări"},
  };
  TKovraMainForm window;
  for (const Row &row : rows) {
    SCOPED_TRACE(row.Language);
    ASSERT_TRUE(SwitchTextLanguage(row.Language));
    window.ApplyCaptions();
    EXPECT_EQ(window.findChild<QMenu *>("Help1")->title(), QString::fromUtf8(row.Help));
    EXPECT_EQ(Action(window, "Top1")->text(), QString::fromUtf8(row.Top));
    EXPECT_EQ(Action(window, "Top2")->text(), QString::fromUtf8(row.Top));
    EXPECT_EQ(MainWindowNamed<QMenu>(window, "ShortCutStartMenu1")->title(),
              QString::fromUtf8(row.StartMenu));
    EXPECT_EQ(MainWindowNamed<QMenu>(window, "ShortCutStartMenu2")->title(),
              QString::fromUtf8(row.StartMenu));
    EXPECT_EQ(Action(window, "WindowsShutdown1")->text(), QString::fromUtf8(row.Shutdown));
    EXPECT_EQ(Action(window, "Website1")->text(), QString::fromUtf8(row.Website));
    EXPECT_EQ(Action(window, "Website2")->text(), QString::fromUtf8(row.Website));
    EXPECT_EQ(Action(window, "CheckForUpdates1")->text(), QString::fromUtf8(row.CheckUpdates));
    EXPECT_EQ(Action(window, "QuickCopy1")->text(), "QuickCopy");
    EXPECT_EQ(window.findChild<QMenu *>("Zoom1")->title(), "Zoom");
    const auto *details = window.findChild<QTreeWidget *>("VSTProfileDetails");
    ASSERT_TRUE(details);
    EXPECT_EQ(details->headerItem()->text(0), QString());
  }
  // Back from German, every copy reads its English source.
  ASSERT_TRUE(SwitchTextLanguage(0));
  window.ApplyCaptions();
  ASSERT_TRUE(SwitchTextLanguage(1));
  window.ApplyCaptions();
  for (const auto &[copy, source] : {std::pair{"Properties2", "Properties1"},
                                     {"Properties4", "Properties1"},
                                     {"NewProfileGroup3", "NewProfileGroup1"},
                                     {"CreateShortCut4", "CreateShortCut1"},
                                     {"About3", "About2"},
                                     {"ExitProgram1", "CloseProgram"}})
    EXPECT_EQ(Action(window, copy)->text(), Action(window, source)->text()) << copy;
  EXPECT_EQ(Action(window, "Properties2")->text(), "Profile properties");
}

TEST_F(MainWindowTest, ShortcutsShowTheTranslatedKeyNamesAndFollowTheLanguage) {
  TKovraMainForm window;
  // As the program installs the window's caption table.
  RegisterCaptionProcedure(QString(DiffVariables::MainFormClassName), [](int, QWidget *Form) {
    if (auto *main = qobject_cast<TKovraMainForm *>(Form))
      main->ApplyCaptions();
  });
  const auto shortcut = [&](const char *Name) {
    return Action(window, Name)->text().section(QLatin1Char('\t'), 1);
  };
  TranslateForm(0, &window, false);
  EXPECT_EQ(shortcut("ShowConsole1"), "Shift+STRG+C");
  EXPECT_EQ(shortcut("ZoomDefault"), "STRG+0");
  EXPECT_EQ(Action(window, "ShowConsole1")->text().section(QLatin1Char('\t'), 0, 0),
            MainFormStrings()->ShowConsole1);
  // A caption set later keeps its shortcut column.
  Action(window, "ShowConsole1")->setText(QStringLiteral("Konsole"));
  EXPECT_EQ(Action(window, "ShowConsole1")->text(), "Konsole\tShift+STRG+C");

  TranslateForm(2, &window, false);
  EXPECT_EQ(shortcut("ShowConsole1"), "Maj+Ctrl+C");
  TranslateForm(1, &window, false);
  EXPECT_EQ(shortcut("ShowConsole1"), "Shift+Ctrl+C");
  EXPECT_EQ(shortcut("ZoomSmaller"), "Ctrl+-");

  // The keys the introduction promises and the profile list's own keys,
  // beside the entries of their commands in every menu that holds them.
  const struct {
    int Language;
    const char *Options, *Find, *Run, *Delete, *Rename, *SelectAll;
  } rows[] = {{0, "F5", "STRG+F", "Enter", "Entfernen", "F2", "STRG+A"},
              {1, "F5", "Ctrl+F", "Enter", "Del", "F2", "Ctrl+A"},
              {2, "F5", "Ctrl+F", "Enter", "Del", "F2", "Ctrl+A"},
              {3, "F5", "Ctrl+F", "Inserire", "Del", "F2", "Ctrl+A"},
              {4, "F5", "Ctrl+F", "Enter", "Del", "F2", "Ctrl+A"}};
  for (const auto &row : rows) {
    SCOPED_TRACE(row.Language);
    TranslateForm(row.Language, &window, false);
    for (const auto &[names, keys] :
         {std::pair{QStringList{"Options1", "Options2"}, row.Options},
          std::pair{QStringList{"FindProfile1"}, row.Find},
          std::pair{QStringList{"StartCopy1", "StartCopy2", "StartCopy3"}, row.Run},
          std::pair{QStringList{"DeleteProfile1", "DeleteProfile2", "DeleteProfile4"}, row.Delete},
          std::pair{QStringList{"RenameProfile1", "RenameProfile2"}, row.Rename},
          std::pair{QStringList{"SelectAllProfiles1"}, row.SelectAll}})
      for (const QString &name : names)
        EXPECT_EQ(shortcut(name.toLatin1().constData()), QString::fromUtf8(keys))
            << name.toStdString();
  }
  TranslateForm(1, &window, false);
  RegisterCaptionProcedure(QString(DiffVariables::MainFormClassName), nullptr);
}

// Every menu of the menu bar opens with Alt and its own letter, in every
// language: no menu is left without one, and no two share one.
TEST_F(MainWindowTest, EveryMenuOfTheMenuBarOpensWithAltAndItsLetter) {
  TKovraMainForm window;
  window.show();
  window.activateWindow();
  ASSERT_TRUE(testsupport::WaitForActive(window));
  auto *bar = window.menuBar();
  for (int language = 0; language < 5; ++language) {
    SCOPED_TRACE(language);
    ASSERT_TRUE(SwitchTextLanguage(language));
    window.ApplyCaptions();
    QSet<int> letters;
    for (QAction *entry : bar->actions()) {
      QMenu *menu = entry->menu();
      if (!menu || !entry->isVisible())
        continue;
      const QKeySequence letter = QKeySequence::mnemonic(menu->title());
      ASSERT_FALSE(letter.isEmpty()) << menu->objectName().toStdString();
      EXPECT_FALSE(letters.contains(letter[0].toCombined())) << menu->title().toStdString();
      letters.insert(letter[0].toCombined());
      QSignalSpy opened(menu, &QMenu::aboutToShow);
      QTest::keyClick(&window, letter[0].key(), Qt::AltModifier);
      EXPECT_EQ(opened.count(), 1) << menu->objectName().toStdString();
      menu->hide();
    }
    EXPECT_EQ(letters.size(), 6);
  }
  ASSERT_TRUE(SwitchTextLanguage(1));
}

// The keys beside the menu entries act as the menus say, from wherever the
// focus is in the window: F5 opens the options and Ctrl+F slides the search
// row in and out. The profile list's keys act in the list only: Enter
// typed into the search row runs nothing, and Delete there deletes a
// letter, not the profile.
TEST_F(MainWindowTest, TheKeysTheMenusShowActAsTheySay) {
  CreateProfileLists();
  auto profile = testsupport::NewUserProfile();
  profile->SetProfileName("Docs");
  TProfileData *docs = ProfileList().Add(std::move(profile));
  TKovraMainForm window;
  window.Profiles().ProfileListChanged();
  window.show();
  window.activateWindow();
  ASSERT_TRUE(testsupport::WaitForActive(window));
  window.Profiles().View()->SelectProfiles({docs});
  window.Profiles().View()->setFocus();

  QSignalSpy options(Action(window, "Options1"), &QAction::triggered);
  QSignalSpy runs(Action(window, "StartCopy1"), &QAction::triggered);
  QSignalSpy deletes(Action(window, "DeleteProfile1"), &QAction::triggered);
  QTest::keyClick(window.Profiles().View(), Qt::Key_F5);
  EXPECT_EQ(options.count(), 1);

  QSignalSpy slid(&window.Layout(), &TMainWindowLayout::BottomBarChanged);
  QTest::keyClick(window.Profiles().View(), Qt::Key_F, Qt::ControlModifier);
  ASSERT_TRUE(slid.wait(testsupport::kWaitLimitMs));
  auto *search = window.findChild<QLineEdit *>("Edit2");
  ASSERT_TRUE(window.Layout().BottomBarShown());
  ASSERT_EQ(QApplication::focusWidget(), search);
  QTest::keyClicks(search, "Do");
  QTest::keyClick(search, Qt::Key_Return);
  QTest::keyClick(search, Qt::Key_Home);
  QTest::keyClick(search, Qt::Key_Delete);
  EXPECT_EQ(search->text(), "o");
  EXPECT_EQ(runs.count(), 0);
  EXPECT_EQ(deletes.count(), 0);
  EXPECT_NE(ProfileList().FindProfile("Docs"), nullptr);
  QTest::keyClick(search, Qt::Key_F5);
  EXPECT_EQ(options.count(), 2);

  QTest::keyClick(search, Qt::Key_F, Qt::ControlModifier);
  ASSERT_TRUE(slid.wait(testsupport::kWaitLimitMs));
  EXPECT_FALSE(window.Layout().BottomBarShown());
  window.Profiles().View()->SelectProfiles({});
  DestroyProfileLists();
}

TEST_F(MainWindowTest, TheHelpCommandStartsTheHelpViewerOfTheProgramFolder) {
  TKovraMainForm window;
  // Without a help viewer the command does nothing.
  Action(window, "HelpOpen")->trigger();
  // A stand-in viewer that records its arguments.
  const QString out = dir_.path() + "/help-arguments";
  QFile viewer(dir_.path() + "/kovra-help");
  ASSERT_TRUE(viewer.open(QIODevice::WriteOnly));
  viewer.write("#!/bin/sh\nprintf '%s|' \"$@\" > '" + out.toUtf8() + ".tmp'\nmv '" + out.toUtf8() +
               ".tmp' '" + out.toUtf8() + "'\n");
  viewer.close();
  ASSERT_TRUE(viewer.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  Action(window, "HelpOpen")->trigger();
  ASSERT_TRUE(testsupport::WaitForFile(out));
  QFile arguments(out);
  ASSERT_TRUE(arguments.open(QIODevice::ReadOnly));
  EXPECT_EQ(arguments.readAll(), "#loadHelpPage=|");
}

} // namespace
