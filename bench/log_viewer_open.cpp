// The log viewer as a whole program for log_viewer_vs_grep.sh: opens the
// viewer offscreen on a day log, then filters it to one profile, and prints
// how long the window took to show lines, the filtered page and the whole
// filtered page, the longest time the window did not answer events, and the
// peak memory of the process.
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

// Runs the loop until Signal of Form is emitted.
template <class Signal> void WaitFor(TFormLog &Form, Signal What) {
  QEventLoop loop;
  QObject::connect(&Form, What, &loop, &QEventLoop::quit);
  loop.exec();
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
  QElapsedTimer clock;
  clock.start();
  sinceTick.start();
  ticker.start();
  form.show();
  WaitFor(form, &TFormLog::LogShown);
  const qint64 opened = clock.elapsed();
  const qint64 openStall = longestStall;

  // The profile is chosen while the whole day may still be building.
  longestStall = 0;
  clock.restart();
  sinceTick.restart();
  QTimer::singleShot(0, &form, [&form] {
    form.findChild<QComboBox *>(QStringLiteral("ComboBox1"))->setCurrentIndex(1);
  });
  WaitFor(form, &TFormLog::LogShown);
  const qint64 filteredShown = clock.elapsed();
  if (form.IsLoading())
    WaitFor(form, &TFormLog::LogLoaded);
  const qint64 filteredLoaded = clock.elapsed();
  ticker.stop();

  std::printf("opened_ms=%lld\nopen_longest_stall_ms=%lld\nfiltered_shown_ms=%lld\n"
              "filtered_loaded_ms=%lld\nfilter_longest_stall_ms=%lld\nfiltered_lines=%lld\n"
              "peak_kib=%lld\n",
              static_cast<long long>(opened), static_cast<long long>(openStall),
              static_cast<long long>(filteredShown), static_cast<long long>(filteredLoaded),
              static_cast<long long>(longestStall),
              static_cast<long long>(form.ShownLines().size()), static_cast<long long>(PeakKiB()));
  DestroyProfileLists();
  return 0;
}
