/*
 * Reads a mountinfo file into mount entries and finds the entry a path falls under. While Hold
 * keeps a descriptor open on the process's own table, ReadMountTable polls it and parses the file
 * again only if a change was noted or the kept table is not valid. Another path, or the own table
 * without that descriptor, is read afresh at each call. Hold, Release, Drop and that kept branch
 * share one state under one mutex.
 */
#include "platform/mount_table.h"

#include "platform/linux/live_mount_table.h"
#include "platform/test_seams.h"

#include <QFile>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <unistd.h>

namespace platform {

namespace {

// Counts readings of the process's own table that went to the file; an answer from the kept table
// leaves it as it is.
std::atomic<quint64> LiveReads{0};

bool IsLiveTable(const QString &Path) {
  return Path == QLatin1String(kDefaultMountInfo);
}

// The whole file through a descriptor held open: from its start to its end
// (a proc file has no size to read up to).
QByteArray ReadFrom(int Fd) {
  QByteArray text;
  if (::lseek(Fd, 0, SEEK_SET) != 0)
    return text;
  char buffer[16384];
  for (;;) {
    const ssize_t n = ::read(Fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      break;
    text.append(buffer, n);
  }
  return text;
}

// The kept table. Never destroyed: threads may read the table while the
// program ends.
struct TLiveTable {
  std::mutex Mutex;
  int Holders = 0;
  int Fd = -1;
  bool Valid = false;
  QVector<MountEntry> Table;
};

TLiveTable &Live() {
  static TLiveTable *table = new TLiveTable;
  return *table;
}

} // namespace

namespace LiveMountTable {

void Hold() {
  TLiveTable &live = Live();
  const std::lock_guard<std::mutex> lock(live.Mutex);
  // Only the first holder opens the descriptor. If that open fails, Fd stays -1 and ReadMountTable
  // falls back to opening the file itself.
  if (live.Holders++ > 0)
    return;
  // The kernel notes for this descriptor every change after its opening.
  live.Fd = ::open(kDefaultMountInfo, O_RDONLY | O_CLOEXEC);
  live.Valid = false;
}

void Release() {
  TLiveTable &live = Live();
  const std::lock_guard<std::mutex> lock(live.Mutex);
  // A Release without a Hold changes nothing; with two holders the first Release only lowers the
  // count.
  if (live.Holders == 0 || --live.Holders > 0)
    return;
  if (live.Fd >= 0)
    ::close(live.Fd);
  live.Fd = -1;
  live.Valid = false;
  live.Table.clear();
}

void Drop() {
  TLiveTable &live = Live();
  const std::lock_guard<std::mutex> lock(live.Mutex);
  live.Valid = false;
}

} // namespace LiveMountTable

QByteArray DecodeMountField(const QByteArray &field) {
  QByteArray out;
  out.reserve(field.size());
  for (int i = 0; i < field.size(); ++i) {
    const char c = field[i];
    if (c == '\\' && i + 3 < field.size()) {
      const char a = field[i + 1], b = field[i + 2], d = field[i + 3];
      if (a >= '0' && a <= '3' && b >= '0' && b <= '7' && d >= '0' && d <= '7') {
        // Three octal digits make one byte: "\040" gives 0 * 64 + 4 * 8 + 0 = 32, a space. A first
        // digit of at most 3 keeps the value within 255; anything else after a backslash is copied
        // unchanged.
        out.append(static_cast<char>((a - '0') * 64 + (b - '0') * 8 + (d - '0')));
        i += 3;
        continue;
      }
    }
    out.append(c);
  }
  return out;
}

QVector<MountEntry> ParseMountInfo(const QByteArray &text) {
  QVector<MountEntry> result;
  for (const QByteArray &line : text.split('\n')) {
    if (line.trimmed().isEmpty())
      continue;
    const QList<QByteArray> fields = line.split(' ');
    // Fields: id parent major:minor root mountpoint options [optional...] - fstype source superopts
    const int dash = fields.indexOf(QByteArray("-"), 6);
    // The search starts at 6, past the fixed fields, so a "-" among those is not taken for the
    // separator. Type and source must follow it; the super options may be absent.
    if (fields.size() < 7 || dash < 0 || dash + 2 >= fields.size())
      continue;
    MountEntry e;
    bool ok1 = false, ok2 = false;
    e.MountId = fields[0].toInt(&ok1);
    e.ParentId = fields[1].toInt(&ok2);
    const QList<QByteArray> dev = fields[2].split(':');
    if (!ok1 || !ok2 || dev.size() != 2)
      continue;
    e.Major = dev[0].toUInt();
    e.Minor = dev[1].toUInt();
    e.Root = DecodeMountField(fields[3]);
    e.MountPoint = DecodeMountField(fields[4]);
    e.Options = fields[5];
    e.FsType = DecodeMountField(fields[dash + 1]);
    e.Source = DecodeMountField(fields[dash + 2]);
    if (dash + 3 < fields.size())
      e.SuperOptions = fields[dash + 3];
    result.append(e);
  }
  return result;
}

QVector<MountEntry> ReadMountTable(const QString &mountInfoPath) {
  const bool live = IsLiveTable(mountInfoPath);
  if (live) {
    TLiveTable &kept = Live();
    const std::lock_guard<std::mutex> lock(kept.Mutex);
    if (kept.Fd >= 0) {
      // POLLPRI (with POLLERR) once for each change since the last look.
      pollfd changed = {kept.Fd, POLLPRI, 0};
      // The zero timeout never waits while the mutex is held. Polling comes before reading, so a
      // change made during the read shows at the next poll.
      if (::poll(&changed, 1, 0) > 0 && (changed.revents & (POLLPRI | POLLERR)))
        kept.Valid = false;
      if (!kept.Valid) {
        ++LiveReads;
        const QByteArray text = ReadFrom(kept.Fd);
        kept.Table = ParseMountInfo(text);
        // An empty reading is not kept: the next call tries the file again.
        kept.Valid = !text.isEmpty();
      }
      return kept.Table;
    }
  }
  QFile file(mountInfoPath);
  if (!file.open(QIODevice::ReadOnly))
    return {};
  if (live)
    ++LiveReads;
  // mountinfo is a proc file without a size: read until the end.
  return ParseMountInfo(file.readAll());
}

quint64 LiveMountTableReads() {
  return LiveReads.load();
}

int FindMountOf(const QVector<MountEntry> &mounts, const QByteArray &absolutePath) {
  int best = -1;
  int bestLength = -1;
  for (int i = 0; i < mounts.size(); ++i) {
    const QByteArray &mp = mounts[i].MountPoint;
    bool matches = false;
    if (mp == "/")
      matches = absolutePath.startsWith('/');
    else
      matches =
          absolutePath == mp || (absolutePath.startsWith(mp) && absolutePath.size() > mp.size() &&
                                 absolutePath[mp.size()] == '/');
    // The longest mount point wins, and of equal ones the later entry. For "/home/me", "/home" (5)
    // beats "/" (1); "/homework" does not match "/home", as no slash follows. Without a match the
    // result is -1.
    if (matches && mp.size() >= bestLength) {
      best = i;
      bestLength = mp.size();
    }
  }
  return best;
}

} // namespace platform
