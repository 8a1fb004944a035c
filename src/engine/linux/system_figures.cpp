// The system figures of the general helpers on Linux: free space by statvfs
// on the nearest folder that exists, and where 7-Zip's library lies.
#include "engine/gen_functions.h"

#include "platform/raw_names.h"
#include "shared/diff_variables.h"
#include "shared/startup_state.h"

#include <QFileInfo>

#include <sys/statvfs.h>

#include <climits>

qint64 TGenFunctions::GetDiskFreeSpace(const QString &Path, quint8 Kind) {
  if (Kind > 1 || Path.isEmpty())
    return 0;
  // A destination that does not exist yet lies on the volume of its nearest
  // existing parent.
  QString probe = QFileInfo(Path).absoluteFilePath();
  struct statvfs st {};
  // by path: a figure of the volume a folder the user named lies on, read
  // before anything is written there
  while (::statvfs(StringToRawName(probe).constData(), &st) != 0) {
    const QString parent = QFileInfo(probe).path();
    if (parent == probe)
      return 0;
    probe = parent;
  }
  const long double bytes = Kind == 0 ? static_cast<long double>(st.f_bavail) * st.f_frsize
                                      : static_cast<long double>(st.f_blocks) * st.f_frsize;
  if (bytes <= 0)
    return 0;
  return bytes >= static_cast<long double>(LLONG_MAX) ? LLONG_MAX : static_cast<qint64>(bytes);
}

QString TGenFunctions::Get7zDllPath() {
  const QString own = StartUpState().ProgramFolder + DiffVariables::SevenZipLibraryFileName;
  // by path: the 7-Zip library in the program's own folder
  if (!StartUpState().ProgramFolder.isEmpty() && QFileInfo(own).isFile())
    return own;
  const QString system = DiffVariables::SevenZipSystemLibraryPath;
  // by path: the system's 7-Zip library
  if (QFileInfo(system).isFile())
    return system;
  return QString();
}

bool TGenFunctions::Is7zDllPresent() {
  return !Get7zDllPath().isEmpty();
}
