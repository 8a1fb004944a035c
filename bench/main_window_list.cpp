// The main window's start-up and its profile list, timed in the program's
// own composition: a settings folder with N profiles in "profiles.dat", the
// settings and profiles loaded, the main window built with the program's
// services, its tray and its shell windows in the order the program makes
// them, and shown offscreen until its first paint is flushed (wall and
// processor time); then the time until the tray's profile menus are built
// after it, a full refresh of the list, and a state change of one profile
// with the number of cells the list repaints for it.
//   kv_main_window_bench N   prints one line of key=value figures.
#include "app/gui/main_services.h"
#include "app/gui/main_window.h"
#include "app/gui/main_window_profiles.h"
#include "app/gui/profile_list_view.h"
#include "app/gui/shell_windows.h"
#include "app/gui/tray_icon.h"
#include "app/gui/tray_shell.h"
#include "language/text_records.h"
#include "shared/ini_file.h"
#include "shared/logs.h"
#include "shared/main_flags.h"
#include "shared/startup_state.h"
#include "store/option_records.h"
#include "store/profile_file.h"
#include "store/profile_keys.h"
#include "store/profile_list.h"
#include "store/program_settings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <time.h>

namespace {

// The processor time of the whole process (every thread), in ms.
double CpuMs() {
  struct timespec now {};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

long RssKilobytes() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly))
    return 0;
  for (const QByteArray &line : status.readAll().split('\n'))
    if (line.startsWith("VmRSS:"))
      return line.mid(6).trimmed().split(' ').front().toLong();
  return 0;
}

// "profiles.dat" with Count sections as the program writes them: every key
// of the profile file (102 a section), through the program's own writer.
void WriteProfiles(const QString &File, const QString &Folder, int Count) {
  TMemIniFile ini(File);
  for (int i = 0; i < Count; ++i) {
    TProfileData profile;
    SetProfileKeyDefaults(profile);
    profile.GUID = QStringLiteral("{0A1B2C3D-4E5F-6071-8293-%1}").arg(i, 12, 10, QChar('0'));
    profile.SetProfileName(QStringLiteral("Profile %1").arg(i));
    profile.SetSourceDirectory(Folder + QStringLiteral("src"));
    profile.SetDestinationDirectory(Folder + QStringLiteral("dst%1").arg(i));
    profile.Group = QStringLiteral("g%1").arg(i % 7);
    profile.Description = i % 3 == 0 ? QStringLiteral("weekly set") : QString();
    TProfileUtilsSave::WriteProfileSection(&profile, ini, false);
  }
  ini.UpdateFile();
}

// Takes the time, wall and processor, when the window's first paint has
// been flushed: after the expose event that painted it was handled.
class TFirstPaintClock : public QObject {
public:
  TFirstPaintClock(TKovraMainForm &Window, const QElapsedTimer &Timer, double CpuStart)
      : FWindow(Window), FTimer(Timer), FCpuStart(CpuStart) {
    Window.windowHandle()->installEventFilter(this);
  }
  double PaintedMs = -1;
  double PaintedCpuMs = -1;
  // The time now, where the paint came some other way than by an expose.
  void TakeNow() {
    PaintedMs = static_cast<double>(FTimer.nsecsElapsed()) / 1e6;
    PaintedCpuMs = CpuMs() - FCpuStart;
  }

protected:
  bool eventFilter(QObject *Watched, QEvent *Event) override {
    if (FInside || Event->type() != QEvent::Expose)
      return false;
    FInside = true;
    QCoreApplication::sendEvent(Watched, Event);
    FInside = false;
    if (PaintedMs < 0 && FWindow.FirstPaintDone) {
      TakeNow();
      Watched->removeEventFilter(this);
    }
    return true;
  }

private:
  TKovraMainForm &FWindow;
  const QElapsedTimer &FTimer;
  double FCpuStart;
  bool FInside = false;
};

} // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // "--write N FILE": only writes the profile file, for the whole-program runs.
  if (argc > 3 && QByteArray(argv[1]) == "--write") {
    const QString file = QString::fromLocal8Bit(argv[3]);
    StartUpState().ProgramFolder = QFileInfo(file).absolutePath();
    WriteProfiles(file, QFileInfo(file).absolutePath() + QStringLiteral("/"),
                  std::max(1, atoi(argv[2])));
    return 0;
  }
  const int count = argc > 1 ? std::max(1, atoi(argv[1])) : 1;
  QTemporaryDir dir;
  const QString folder = dir.path() + QStringLiteral("/");
  StartUpState().SettingsFolder = folder;
  StartUpState().ProgramFolder = folder;
  WriteProfiles(folder + QStringLiteral("profiles.dat"), folder, count);
  StartUpPhase = false;
  SwitchTextLanguage(1);
  // A user with many profiles has a system log from earlier starts: the
  // first paint does not pay for making its folder and file.
  TLogsSystem::WriteSystemLog(QStringLiteral("Earlier start"));
  const long rssBefore = RssKilobytes();

  QElapsedTimer timer;
  timer.start();
  const double cpuStart = CpuMs();
  LoadAllSettings();
  GUIOptions.FShowProfileGroups = true;
  GUIOptions.FShowProfileDetails = true;
  GUIOptions.FProfileListViewType = lvDetails;
  // As the program does: the profile file is read while the window is made.
  const TProfilesFileReadAhead readAhead(TProfileUtilsLoad::ProfilesFilePath());
  auto window = std::make_unique<TKovraMainForm>();
  auto services = std::make_unique<TMainProgramServices>(*window);
  // The notices the first paint brings up (a close that was not clean,
  // profiles past the list's end) come after the paint timed, and would
  // wait for an answer.
  window->Dialogs.ShowNotClosedCorrectly = nullptr;
  window->Dialogs.ShowProfileFileNotice = nullptr;
  auto tray = std::make_unique<TTrayShell>(*window);
  tray->HoldProfileMenus();
  auto shellWindows = std::make_unique<TShellWindows>(*window);
  const double windowMs = timer.nsecsElapsed() / 1e6;
  TProfileUtilsLoad::LoadAllProfiles();
  const double loadMs = timer.nsecsElapsed() / 1e6 - windowMs;
  window->Profiles().ApplySettings();
  window->Profiles().ApplyGUISettings();
  tray->RebuildProfileMenus();
  shellWindows->RebuildJumpList();
  window->resize(1200, 800);
  window->show();
  tray->BuildProfileMenusAfterPaint();
  const double listMs = timer.nsecsElapsed() / 1e6 - windowMs - loadMs;
  // The first paint is done when the window's first expose has been
  // handled: its widgets painted and the picture flushed. What the paint
  // queued (the window's first-paint work, the tray's profile menus) runs
  // after it and is timed apart.
  TFirstPaintClock paintClock(*window, timer, cpuStart);
  QEventLoop firstPaint;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &firstPaint, [&] {
    if (paintClock.PaintedMs < 0 && window->FirstPaintDone)
      paintClock.TakeNow();
    if (paintClock.PaintedMs >= 0)
      firstPaint.quit();
  });
  poll.start(0);
  firstPaint.exec();
  const double firstPaintMs = paintClock.PaintedMs;
  const double firstPaintCpuMs = paintClock.PaintedCpuMs;
  // The tray's profile menus, built once the loop is back after the paint.
  QMenu &trayProfiles = *window->Controls().ProfilesTrayMenu1;
  while (ProfileList().Count() > 0 && trayProfiles.actions().isEmpty())
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  const double trayMs = timer.nsecsElapsed() / 1e6;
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

  // The close: the whole profile file written back.
  timer.restart();
  TProfileUtilsSave::Profiles();
  const double saveMs = timer.nsecsElapsed() / 1e6;

  std::printf("profiles=%d loaded=%d first_paint_ms=%.1f (window %.1f, profiles %.1f, list %.1f) "
              "first_paint_cpu_ms=%.1f tray_menus_ms=%.1f refresh_ms=%.2f state_change_ms=%.2f "
              "state_change_cells=%d refresh_cells=%d columns=%d rss_kb=%ld save_ms=%.1f\n",
              count, loaded, firstPaintMs, windowMs, loadMs, listMs, firstPaintCpuMs, trayMs,
              refreshMs, stateMs, stateCells, fullCells, view.model()->columnCount(),
              rssAfter - rssBefore, saveMs);
  ProgramExiting = true;
  shellWindows.reset();
  tray.reset();
  services.reset();
  window.reset();
  DestroyProfileLists();
  return 0;
}
