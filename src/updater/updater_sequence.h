// The course of an installation as the updater's window shows it: wait
// for the main program and the help viewer to end, verify and install the
// staged update, record it, run the settings converter when it came with
// the update, and make the main program this process's successor, so the
// updater goes on as the program once its window is gone. Each wait is a
// timer of its own and the files are copied on a worker, so the window
// stays alive and no event loop nests.
#pragma once

#include "startup/update_installer.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

namespace platform {
class TChildEndWatch;
}

// When the updater goes on as the main program (with "origin-updater" and
// the parameters handed on).
enum class TMainProgramStart {
  // Not at all: an outside starter said "source_helper", or the updater was
  // started by hand without a display, where the program could only run
  // hidden.
  Never,
  // After the installation (started by hand): a cancelled wait leaves the
  // running program as it is.
  AfterInstallation,
  // Also after a cancelled wait: the updater continues a start of the main
  // program, whose command line then reaches the program that runs.
  Always,
};

class TUpdaterSequence : public QObject {
  Q_OBJECT
public:
  TUpdaterSequence(const QString &ProgramFolder, const QString &SettingsFile, bool ReadOnlyMode,
                   TMainProgramStart StartMainProgram, QStringList MainParameters = {},
                   QObject *Parent = nullptr);
  ~TUpdaterSequence() override;

  // Begins the work (the window calls it after its first paint).
  void Start();
  // While it waits for the main program or the help viewer: gives up
  // without installing anything. The staged update and its key stay, so the
  // next start of the main program installs it; the main program follows
  // only when this updater continues a start of it (TMainProgramStart::Always).
  void Cancel();
  // It waits for the main program or the help viewer to end.
  bool Waiting() const { return FWaiting; }
  bool IsFinished() const { return FFinished; }
  // Why the main program that was to follow cannot run (its file is no
  // program this user may run); empty when it follows or was not to.
  const QString &MainProgramFailure() const { return FMainProgramFailure; }
  const TUpdateInstaller &Installer() const { return *FInstaller; }

signals:
  void StatusChanged(const QString &Text);
  void AdviceChanged(const QString &Text);
  void ProgressChanged(int Position, int Maximum);
  // Everything is done; the program ends.
  void Finished();

private:
  void WaitForPrograms();
  void InstallStaged();
  void RecordAndClean();
  void RunConverter();
  void End(bool Installed = true);

  QString FProgramFolder;
  // Shared with the worker that installs the files, which may outlive the
  // sequence.
  std::shared_ptr<TUpdateInstaller> FInstaller;
  TMainProgramStart FStartMainProgram = TMainProgramStart::AfterInstallation;
  QStringList FMainParameters;
  QString FMainProgramFailure;
  bool FStarted = false;
  bool FFinished = false;
  bool FStagingExists = false;
  bool FWaiting = false;
  QTimer FPoll;
  // The converter's end, which the event loop is told of.
  std::unique_ptr<platform::TChildEndWatch> FConverterEnd;
  int FProgressMaximum = 0;
};
