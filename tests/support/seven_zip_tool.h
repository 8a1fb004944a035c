// 7-Zip's own program, which tests run on the archives the suite makes.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStringList>

namespace testsupport {

// Runs "7z" with Arguments: its exit code (-1 when it did not end), and in
// Output what it wrote: its standard output, with its errors as well when
// Merged (without them, "x -so" gives an entry's bytes alone).
inline int SevenZip(const QStringList &Arguments, QByteArray *Output = nullptr,
                    bool Merged = true) {
  QProcess process;
  if (Merged)
    process.setProcessChannelMode(QProcess::MergedChannels);
  process.start("7z", Arguments);
  process.closeWriteChannel();
  if (!process.waitForFinished(120000))
    return -1;
  if (Output)
    *Output = process.readAllStandardOutput();
  return process.exitCode();
}

} // namespace testsupport
