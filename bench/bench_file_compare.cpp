// Byte and digest comparison of two equal files, the worst case of a
// byte-comparing run (every block must be read): the figure to compare with
// the disk's sequential read speed.
#include "engine/file_compare.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QString WriteFile(const QTemporaryDir &Dir, const QString &Name, qint64 Size) {
  const QString path = Dir.filePath(Name);
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  QByteArray block(1024 * 1024, 'k');
  for (qint64 done = 0; done < Size; done += block.size())
    file.write(block.constData(), std::min<qint64>(block.size(), Size - done));
  return path;
}

void BM_FilesEqualByContent(benchmark::State &State) {
  QTemporaryDir dir;
  const qint64 size = State.range(0) * 1024 * 1024;
  const QString a = WriteFile(dir, "a", size);
  const QString b = WriteFile(dir, "b", size);
  for (auto _ : State)
    benchmark::DoNotOptimize(FilesEqualByContent(a, b));
  State.SetBytesProcessed(State.iterations() * size * 2);
}
BENCHMARK(BM_FilesEqualByContent)->Arg(1)->Arg(64)->Arg(256)->Unit(benchmark::kMillisecond);

void BM_FilesEqualByDigest(benchmark::State &State) {
  QTemporaryDir dir;
  const qint64 size = State.range(0) * 1024 * 1024;
  const QString a = WriteFile(dir, "a", size);
  const QString b = WriteFile(dir, "b", size);
  for (auto _ : State)
    benchmark::DoNotOptimize(FilesEqualByDigest(a, b));
  State.SetBytesProcessed(State.iterations() * size * 2);
}
BENCHMARK(BM_FilesEqualByDigest)->Arg(1)->Arg(64)->Arg(256)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
