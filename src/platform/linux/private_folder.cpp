// mkdir fails with EEXIST on any existing entry (also a symlink), which is
// what makes the creation exclusive; the chmod afterwards undoes the umask,
// which could otherwise leave the folder without owner rights.
#include "platform/private_folder.h"

#include "platform/last_error.h"
#include "platform/raw_names.h"

#include <cerrno>
#include <sys/stat.h>

namespace platform {

TPrivateFolderResult CreatePrivateFolder(const QString &Path) {
  const QByteArray native = StringToRawName(Path);
  if (::mkdir(native.constData(), 0700) != 0) {
    const bool exists = errno == EEXIST;
    SetLastErrorFromErrno();
    return exists ? TPrivateFolderResult::AlreadyExists : TPrivateFolderResult::Failed;
  }
  if (::chmod(native.constData(), 0700) != 0) {
    SetLastErrorFromErrno();
    return TPrivateFolderResult::Failed;
  }
  return TPrivateFolderResult::Created;
}

} // namespace platform
