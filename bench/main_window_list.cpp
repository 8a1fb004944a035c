// The main window's start-up and its profile list, timed in the program's
// own composition: a settings folder with N profiles in "profiles.dat", the
// settings and profiles loaded, the main window built and shown offscreen
// until its first paint; then a full refresh of the list, and a state change
// of one profile with the number of cells the list repaints for it.
//   kv_main_window_bench N   prints one line of key=value figures.
#include "app/gui/main_window.h"
#include "app/gui/main_window_profiles.h"
#include "app/gui/profile_list_view.h"
#include "language/text_records.h"
#include "shared/main_flags.h"
#include "shared/startup_state.h"
#include "store/option_records.h"
#include "store/profile_file.h"
#include "store/profile_list.h"
#include "store/program_settings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <cstdio>

namespace {

long RssKilobytes() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly))
    return 0;
  for (const QByteArray &line : status.readAll().split('\n'))
    if (line.startsWith("VmRSS:"))
      return line.mid(6).trimmed().split(' ').front().toLong();
  return 0;
}

void WriteProfiles(const QString &Folder, int Count) {
  QFile file(Folder + QStringLiteral("profiles.dat"));
  file.open(QIODevice::WriteOnly);
  QTextStream out(&file);
  for (int i = 0; i < Count; ++i)
    out << QStringLiteral("[Profile %1]\r\nguid={0A1B2C3D-4E5F-6071-8293-%2}\r\n"
                          "sourcedirectory=%3src\r\ndestinationdirectory=%3dst%1\r\n"
                          "intervalmode=imEveryHours\r\ninterval=2\r\ngroup=g%4\r\n"
                          "description=%5\r\n")
               .arg(i)
               .arg(i, 12, 10, QChar('0'))
               .arg(Folder)
               .arg(i % 7)
               .arg(i % 3 == 0 ? QStringLiteral("weekly set") : QString());
}

} // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int count = argc > 1 ? std::max(1, atoi(argv[1])) : 1;
  QTemporaryDir dir;
  const QString folder = dir.path() + QStringLiteral("/");
  WriteProfiles(folder, count);
  StartUpState().SettingsFolder = folder;
  StartUpState().ProgramFolder = folder;
  StartUpPhase = false;
  SwitchTextLanguage(1);
  const long rssBefore = RssKilobytes();

  QElapsedTimer timer;
  timer.start();
  LoadAllSettings();
  GUIOptions.FShowProfileGroups = true;
  GUIOptions.FShowProfileDetails = true;
  GUIOptions.FProfileListViewType = lvDetails;
  auto window = std::make_unique<TKovraMainForm>();
  const double windowMs = timer.nsecsElapsed() / 1e6;
  TProfileUtilsLoad::LoadAllProfiles();
  const double loadMs = timer.nsecsElapsed() / 1e6 - windowMs;
  window->Profiles().ApplySettings();
  window->Profiles().ApplyGUISettings();
  window->resize(1200, 800);
  window->show();
  const double listMs = timer.nsecsElapsed() / 1e6 - windowMs - loadMs;
  QEventLoop firstPaint;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &firstPaint, [&] {
    if (window->FirstPaintDone)
      firstPaint.quit();
  });
  poll.start(0);
  firstPaint.exec();
  const double firstPaintMs = timer.nsecsElapsed() / 1e6;
  QCoreApplication::processEvents();
  const long rssAfter = RssKilobytes();

  TProfileListView &view = *window->Profiles().View();
  TProfileListDelegate &delegate = view.Delegate();
  timer.restart();
  window->Profiles().ProfileListChanged();
  view.viewport()->repaint();
  const double refreshMs = timer.nsecsElapsed() / 1e6;
  const int fullCells = delegate.PaintedCells;

  // One profile changes its state: the cells repainted for it.
  delegate.PaintedCells = 0;
  QCoreApplication::processEvents();
  delegate.PaintedCells = 0;
  TProfileData *profile = ProfileList().Count() > 0 ? ProfileList().Items(0) : nullptr;
  timer.restart();
  if (profile)
    profile->SetProfileState(psError);
  QCoreApplication::processEvents();
  const double stateMs = timer.nsecsElapsed() / 1e6;
  const int stateCells = delegate.PaintedCells;
  const int loaded = ProfileList().Count();

  std::printf("profiles=%d loaded=%d first_paint_ms=%.1f (window %.1f, profiles %.1f, list %.1f) "
              "refresh_ms=%.2f state_change_ms=%.2f "
              "state_change_cells=%d refresh_cells=%d columns=%d rss_kb=%ld\n",
              count, loaded, firstPaintMs, windowMs, loadMs, listMs, refreshMs, stateMs, stateCells,
              fullCells, view.model()->columnCount(), rssAfter - rssBefore);
  ProgramExiting = true;
  window.reset();
  DestroyProfileLists();
  return 0;
}
