// List names and tree snapshots of the include/exclude editor. The snapshot
// is a versioned binary stream: texts as UTF-16 keep every name, including
// line breaks and bytes that are not UTF-8 (held as lone surrogates).
#include "editor/include_exclude_core.h"

#include "platform/atomic_file.h"
#include "platform/raw_names.h"
#include "store/list_entry.h"

#include <QDataStream>
#include <QFile>
#include <QIODevice>

#include <algorithm>

#include <sys/stat.h>

namespace {

constexpr quint32 kSnapshotMagic = 0x4B565444; // "KVTD"
constexpr quint32 kSnapshotVersion = 1;

// By the name's own bytes (a QFileInfo would re-encode it).
bool IsFolder(const QString &Path) {
  struct stat st {};
  return ::lstat(StringToRawName(Path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

QStringList IncludeExcludeListNames(const QStringList &Checked, const QString &RootWithSlash) {
  QStringList sorted = Checked;
  sorted.sort(Qt::CaseSensitive);
  QStringList kept;
  for (const QString &name : Checked) {
    if (IsFolder(name)) {
      // The names below the folder sort right from its path plus "/" on.
      const QString prefix = name + '/';
      const auto at = std::lower_bound(sorted.cbegin(), sorted.cend(), prefix);
      if (at != sorted.cend() && at->startsWith(prefix))
        continue;
    }
    kept.append(name);
  }
  for (QString &name : kept) {
    if (!RootWithSlash.isEmpty() && name.startsWith(RootWithSlash))
      name.remove(0, RootWithSlash.size());
    // A name a plain list line would change is kept as its exact bytes.
    name = ListEntryForRawName(StringToRawName(name));
  }
  return kept;
}

bool SaveTreeSnapshot(const QString &FileName, const TTreeSnapshot &Snapshot) {
  QByteArray bytes;
  {
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << kSnapshotMagic << kSnapshotVersion << Snapshot.ViewName << Snapshot.RootPath
        << Snapshot.Expanded << Snapshot.Selected << Snapshot.Focused << Snapshot.TopItem
        << quint32(Snapshot.Checks.size());
    for (const auto &[path, state] : Snapshot.Checks)
      out << path << quint8(state);
  }
  return platform::AtomicWriteFile(FileName, bytes);
}

std::optional<TTreeSnapshot> LoadTreeSnapshot(const QString &FileName) {
  QFile file(FileName);
  if (!file.open(QIODevice::ReadOnly))
    return std::nullopt;
  QDataStream in(&file);
  in.setVersion(QDataStream::Qt_6_0);
  quint32 magic = 0, version = 0, count = 0;
  in >> magic >> version;
  if (magic != kSnapshotMagic || version != kSnapshotVersion)
    return std::nullopt;
  TTreeSnapshot snapshot;
  in >> snapshot.ViewName >> snapshot.RootPath >> snapshot.Expanded >> snapshot.Selected >>
      snapshot.Focused >> snapshot.TopItem >> count;
  for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
    QString path;
    quint8 state = 0;
    in >> path >> state;
    if (state <= quint8(TCheckState::Mixed))
      snapshot.Checks.emplace(path, TCheckState(state));
  }
  if (in.status() != QDataStream::Ok)
    return std::nullopt;
  return snapshot;
}
