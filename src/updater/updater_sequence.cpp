// The waits for the main program and the help viewer poll every 25 ms,
// without a time limit: the update must not replace a program that still
// runs, and only this user's programs of this program folder are waited
// for. The files are installed on a worker, which reports each one to the
// window through the loop. The converter is our own child: its end wakes
// the event loop.
#include "updater/updater_sequence.h"

#include "language/text_format.h"
#include "language/updater_program_strings.h"
#include "platform/child_process.h"
#include "platform/last_error.h"
#include "platform/raw_names.h"
#include "shared/diff_variables.h"
#include "shared/logs.h"
#include "shared/paths_utils.h"
#include "shared/process_utils.h"
#include "shared/worker_task.h"

#include <QFileInfo>

#include <cerrno>
#include <unistd.h>

namespace {

constexpr int kPollMs = 25;
constexpr int kSettleMs = 500;

} // namespace

TUpdaterSequence::TUpdaterSequence(const QString &ProgramFolder, const QString &SettingsFile,
                                   bool ReadOnlyMode, TMainProgramStart StartMainProgram,
                                   QStringList MainParameters, QObject *Parent)
    : QObject(Parent), FProgramFolder(ProgramFolder),
      FInstaller(std::make_shared<TUpdateInstaller>(ProgramFolder, SettingsFile, ReadOnlyMode)),
      FStartMainProgram(StartMainProgram), FMainParameters(std::move(MainParameters)) {
  FProgramFolder = WithTrailingSlash(FProgramFolder);
  FPoll.setInterval(kPollMs);
}

TUpdaterSequence::~TUpdaterSequence() = default;

void TUpdaterSequence::Start() {
  if (FStarted)
    return;
  FStarted = true;
  FStagingExists = FInstaller->Open();
  if (!FStagingExists) {
    RunConverter();
    return;
  }
  emit StatusChanged(UpdaterGeneralStrings()->InstallingUpdates + QLatin1Char(' '));
  emit AdviceChanged(QString());
  FWaiting = true;
  connect(&FPoll, &QTimer::timeout, this, &TUpdaterSequence::WaitForPrograms);
  FPoll.start();
  WaitForPrograms();
}

void TUpdaterSequence::WaitForPrograms() {
  const auto texts = UpdaterGeneralStrings();
  if (FInstaller->MainProgramRunning()) {
    emit AdviceChanged(texts->PleaseCloseKovra);
    return;
  }
  if (FInstaller->HelpProgramRunning()) {
    emit AdviceChanged(texts->PleaseCloseHelp);
    return;
  }
  FWaiting = false;
  FPoll.stop();
  disconnect(&FPoll, nullptr, this, nullptr);
  emit AdviceChanged(QString());
  InstallStaged();
}

void TUpdaterSequence::Cancel() {
  if (!FWaiting)
    return;
  FWaiting = false;
  FPoll.stop();
  disconnect(&FPoll, nullptr, this, nullptr);
  emit AdviceChanged(QString());
  End(false);
}

void TUpdaterSequence::InstallStaged() {
  FInstaller->LoadAndVerify();
  FProgressMaximum = FInstaller->LineCount();
  emit ProgressChanged(0, FProgressMaximum);
  const auto settle = [this] {
    QTimer::singleShot(kSettleMs, this, &TUpdaterSequence::RecordAndClean);
  };
  if (FInstaller->LineCount() == 0) {
    settle();
    return;
  }
  // The copies run on a worker that holds the installer, so the window
  // repaints from its own loop meanwhile and nothing is handled inside the
  // installation.
  const QString format = UpdaterGeneralStrings()->InstallingUpdateNfromM;
  const TWorkerTask task = RunOnWorker(
      this,
      [installer = FInstaller, format, this](const TWorkerReport &Report) {
        // Each post runs on this sequence's thread while it exists.
        installer->Install([&Report, &format, this](int Line, int Count) {
          Report.Post([this, format, Line, Count] {
            emit StatusChanged(FormatText(format, {Line, Count}));
            emit ProgressChanged(Line, Count);
          });
        });
      },
      settle,
      [this](const QString &Failure) {
        // The staged update stays for the next start, which carries it out.
        TLogsExceptions::WriteExceptionLog(QStringLiteral("Update error: %1").arg(Failure));
        End(false);
      });
  if (!task.Refused())
    return;
  // No thread for it: the files are installed here, the window showing
  // the end.
  FInstaller->Install();
  settle();
}

void TUpdaterSequence::RecordAndClean() {
  FInstaller->Finish();
  RunConverter();
}

void TUpdaterSequence::RunConverter() {
  const QString converter = FProgramFolder + DiffVariables::SettingsConverterProgramFileName;
  if (FStagingExists && FInstaller->ConverterListed() && QFileInfo(converter).isFile()) {
    const qint64 pid = platform::SpawnChild(converter, {}, QString());
    if (pid > 0) {
      FConverterEnd = std::make_unique<platform::TChildEndWatch>(pid, [this](int) { End(); });
      return;
    }
  }
  End();
}

void TUpdaterSequence::End(bool Installed) {
  const QString mainProgram = FProgramFolder + DiffVariables::MainProgramFileName;
  const bool start = FStartMainProgram == TMainProgramStart::Always ||
                     (Installed && FStartMainProgram == TMainProgramStart::AfterInstallation);
  if (start && QFileInfo(mainProgram).isFile()) {
    if (::access(StringToRawName(mainProgram).constData(), X_OK) == 0) {
      SetProcessSuccessor(mainProgram, QStringList{QString(DiffVariables::UpdaterOriginMarker)} +
                                           FMainParameters);
    } else {
      // Nothing to go on as: the program says so rather than ending as if
      // the main program had followed.
      FMainProgramFailure = platform::SystemErrorText(errno);
      TLogsExceptions::WriteExceptionLog(QStringLiteral("Update error: could not start \"%1\": %2")
                                             .arg(mainProgram, FMainProgramFailure));
    }
  }
  if (Installed)
    emit ProgressChanged(FProgressMaximum, FProgressMaximum);
  FFinished = true;
  emit Finished();
}
