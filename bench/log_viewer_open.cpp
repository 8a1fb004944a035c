// The log viewer as a whole program for log_viewer_vs_grep.sh. The viewer
// opens offscreen on a day without a log, one profile is chosen, and then
// the clock starts when the user chooses the long day on the calendar: it
// prints how long the window took to show and paint the first filtered
// lines, to know them and to have the whole filtered page in place and
// painted. Then "all profiles" is chosen, and the same figures of the whole
// day follow. With each: the processor time the process spent (every
// thread) until the first lines and the whole page were painted, the longest
// time the window did not answer events; last the peak memory of the
// process.
// Usage: kv_log_viewer_open SETTINGS_FOLDER YYYYMMDD GUID
#include "shared/clock.h"
#include "shared/diff_variables.h"
#include "shared/startup_state.h"
#include "shared/test_seams.h"
#include "store/option_records.h"
#include "store/profile_list.h"
#include "viewers/log_viewer.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <time.h>

namespace {

qint64 PeakKiB() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly))
    return -1;
  for (const QByteArray &line : status.readAll().split('\n'))
    if (line.startsWith("VmHWM:"))
      return line.mid(6).trimmed().split(' ').first().toLongLong();
  return -1;
}

// When the window's signals of one load came, in milliseconds from Start,
// and when the page had been painted after its first lines showed and after
// the whole page was in place.
struct TLoadTimes {
  double First = -1;
  double FirstPainted = -1;
  double Shown = -1;
  double Loaded = -1;
  double LoadedPainted = -1;
  // The process's processor time until the two paints.
  double FirstPaintedCpu = -1;
  double LoadedPaintedCpu = -1;
  qint64 LongestStall = 0;
};

double CpuMs() {
  struct timespec now {};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

class TLoadClock : public QObject {
public:
  explicit TLoadClock(TFormLog &Form) {
    connect(&Form, &TFormLog::FirstLinesShown, this, [this] {
      Times.First = Elapsed();
      FPaintAwaited = &TLoadTimes::FirstPainted;
    });
    connect(&Form, &TFormLog::LogShown, this, [this] {
      Times.Shown = Elapsed();
      FLoop.quit();
    });
    connect(&Form, &TFormLog::LogLoaded, this, [this] {
      Times.Loaded = Elapsed();
      FPaintAwaited = &TLoadTimes::LoadedPainted;
      FLoop.quit();
    });
    Form.Viewer()->viewport()->installEventFilter(this);
    // The longest gap between two ticks of a 5 ms timer: how long the
    // window did not answer.
    FTicker.setInterval(5);
    connect(&FTicker, &QTimer::timeout, this,
            [this] { Times.LongestStall = std::max(Times.LongestStall, FSinceTick.restart()); });
  }
  // Clears the times and starts the clock; Act is what the user does.
  void Start(const std::function<void()> &Act) {
    Times = TLoadTimes();
    FPaintAwaited = nullptr;
    FClock.start();
    FCpuStart = CpuMs();
    FSinceTick.start();
    FTicker.start();
    Act();
  }
  // Runs the loop until the load's time Which is known.
  void WaitFor(double TLoadTimes::*Which) {
    while (Times.*Which < 0)
      FLoop.exec();
  }
  void Stop() { FTicker.stop(); }
  TLoadTimes Times;

protected:
  // The viewer's first paint after the first lines showed, or after the
  // whole page came, is delivered from here, so its end is known.
  bool eventFilter(QObject *Watched, QEvent *Event) override {
    if (Event->type() != QEvent::Paint || !FPaintAwaited)
      return false;
    double TLoadTimes::*which = FPaintAwaited;
    FPaintAwaited = nullptr;
    QCoreApplication::sendEvent(Watched, Event);
    Times.*which = Elapsed();
    const double cpu = CpuMs() - FCpuStart;
    (which == &TLoadTimes::LoadedPainted ? Times.LoadedPaintedCpu : Times.FirstPaintedCpu) = cpu;
    // A page short enough to come whole shows its first lines with it.
    if (Times.FirstPainted < 0) {
      Times.FirstPainted = Times.*which;
      Times.FirstPaintedCpu = cpu;
    }
    FLoop.quit();
    return true;
  }

private:
  double Elapsed() const { return static_cast<double>(FClock.nsecsElapsed()) / 1e6; }

  QElapsedTimer FClock;
  double FCpuStart = 0;
  QElapsedTimer FSinceTick;
  QTimer FTicker;
  QEventLoop FLoop;
  double TLoadTimes::*FPaintAwaited = nullptr;
};

void Print(const char *Prefix, const TLoadTimes &Times) {
  std::printf("%s_first_ms=%.2f\n%s_first_painted_ms=%.2f\n%s_shown_ms=%.2f\n"
              "%s_loaded_ms=%.2f\n%s_loaded_painted_ms=%.2f\n%s_longest_stall_ms=%lld\n"
              "%s_first_painted_cpu_ms=%.2f\n%s_loaded_painted_cpu_ms=%.2f\n",
              Prefix, Times.First, Prefix, Times.FirstPainted, Prefix, Times.Shown, Prefix,
              Times.Loaded, Prefix, Times.LoadedPainted, Prefix,
              static_cast<long long>(Times.LongestStall), Prefix, Times.FirstPaintedCpu, Prefix,
              Times.LoadedPaintedCpu);
}

} // namespace

int main(int argc, char **argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s SETTINGS_FOLDER YYYYMMDD GUID\n", argv[0]);
    return 2;
  }
  StartUpState().SettingsFolder = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
  GeneralOptions.FLanguage = TLanguageList::EN;
  const QDate day = QDate::fromString(QString::fromLatin1(argv[2]), QStringLiteral("yyyyMMdd"));
  // The window opens on the day after, which has no log.
  Clock::ScopedFixedTime fixed(QDateTime(day.addDays(1), QTime(12, 0)));
  CreateProfileLists();
  auto profile = std::make_unique<TProfileData>();
  profile->GUID = QString::fromLatin1(argv[3]);
  profile->SetProfileName(QStringLiteral("Target"));
  ProfileList().Add(std::move(profile));

  TFormLog form;
  form.resize(1000, 700);
  auto *calendar = form.findChild<QCalendarWidget *>(QStringLiteral("MonthCalendar1"));
  auto *profiles = form.findChild<QComboBox *>(QStringLiteral("ComboBox1"));
  TLoadClock load(form);
  load.Start([&form] { form.show(); });
  load.WaitFor(&TLoadTimes::Loaded);
  load.Start([profiles] { profiles->setCurrentIndex(1); });
  load.WaitFor(&TLoadTimes::Loaded);

  // The profile is chosen; the user chooses the day.
  load.Start([calendar, day] { calendar->setSelectedDate(day); });
  load.WaitFor(&TLoadTimes::FirstPainted);
  load.WaitFor(&TLoadTimes::LoadedPainted);
  const TLoadTimes filtered = load.Times;
  const qsizetype filteredLines = form.ShownLines().size();

  // The whole day.
  load.Start([profiles] { profiles->setCurrentIndex(0); });
  load.WaitFor(&TLoadTimes::FirstPainted);
  load.WaitFor(&TLoadTimes::LoadedPainted);
  const TLoadTimes whole = load.Times;
  load.Stop();

  Print("filtered", filtered);
  Print("day", whole);
  std::printf("filtered_lines=%lld\nday_lines=%lld\npeak_kib=%lld\n",
              static_cast<long long>(filteredLines),
              static_cast<long long>(form.ShownLines().size()), static_cast<long long>(PeakKiB()));
  DestroyProfileLists();
  return 0;
}
