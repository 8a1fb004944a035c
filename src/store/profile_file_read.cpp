// The steady read of a profile file: the file is read whole, and its details
// (the same file, its size and times) before and after the read tell
// whether another program changed it meanwhile, in which case it is read
// again. The record of what the file held of a profile lives here too.
#include "store/profile_file.h"
#include "store/profile_file_parts.h"
#include "store/test_seams.h"

#include "platform/file_copy.h"
#include "platform/last_error.h"
#include "platform/raw_names.h"
#include "shared/files_utils.h"
#include "shared/ini_file.h"

#include <QFileInfo>
#include <QThread>

#include <cerrno>

namespace profilefile {

namespace {

// How often a read of the profile file is made again when the file changed
// under it (an editor or a sync tool writing it, a slow network folder).
constexpr int kSteadyReads = 5;
// How often, and how far apart, a merge reads a file again that another
// program is still writing: about a second in all.
constexpr int kMergeReads = 20;
constexpr unsigned long kMergeReadPauseMs = 50;

// One read: the bytes and the store made of them. A missing file gives an
// empty store; any other failure raises with the system's reason.
void ReadOnce(const QString &FileName, TSteadyRead &Read) {
  QByteArray bytes;
  bool openFailed = false;
  if (!TFilesUtils::ReadFileBytes(FileName, bytes, &openFailed)) {
    if (!openFailed || platform::LastError() != ENOENT)
      TFilesUtils::RaiseReadFailure(FileName, openFailed);
    platform::SetLastError(0);
    bytes.clear();
  }
  // A second section of a profile's name is a record of its own, kept as
  // it stands, never joined to the first.
  Read.Ini = TMemIniFile::FromBytes(bytes, TSectionTwins::Keep);
  Read.Bytes = std::move(bytes);
}

bool EndsInsideALine(const QByteArray &Bytes) {
  return !Bytes.isEmpty() && Bytes.back() != '\n' && Bytes.back() != '\r';
}

} // namespace

TProfileList &ListOfKind(int Kind) {
  return Kind == ProfileKindPresets ? PresetList() : ProfileList();
}

std::optional<struct stat> StampOf(const QString &FileName) {
  struct stat st {};
  if (::stat(StringToRawName(FileName).constData(), &st) != 0 || !S_ISREG(st.st_mode))
    return std::nullopt;
  return st;
}

bool SameStamp(const std::optional<struct stat> &A, const std::optional<struct stat> &B) {
  return A && B && platform::SameFileUnchanged(*A, *B);
}

platform::TExpectedFile TSteadyRead::Expected() const {
  return {Stamp, Stamp ? platform::FileContentDigest(Bytes) : QByteArray()};
}

bool TSteadyRead::Cut() const {
  return EndsInsideALine(Bytes) || !Ini || Ini->ReadSections().isEmpty();
}

QString TSteadyRead::PartialSection() const {
  if (!Ini || !EndsInsideALine(Bytes))
    return {};
  const QStringList sections = Ini->ReadSections();
  return sections.isEmpty() ? QString() : sections.last();
}

std::function<void()> &ReadHook() {
  static std::function<void()> hook;
  return hook;
}

TSteadyRead ReadSteadily(const QString &FileName) {
  TSteadyRead read;
  while (read.Reads < kSteadyReads) {
    ++read.Reads;
    const std::optional<struct stat> before = StampOf(FileName);
    ReadOnce(FileName, read);
    if (ReadHook())
      ReadHook()();
    const std::optional<struct stat> after = StampOf(FileName);
    if (SameStamp(before, after)) {
      read.Stamp = before;
      read.Steady = true;
      return read;
    }
    if (!before && !after && !QFileInfo::exists(FileName)) {
      read.Steady = true;
      return read;
    }
  }
  return read;
}

TSteadyRead ReadForMerge(const QString &FileName, bool HoldsSections) {
  TSteadyRead read = ReadSteadily(FileName);
  for (int i = 1; i < kMergeReads && (!read.Steady || (HoldsSections && read.Cut())); ++i) {
    QThread::msleep(kMergeReadPauseMs);
    read = ReadSteadily(FileName);
  }
  return read;
}

std::shared_ptr<const TProfileData::TStoredSection>
StoredSectionOf(const TProfileData &P, const QString &Name, std::optional<size_t> Written,
                std::optional<QString> GUIDAsRead) {
  std::shared_ptr<TProfileData> copy = P.CopyForRun();
  copy->Stored.reset();
  return std::make_shared<const TProfileData::TStoredSection>(
      TProfileData::TStoredSection{Name, std::move(copy), Written, std::move(GUIDAsRead)});
}

QStringList StoredOrder(const TProfileList &List) {
  QStringList names;
  for (int i = 0; i < List.Count(); ++i)
    if (const TProfileData *p = List.Items(i); p->Stored && !p->IsQuickCopyProfile)
      names << p->Stored->Name;
  return names;
}

} // namespace profilefile

void SetProfileFileReadHook(std::function<void()> Hook) {
  profilefile::ReadHook() = std::move(Hook);
}
