// The updater's course in process: it waits while the main program of the
// program folder runs, runs a converter that came with the update, names
// the main program as the process's successor at the end, and its window
// cannot be closed early.
#include "updater/updater_fixture.h"

#include "controls/color_value.h"
#include "language/updater_program_strings.h"
#include "shared/diff_variables.h"
#include "shared/hook_record.h"
#include "shared/process_utils.h"
#include "startup/gui/startup_gui.h"
#include "startup/startup_dialogs.h"
#include "startup/test_seams.h"
#include "startup/unattended.h"
#include "support/modal_windows.h"
#include "support/wait_for.h"
#include "ui/themes.h"
#include "updater/gui/updater_main_form.h"
#include "updater/updater_program.h"
#include "updater/updater_sequence.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>

#include <sys/stat.h>

class UpdaterSequenceTest : public UpdaterFixture {
protected:
  void SetUp() override {
    UpdaterFixture::SetUp();
    SetProcessSuccessor(QString(), {});
  }
  void TearDown() override { SetProcessSuccessor(QString(), {}); }
  // The main program with "origin-updater" and Parameters, as the
  // successor names it.
  QStringList MainProgramWith(const QStringList &Parameters = {}) const {
    return QStringList{ProgramFolder() + "kovra", "origin-updater"} + Parameters;
  }

  // The arguments that hold a copy of the shell until it is killed: it
  // reads a FIFO nobody writes.
  QStringList HeldOnAFifo() {
    const QString fifo = Path("hold");
    if (!QFileInfo::exists(fifo)) {
      EXPECT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    }
    return {QStringLiteral("-c"), "read x < '" + fifo + "'"};
  }
};

TEST_F(UpdaterSequenceTest, WaitsForTheRunningMainProgram) {
  // The running "kovra" is a program of this folder, held until it is
  // killed.
  QFile::remove(ProgramFolder() + "kovra");
  ASSERT_TRUE(QFile::copy("/bin/sh", ProgramFolder() + "kovra"));
  QProcess running;
  running.start(ProgramFolder() + "kovra", HeldOnAFifo());
  ASSERT_TRUE(running.waitForStarted());
  StageAll();
  const QMap<QString, QByteArray> before = ProgramFiles();

  TUpdaterSequence sequence(ProgramFolder(), SettingsFile(), false, TMainProgramStart::Never);
  QSignalSpy advice(&sequence, &TUpdaterSequence::AdviceChanged);
  QSignalSpy finished(&sequence, &TUpdaterSequence::Finished);
  sequence.Start();
  ASSERT_FALSE(advice.isEmpty());
  EXPECT_EQ(advice.last().first().toString(), UpdaterGeneralStrings()->PleaseCloseKovra);
  EXPECT_EQ(ProgramFiles(), before);
  EXPECT_FALSE(sequence.IsFinished());

  running.kill();
  ASSERT_TRUE(running.waitForFinished());
  ASSERT_TRUE(finished.wait(testsupport::kWaitLimitMs));
  EXPECT_EQ(advice.last().first().toString(), QString());
  EXPECT_EQ(ReadFile(ProgramFolder() + "kovra"), Updated["kovra"]);
  EXPECT_EQ(sequence.Installer().Installed(), 3);
}

// The files are copied on a worker: an event posted before the start is
// handled by the window's loop, never inside the installation, and each
// file's progress reaches the window in order before the end.
TEST_F(UpdaterSequenceTest, FilesAreInstalledWhileTheLoopRuns) {
  StageAll();
  TUpdaterSequence sequence(ProgramFolder(), SettingsFile(), false, TMainProgramStart::Never);
  QSignalSpy progress(&sequence, &TUpdaterSequence::ProgressChanged);
  QSignalSpy finished(&sequence, &TUpdaterSequence::Finished);
  bool posted = false;
  QMetaObject::invokeMethod(
      qApp, [&posted] { posted = true; }, Qt::QueuedConnection);
  sequence.Start();
  EXPECT_FALSE(posted);
  ASSERT_TRUE(finished.wait(testsupport::kWaitLimitMs));
  EXPECT_TRUE(posted);
  QList<QPair<int, int>> steps;
  for (const QList<QVariant> &step : progress)
    steps.append({step.at(0).toInt(), step.at(1).toInt()});
  EXPECT_EQ(steps, (QList<QPair<int, int>>{{0, 3}, {1, 3}, {2, 3}, {3, 3}, {3, 3}}));
  EXPECT_EQ(ReadFile(ProgramFolder() + "kovra"), Updated["kovra"]);
  EXPECT_EQ(sequence.Installer().Installed(), 3);
}

// While the updater waits for a program to close, its window offers Cancel
// (and its close box does the same): nothing is installed and the staged
// update stays for the next start. Started by hand, nothing follows; an
// updater that continues a start of the main program goes on as it, so the
// start's command line reaches the program that runs.
TEST_F(UpdaterSequenceTest, WaitingCanBeCancelledFromTheWindow) {
  QFile::remove(ProgramFolder() + "kovra-help");
  ASSERT_TRUE(QFile::copy("/bin/sh", ProgramFolder() + "kovra-help"));
  StageAll();
  const QMap<QString, QByteArray> before = ProgramFiles();
  const QByteArray list = ReadFile(List());

  struct Case {
    bool CloseBox;
    TMainProgramStart Start;
    QStringList Successor;
  };
  const Case cases[] = {
      {false, TMainProgramStart::AfterInstallation, {}},
      {true, TMainProgramStart::AfterInstallation, {}},
      {false, TMainProgramStart::Always, MainProgramWith({"-exit"})},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.CloseBox);
    SCOPED_TRACE(int(c.Start));
    SetProcessSuccessor(QString(), {});
    const bool closeBox = c.CloseBox;
    QProcess help;
    help.start(ProgramFolder() + "kovra-help", HeldOnAFifo());
    ASSERT_TRUE(help.waitForStarted());
    TUpdaterSequence sequence(ProgramFolder(), SettingsFile(), false, c.Start, {"-exit"});
    TFormMain form(sequence);
    auto *cancel = form.findChild<QPushButton *>("Button1");
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text(), QStringLiteral("Cancel"));
    QSignalSpy advice(&sequence, &TUpdaterSequence::AdviceChanged);
    QSignalSpy finished(&sequence, &TUpdaterSequence::Finished);
    form.show();
    while (advice.isEmpty() || advice.last().first().toString().isEmpty())
      ASSERT_TRUE(advice.wait(testsupport::kWaitLimitMs));
    EXPECT_EQ(advice.last().first().toString(), UpdaterGeneralStrings()->PleaseCloseHelp);
    EXPECT_TRUE(sequence.Waiting());
    EXPECT_TRUE(cancel->isVisible());
    EXPECT_FALSE(form.findChild<QWidget *>("ProgressBar1")->isVisible());

    if (closeBox)
      form.close();
    else
      cancel->click();
    ASSERT_TRUE(finished.count() == 1 || finished.wait(testsupport::kWaitLimitMs));
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(ProgramFiles(), before);
    EXPECT_EQ(ReadFile(List()), list);
    EXPECT_TRUE(Settings().contains("updatefilespath=" + Staging()));
    EXPECT_FALSE(Settings().contains("LI="));
    EXPECT_EQ(ProcessSuccessor(), c.Successor);
    help.kill();
    help.waitForFinished();
  }
}

TEST_F(UpdaterSequenceTest, RunsTheUpdatedConverterAndStartsTheMainProgram) {
  // The converter arrives with the update and is run before the end.
  const QString converterRecord = Path("converter-ran");
  Updated = {{"lib/extra.so", "new extra"},
             {"kvsettingsconverter",
              QStringLiteral("#!/bin/sh\ntouch '%1'\n").arg(converterRecord).toUtf8()}};
  StageAll();
  ASSERT_TRUE(QFile::setPermissions(Staging() + "kvsettingsconverter",
                                    QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

  TUpdaterSequence sequence(ProgramFolder(), SettingsFile(), false,
                            TMainProgramStart::AfterInstallation);
  QSignalSpy finished(&sequence, &TUpdaterSequence::Finished);
  sequence.Start();
  ASSERT_TRUE(finished.wait(testsupport::kWaitLimitMs));
  EXPECT_TRUE(QFileInfo::exists(converterRecord));
  EXPECT_EQ(ReadFile(ProgramFolder() + "lib/extra.so"), "new extra");
  EXPECT_EQ(ProcessSuccessor(), MainProgramWith());
}

// The main program follows with the command line that reached the updater
// after its own switch; an outside starter's updater names none.
TEST_F(UpdaterSequenceTest, TheMainProgramFollowsWithTheHandedOverCommandLine) {
  Updated.remove("kovra");
  StageAll();
  const QStringList handOver{"-startupdater", "-runprofile", "Nightly run", "-nopreview", "-exit"};
  for (const QStringList &parameters : {handOver, QStringList{"source_helper"}}) {
    SCOPED_TRACE(parameters.join(' ').toStdString());
    SetProcessSuccessor(QString(), {});
    TUpdaterSequence sequence(ProgramFolder(), SettingsFile(), false,
                              MainProgramStartFor(parameters, false),
                              MainProgramParameters(parameters));
    QSignalSpy finished(&sequence, &TUpdaterSequence::Finished);
    sequence.Start();
    // With nothing left to install it ends within Start.
    ASSERT_TRUE(finished.count() == 1 || finished.wait(testsupport::kWaitLimitMs));
    EXPECT_EQ(ProcessSuccessor(),
              parameters == handOver ? MainProgramWith(handOver.mid(1)) : QStringList());
  }
}

TEST_F(UpdaterSequenceTest, WindowStartsAfterItsFirstPaintAndClosesOnlyAtTheEnd) {
  ASSERT_TRUE(WriteFile(SettingsFile(), "[update]\r\n"));
  TUpdaterSequence sequence(ProgramFolder(), SettingsFile(), false, TMainProgramStart::Never);
  TFormMain form(sequence);
  for (const char *name : {"Image1", "ProgressBar1", "Label1", "Label2"})
    EXPECT_NE(form.findChild<QWidget *>(QLatin1String(name)), nullptr) << name;
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Kovra Rizero Updater"));
  QCloseEvent early;
  QCoreApplication::sendEvent(&form, &early);
  EXPECT_FALSE(early.isAccepted());

  QSignalSpy finished(&sequence, &TUpdaterSequence::Finished);
  form.show();
  ASSERT_TRUE(finished.wait(testsupport::kWaitLimitMs));
  EXPECT_TRUE(form.FirstPaintDone());
  EXPECT_TRUE(form.InstallFinished());
  EXPECT_FALSE(form.isVisible());
}

// One column: the icon over the progress bar (the Cancel button in the same
// place), the advice and the status line; the window takes the column's
// size, cannot be resized, and keeps it when the texts change.
TEST_F(UpdaterSequenceTest, TheWindowStacksItsPartsInOneColumnOfFixedSize) {
  TUpdaterSequence sequence(ProgramFolder(), SettingsFile(), false, TMainProgramStart::Never);
  TFormMain form(sequence);
  form.adjustSize();
  const auto place = [&form](const char *Name) {
    const QWidget *w = form.findChild<QWidget *>(QLatin1String(Name));
    return w ? QRect(w->mapTo(&form, QPoint(0, 0)), w->size()) : QRect();
  };
  const QRect image = place("Image1"), bar = place("ProgressBar1"), cancel = place("Button1");
  const QRect advice = place("Label2"), status = place("Label1");
  EXPECT_LE(image.bottom(), cancel.top());
  // Centred on one another (to the pixel that halving an odd width costs).
  EXPECT_NEAR(bar.center().y(), cancel.center().y(), 1);
  EXPECT_NEAR(bar.center().x(), image.center().x(), 1);
  EXPECT_NEAR(cancel.center().x(), image.center().x(), 1);
  EXPECT_LE(qMax(bar.bottom(), cancel.bottom()), advice.top());
  EXPECT_LE(advice.bottom(), status.top());
  EXPECT_EQ(advice.width(), status.width());
  EXPECT_EQ(form.width(), advice.width() + 16);
  EXPECT_EQ(form.minimumSize(), form.maximumSize());

  const QSize size = form.size();
  form.findChild<QLabel *>("Label1")->setText(
      QStringLiteral("Installing update 12 of 40 ").repeated(3));
  form.findChild<QLabel *>("Label2")->setText(UpdaterGeneralStrings()->PleaseCloseHelp);
  form.adjustSize();
  EXPECT_EQ(form.size(), size);
}

// The window opens in the middle of the screen, also where no window
// manager places it (on a bare X server it would open in the top-left
// corner).
TEST_F(UpdaterSequenceTest, TheWindowOpensCentredOnTheScreen) {
  TUpdaterSequence sequence(ProgramFolder(), SettingsFile(), false, TMainProgramStart::Never);
  TFormMain form(sequence);
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_NEAR(form.geometry().center().x(), area.center().x(), 1);
  EXPECT_NEAR(form.geometry().center().y(), area.center().y(), 1);
  EXPECT_GT(form.x(), area.x());
}

// The background and the advice's colour are the theme's, in either theme.
TEST_F(UpdaterSequenceTest, TheWindowTakesItsColoursFromTheTheme) {
  TUpdaterSequence sequence(ProgramFolder(), SettingsFile(), false, TMainProgramStart::Never);
  for (const bool dark : {true, false}) {
    SCOPED_TRACE(dark ? "dark" : "light");
    ASSERT_TRUE(ApplyStoredTheme(dark, true));
    TFormMain form(sequence);
    EXPECT_EQ(form.palette().color(QPalette::Window), ColorToQColor(ThemeLabelBackgroundColor));
    EXPECT_EQ(form.findChild<QLabel *>("Label2")->palette().color(QPalette::WindowText),
              ColorToQColor(ThemeAdviceTextColor));
  }
  // The light theme's are the window's white and its dark red.
  EXPECT_EQ(ColorToQColor(ThemeLabelBackgroundColor), QColor(Qt::white));
  EXPECT_EQ(ColorToQColor(ThemeAdviceTextColor), QColor(216, 0, 0));
}

TEST(UpdaterProgram, MainProgramParametersFollowTheHandOverSwitch) {
  EXPECT_EQ(MainProgramParameters({" -STARTUPDATER ", "-runprofile", "A B", "-exit"}),
            QStringList({"-runprofile", "A B", "-exit"}));
  EXPECT_EQ(MainProgramParameters({"-startupdater"}), QStringList());
  EXPECT_EQ(MainProgramParameters({"source_helper", "-exit"}), QStringList());
  EXPECT_EQ(MainProgramParameters({"runasadmin"}), QStringList());
  EXPECT_EQ(MainProgramParameters({}), QStringList());
}

// Started by hand, the updater goes on as the main program only where the
// program could show itself; after a start's hand-over with a command line
// always, and without one as if started by hand (no hidden program left
// running); for an outside starter never.
TEST(UpdaterProgram, TheMainProgramFollowsWhereItCanShowItselfOrContinuesAStart) {
  struct Case {
    QStringList Parameters;
    bool WithDisplay;
    TMainProgramStart Start;
  };
  const Case cases[] = {
      {{}, true, TMainProgramStart::AfterInstallation},
      {{}, false, TMainProgramStart::Never},
      {{"runasadmin"}, false, TMainProgramStart::Never},
      {{"-startupdater"}, false, TMainProgramStart::Never},
      {{"-startupdater"}, true, TMainProgramStart::Always},
      {{"-startupdater", "-exit"}, false, TMainProgramStart::Always},
      {{"-startupdater", "-runprofile", "A", "-exit"}, true, TMainProgramStart::Always},
      {{"source_helper"}, true, TMainProgramStart::Never},
  };
  for (const Case &c : cases)
    EXPECT_EQ(MainProgramStartFor(c.Parameters, c.WithDisplay), c.Start)
        << c.Parameters.join(' ').toStdString() << " " << c.WithDisplay;
}

TEST(UpdaterProgram, SourceHelperParameter) {
  EXPECT_TRUE(UpdaterStartedBySourceHelper({" SOURCE_HELPER "}));
  EXPECT_FALSE(UpdaterStartedBySourceHelper({"-startupdater"}));
  EXPECT_FALSE(UpdaterStartedBySourceHelper({}));
  EXPECT_FALSE(UpdaterStartedBySourceHelper({"runasadmin", "source_helper"}));
}

TEST(UpdaterProgram, TextsFollowTheLanguage) {
  ApplyUpdaterLanguage(int(TLanguageList::FR));
  EXPECT_EQ(UpdaterGeneralStrings()->InstallingUpdateNfromM,
            QStringLiteral("En train d'installer MAJ %d of %d "));
  EXPECT_EQ(UpdaterGeneralStrings()->PleaseCloseKovra,
            QStringLiteral("S'il vous plaît fermez kovra"));
  ApplyUpdaterLanguage(int(TLanguageList::EN));
  EXPECT_EQ(UpdaterGeneralStrings()->PleaseCloseHelp, QStringLiteral("Please close kovra-help"));
}

// The main program the updater was to go on as cannot run: the error output
// says why whoever started the updater, and on a display an error box does
// as well; without one no box waits for anybody.
TEST(UpdaterProgram, AMainProgramThatCannotRunIsToldOf) {
  ApplyUpdaterLanguage(int(TLanguageList::EN));
  const TSlotScope<StartUpDialogs, SetStartUpDialogs> dialogs;
  InstallStartUpGui();
  for (const bool display : {false, true}) {
    SCOPED_TRACE(display ? "on a display" : "without a display");
    const TSlotScope<RunsWithoutDisplay, SetRunsWithoutDisplay> shown(!display);
    QStringList boxes;
    testsupport::TModalWindows windows([&boxes](QWidget &Window) {
      auto *box = qobject_cast<QMessageBox *>(&Window);
      if (!box)
        return false;
      boxes << box->windowTitle() + ": " + box->text();
      box->accept();
      return true;
    });
    testing::internal::CaptureStderr();
    TellMainProgramCannotRun("/opt/kovra/kovra", "Exec format error");
    const QString errors = QString::fromStdString(testing::internal::GetCapturedStderr());
    const QString told = "Kovra Rizero Updater: kovra could not be started: \"/opt/kovra/kovra\" "
                         "cannot be run (Exec format error).";
    // Once; the offscreen platform may add notices of its own on a display.
    EXPECT_EQ(errors.count(told + "\n"), 1) << errors.toStdString();
    EXPECT_EQ(boxes, display ? QStringList{told} : QStringList());
  }
}
