// The updater's course in process: it waits while the main program of the
// program folder runs, runs a converter that came with the update, starts
// the main program at the end, and its window cannot be closed early.
#include "updater/updater_fixture.h"

#include "controls/color_value.h"
#include "language/updater_program_strings.h"
#include "shared/diff_variables.h"
#include "support/wait_for.h"
#include "ui/themes.h"
#include "updater/gui/updater_main_form.h"
#include "updater/updater_program.h"
#include "updater/updater_sequence.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>

#include <sys/stat.h>

class UpdaterSequenceTest : public UpdaterFixture {
protected:
  // The arguments that hold a copy of the shell until it is killed: it
  // reads a FIFO nobody writes.
  QStringList HeldOnAFifo() {
    const QString fifo = Path("hold");
    if (!QFileInfo::exists(fifo))
      EXPECT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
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

  TUpdaterSequence sequence(ProgramFolder(), SettingsFile(), false, false);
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

// While the updater waits for a program to close, its window offers Cancel
// (and its close box does the same): nothing is installed, the staged
// update stays for the next start, and nothing is started.
TEST_F(UpdaterSequenceTest, WaitingCanBeCancelledFromTheWindow) {
  QFile::remove(ProgramFolder() + "kovra-help");
  ASSERT_TRUE(QFile::copy("/bin/sh", ProgramFolder() + "kovra-help"));
  WriteRecorder("kovra", Path("main-started"));
  StageAll();
  const QMap<QString, QByteArray> before = ProgramFiles();
  const QByteArray list = ReadFile(List());

  for (const bool closeBox : {false, true}) {
    SCOPED_TRACE(closeBox);
    QProcess help;
    help.start(ProgramFolder() + "kovra-help", HeldOnAFifo());
    ASSERT_TRUE(help.waitForStarted());
    TUpdaterSequence sequence(ProgramFolder(), SettingsFile(), false, true);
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
    EXPECT_FALSE(QFileInfo::exists(Path("main-started")));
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
  WriteRecorder("kovra", Path("main-started"));

  TUpdaterSequence sequence(ProgramFolder(), SettingsFile(), false, true);
  QSignalSpy finished(&sequence, &TUpdaterSequence::Finished);
  sequence.Start();
  ASSERT_TRUE(finished.wait(testsupport::kWaitLimitMs));
  EXPECT_TRUE(QFileInfo::exists(converterRecord));
  EXPECT_EQ(ReadFile(ProgramFolder() + "lib/extra.so"), "new extra");
  ASSERT_TRUE(testsupport::WaitForFile(Path("main-started")));
  EXPECT_EQ(ReadFile(Path("main-started")).trimmed(), "origin-updater");
}

// The main program is started again with the command line that reached the
// updater after its own switch.
TEST_F(UpdaterSequenceTest, StartsTheMainProgramWithTheHandedOverCommandLine) {
  Updated.remove("kovra");
  StageAll();
  WriteRecorder("kovra", Path("main-started"));
  TUpdaterSequence sequence(ProgramFolder(), SettingsFile(), false, true,
                            MainProgramParameters({"-startupdater", "-runprofile", "Nightly run",
                                                   "-nopreview", "-exit"}));
  QSignalSpy finished(&sequence, &TUpdaterSequence::Finished);
  sequence.Start();
  ASSERT_TRUE(finished.wait(testsupport::kWaitLimitMs));
  ASSERT_TRUE(testsupport::WaitForFile(Path("main-started")));
  EXPECT_EQ(ReadFile(Path("main-started")).trimmed(),
            "origin-updater -runprofile Nightly run -nopreview -exit");
}

TEST_F(UpdaterSequenceTest, WindowStartsAfterItsFirstPaintAndClosesOnlyAtTheEnd) {
  ASSERT_TRUE(WriteFile(SettingsFile(), "[update]\r\n"));
  TUpdaterSequence sequence(ProgramFolder(), SettingsFile(), false, false);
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
  TUpdaterSequence sequence(ProgramFolder(), SettingsFile(), false, false);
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

// The background and the advice's colour are the theme's, in either theme.
TEST_F(UpdaterSequenceTest, TheWindowTakesItsColoursFromTheTheme) {
  TUpdaterSequence sequence(ProgramFolder(), SettingsFile(), false, false);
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
