// The profile file read on a worker while the start goes on: the load that
// follows takes the read when the file is still the one that was read.
#include "store/profile_file.h"
#include "store/profile_file_parts.h"

#include "shared/file_errors.h"
#include "shared/ini_file.h"
#include "store/profile_keys.h"

#include <vector>

using namespace profilefile;

namespace {

TProfilesFileReadAhead *gReadAhead = nullptr;

} // namespace

TProfilesFileReadAhead::TProfilesFileReadAhead(const QString &FileName)
    : FRead(std::make_shared<TRead>()) {
  FRead->FileName = FileName;
  gReadAhead = this;
  FTask = RunOnWorker(
      nullptr,
      [read = FRead] {
        if (!StampOf(read->FileName))
          return;
        // A file that cannot be read, or that never held still while it
        // was read, is left to the load, which tells why.
        try {
          TSteadyRead steady = ReadSteadily(read->FileName);
          if (!steady.Stamp)
            return;
          read->Ini = std::move(steady.Ini);
          read->Stamp = steady.Stamp;
          read->Digest = platform::FileContentDigest(steady.Bytes);
        } catch (const EFileError &) {
          return;
        }
        for (const QString &s : read->Ini->ReadSections())
          read->Sections.push_back(s);
        const size_t listed = std::min(read->Sections.size(), size_t(MaxProfileCount));
        read->Readers.reserve(listed);
        for (size_t i = 0; i < listed; ++i)
          read->Readers.push_back(std::make_unique<TProfileSectionReader>(
              *read->Ini, read->Sections[i], TProfileSectionReader::TakeAll));
        read->Carried = std::make_unique<TMemIniFile>(QString());
        for (size_t i = listed; i < read->Sections.size(); ++i)
          read->Ini->CarrySection(*read->Carried, read->Sections[i]);
      },
      [] {});
}

TProfilesFileReadAhead::~TProfilesFileReadAhead() {
  WaitForRead();
  if (gReadAhead == this)
    gReadAhead = nullptr;
}

std::shared_ptr<TProfilesFileReadAhead::TRead>
TProfilesFileReadAhead::Take(const QString &FileName) {
  if (!gReadAhead || !gReadAhead->FRead || gReadAhead->FRead->FileName != FileName)
    return nullptr;
  gReadAhead->WaitForRead();
  // Taken once: a later load of the file reads it anew.
  std::shared_ptr<TRead> read = std::exchange(gReadAhead->FRead, nullptr);
  if (!read->Ini || !SameStamp(read->Stamp, StampOf(FileName)))
    return nullptr;
  return read;
}
