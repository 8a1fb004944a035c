// One entry of "system.log" as the profile loader writes them (three for
// each profile, in a burst that keeps the file open): the CPU an entry costs
// beyond its own write, which every entry still makes. For scale, the same
// bytes written by a bare write() to an open file, and an entry without a
// burst (opened, appended and closed); and the entries of a whole load into a
// new log.
#include "shared/logs.h"
#include "shared/startup_state.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

const QString kEntry = QStringLiteral("Profile data loading for profile \"Profile 123\"");

// A settings folder of its own, with a system log longer than the head that
// tells its encoding, as a log a while in use is.
class TLogFolder {
public:
  TLogFolder() {
    Saved = StartUpState();
    StartUpState().SettingsFolder = Dir.path() + QStringLiteral("/");
    StartUpState().ReadOnlyMode = false;
    for (int i = 0; i < 100; ++i)
      TLogsSystem::WriteSystemLog(kEntry);
  }
  ~TLogFolder() { StartUpState() = Saved; }
  QString Log() const { return Dir.path() + QStringLiteral("/logs/system/system.log"); }

private:
  QTemporaryDir Dir;
  TStartUpState Saved;
};

void BM_SystemLogEntryInBurst(benchmark::State &state) {
  const TLogFolder folder;
  const TLogsSystem::TBurst burst;
  for (auto _ : state)
    TLogsSystem::WriteSystemLog(kEntry);
}

void BM_SystemLogEntryAlone(benchmark::State &state) {
  const TLogFolder folder;
  for (auto _ : state)
    TLogsSystem::WriteSystemLog(kEntry);
}

// The entries of a load of 250 profiles, three for each, in one burst, into
// a log that is new: the first of them find the log shorter than the head
// that tells its encoding.
void BM_EntriesOfALoadIntoANewLog(benchmark::State &state) {
  const TStartUpState saved = StartUpState();
  StartUpState().ReadOnlyMode = false;
  // Each round a settings folder of its own, all removed after the rounds.
  QTemporaryDir dir;
  int round = 0;
  for (auto _ : state) {
    StartUpState().SettingsFolder = dir.path() + QStringLiteral("/%1/").arg(++round);
    const TLogsSystem::TBurst burst;
    for (int i = 0; i < 750; ++i)
      TLogsSystem::WriteSystemLog(kEntry);
  }
  StartUpState() = saved;
}

// The floor: an entry's bytes by one write() to a file held open.
void BM_BareWriteOfAnEntry(benchmark::State &state) {
  const TLogFolder folder;
  const int fd = ::open(QFile::encodeName(folder.Log()).constData(), O_WRONLY | O_APPEND);
  const QByteArray bytes = "\r\n2026-12-15 20:33:00   |   " + kEntry.toUtf8();
  for (auto _ : state)
    benchmark::DoNotOptimize(::write(fd, bytes.constData(), size_t(bytes.size())));
  ::close(fd);
}

} // namespace

BENCHMARK(BM_SystemLogEntryInBurst)->Iterations(200000)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_SystemLogEntryAlone)->Iterations(50000)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_EntriesOfALoadIntoANewLog)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(100)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK(BM_BareWriteOfAnEntry)->Iterations(200000)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK_MAIN();
