// The log viewer as a whole program for log_viewer_vs_grep.sh: opens the
// viewer offscreen on a day log, then filters it to one profile, and prints
// how long the window took to show its first lines and to paint them, to
// know the lines and to have the whole page, the longest time the window did
// not answer events, and the peak memory of the process.
// Usage: kv_log_viewer_open SETTINGS_FOLDER YYYYMMDD GUID
#include "shared/clock.h"
#include "shared/diff_variables.h"
#include "shared/startup_state.h"
#include "store/option_records.h"
#include "store/profile_list.h"
#include "viewers/log_viewer.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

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
// and when the viewer had painted after its first lines showed.
struct TLoadTimes {
  double First = -1;
  double Painted = -1;
  double Shown = -1;
  double Loaded = -1;
};

class TLoadClock : public QObject {
public:
  explicit TLoadClock(TFormLog &Form) {
    connect(&Form, &TFormLog::FirstLinesShown, this, [this] {
      Times.First = Elapsed();
      FPaintAwaited = true;
    });
    connect(&Form, &TFormLog::LogShown, this, [this] {
      Times.Shown = Elapsed();
      FLoop.quit();
    });
    connect(&Form, &TFormLog::LogLoaded, this, [this] {
      Times.Loaded = Elapsed();
      FLoop.quit();
    });
    Form.Viewer()->viewport()->installEventFilter(this);
  }
  void Start() {
    Times = TLoadTimes();
    FPaintAwaited = false;
    FClock.start();
  }
  // Runs the loop until the load's time Which is known.
  void WaitFor(double TLoadTimes::*Which) {
    while (Times.*Which < 0)
      FLoop.exec();
  }
  TLoadTimes Times;

protected:
  // The viewer's first paint after the first lines showed is delivered from
  // here, so its end is known.
  bool eventFilter(QObject *Watched, QEvent *Event) override {
    if (Event->type() != QEvent::Paint || !FPaintAwaited)
      return false;
    FPaintAwaited = false;
    QCoreApplication::sendEvent(Watched, Event);
    Times.Painted = Elapsed();
    FLoop.quit();
    return true;
  }

private:
  double Elapsed() const { return static_cast<double>(FClock.nsecsElapsed()) / 1e6; }

  QElapsedTimer FClock;
  QEventLoop FLoop;
  bool FPaintAwaited = false;
};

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
  Clock::ScopedFixedTime fixed(QDateTime(day, QTime(12, 0)));
  CreateProfileLists();
  auto profile = std::make_unique<TProfileData>();
  profile->GUID = QString::fromLatin1(argv[3]);
  profile->SetProfileName(QStringLiteral("Target"));
  ProfileList().Add(std::move(profile));

  // The longest gap between two ticks of a 5 ms timer: how long the window
  // did not answer.
  QElapsedTimer sinceTick;
  qint64 longestStall = 0;
  QTimer ticker;
  ticker.setInterval(5);
  QObject::connect(&ticker, &QTimer::timeout,
                   [&] { longestStall = std::max(longestStall, sinceTick.restart()); });

  TFormLog form;
  form.resize(1000, 700);
  TLoadClock load(form);
  load.Start();
  sinceTick.start();
  ticker.start();
  form.show();
  load.WaitFor(&TLoadTimes::Shown);
  const TLoadTimes opened = load.Times;
  const qint64 openStall = longestStall;

  // The profile is chosen while the whole day may still be building.
  longestStall = 0;
  sinceTick.restart();
  load.Start();
  QTimer::singleShot(0, &form, [&form] {
    form.findChild<QComboBox *>(QStringLiteral("ComboBox1"))->setCurrentIndex(1);
  });
  load.WaitFor(&TLoadTimes::Loaded);
  load.WaitFor(&TLoadTimes::Painted);
  const TLoadTimes filtered = load.Times;
  ticker.stop();

  std::printf("opened_first_ms=%.2f\nopened_ms=%.2f\nopen_longest_stall_ms=%lld\n"
              "filtered_first_ms=%.2f\nfiltered_painted_ms=%.2f\nfiltered_shown_ms=%.2f\n"
              "filtered_loaded_ms=%.2f\nfilter_longest_stall_ms=%lld\nfiltered_lines=%lld\n"
              "peak_kib=%lld\n",
              opened.First, opened.Shown, static_cast<long long>(openStall), filtered.First,
              filtered.Painted, filtered.Shown, filtered.Loaded,
              static_cast<long long>(longestStall),
              static_cast<long long>(form.ShownLines().size()), static_cast<long long>(PeakKiB()));
  DestroyProfileLists();
  return 0;
}
