// The include/exclude editor as a whole program for its benchmark: opens the
// editor offscreen on FOLDER and prints three lines, the milliseconds until
// the first rows of the folder show (the tree's top item and the list's
// first entries), the milliseconds until the folder's listing is complete,
// then the milliseconds that checking the whole folder takes on the main
// thread once nothing else is pending; then three more lines, the processor
// time of the whole process (every thread) over the same three spans, in
// ms. Usage: kv_include_exclude_open FOLDER
#include "editor/include_exclude_form.h"
#include "shared/startup_state.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTreeView>

#include <cstdio>
#include <time.h>

namespace {

// The processor time of the whole process (every thread), in ms.
double CpuMs() {
  struct timespec now {};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

} // namespace

int main(int argc, char **argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: kv_include_exclude_open FOLDER\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir settings;
  StartUpState().SettingsFolder = settings.path() + '/';
  const QString folder = QString::fromLocal8Bit(argv[1]);

  TFormProfileSettingsIncludeExclude form;
  TIncludeExcludeRequest request;
  request.SourceDirectory = folder;
  request.DestinationDirectory = folder;
  request.Target = TIncludeExcludeTarget::IncludeSource;
  form.SetRequest(request);

  QElapsedTimer clock;
  qint64 firstRows = -1;
  double cpuStart = 0, firstRowsCpu = 0;
  // The first rows show once the list holds entries of the folder.
  auto check = [&] {
    if (firstRows < 0 && form.RootReady() &&
        form.ListProxy()->rowCount(form.ListView()->rootIndex()) > 0) {
      firstRows = clock.elapsed();
      firstRowsCpu = CpuMs() - cpuStart;
      app.quit();
    }
  };
  QObject::connect(&form, &TFormProfileSettingsIncludeExclude::RootLoaded, &app, check);
  QObject::connect(&form, &TFormProfileSettingsIncludeExclude::FolderListed, &app, check);
  clock.start();
  cpuStart = CpuMs();
  form.show();
  check();
  if (firstRows < 0)
    app.exec();

  while (!form.RootComplete())
    app.processEvents(QEventLoop::WaitForMoreEvents);
  app.processEvents();
  const qint64 complete = clock.elapsed();
  const double completeCpu = CpuMs() - cpuStart;

  clock.restart();
  cpuStart = CpuMs();
  const QModelIndex root = form.TreeProxy()->IndexOfPath(form.RootFolder());
  form.TreeProxy()->setData(root, Qt::Checked, Qt::CheckStateRole);
  app.processEvents();
  const qint64 checkRoot = clock.elapsed();
  const double checkRootCpu = CpuMs() - cpuStart;
  std::printf("%lld\n%lld\n%lld\n%.1f\n%.1f\n%.1f\n", static_cast<long long>(firstRows),
              static_cast<long long>(complete), static_cast<long long>(checkRoot), firstRowsCpu,
              completeCpu, checkRootCpu);
  return 0;
}
