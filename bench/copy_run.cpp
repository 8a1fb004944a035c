// One whole first-copy run of the engine as a program, for copy_vs_cp.sh:
// the source is listed, planned as a simple copy with attributes kept and
// worked by the copy thread into the destination, single-threaded or with
// a pool of workers. Prints the milliseconds of the run.
// Usage: kv_copy_run SOURCE DESTINATION [THREADS]   (THREADS 1: single loop)
#include "engine/copy_process_vars.h"
#include "engine/copy_thread.h"
#include "engine/run_planning.h"
#include "shared/main_flags.h"
#include "shared/startup_state.h"
#include "store/option_records.h"
#include "store/profile_data.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s SOURCE DESTINATION [THREADS]\n", argv[0]);
    return 2;
  }
  const int threads = argc > 3 ? std::atoi(argv[3]) : 1;
  QTemporaryDir settings;
  StartUpState().SettingsFolder = settings.path() + QLatin1Char('/');
  QueueRunning = true; // no run-log file is written

  TProfileData profile;
  profile.SetProfileName(QStringLiteral("bench"));
  profile.SetSourceDirectory(QString::fromLocal8Bit(argv[1]));
  profile.SetDestinationDirectory(QString::fromLocal8Bit(argv[2]));
  profile.CopyMode = TCopyModes::_SimpleCopy;
  profile.IncludeSubdirectories = true;
  profile.CopyEmptyFolders = true;
  profile.CopyHiddenFiles = true;
  profile.CopyProtectedFiles = true;
  profile.CopySystemFiles = true;
  profile.DataTypeAllSource = true;
  profile.DataTypeAllDestination = true;
  profile.CopyFileAttributes = true;
  profile.FileComparisonMode = fcLastModificationDate;
  profile.FileComparisonModeSecondary = fcNone;
  profile.ProfilePriority = 2;

  QElapsedTimer timer;
  timer.start();
  TRunSession session(profile);
  const TRunPlanResult plan = PrepareProfileRunData(session, false, false);
  if (plan.Error != ppeNone) {
    std::fprintf(stderr, "planning failed: %s\n", qPrintable(EnumToName(plan.Error)));
    return 1;
  }
  session.MultiThread = threads > 1;
  session.Progress().iThreadCount = threads;
  TCopyProcessThread thread(session);
  thread.Start();
  thread.WaitFor();
  const qint64 ms = timer.elapsed();
  const qint64 errors = session.QueueTotals().Errors.load();
  std::printf("entries=%d errors=%lld ms=%lld\n", session.FileList->Count(),
              static_cast<long long>(errors), static_cast<long long>(ms));
  return errors == 0 ? 0 : 1;
}
