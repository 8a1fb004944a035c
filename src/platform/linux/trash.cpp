// The trash through GIO's g_file_trash, the implementation desktops use: it
// writes the ".trashinfo" with the original path escaped as the format wants
// and picks the home trash or a volume's ".Trash-<uid>" the standard way.
#include "platform/trash.h"

#include "platform/last_error.h"

#include <cerrno>
// GIO names a struct field "signals", which Qt defines as a keyword macro.
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

namespace platform {

namespace {
int ErrnoOf(const GError *error) {
  if (!error || error->domain != G_IO_ERROR)
    return EIO;
  switch (error->code) {
  case G_IO_ERROR_NOT_FOUND:
    return ENOENT;
  case G_IO_ERROR_PERMISSION_DENIED:
    return EACCES;
  case G_IO_ERROR_NOT_SUPPORTED:
    return EOPNOTSUPP;
  case G_IO_ERROR_NO_SPACE:
    return ENOSPC;
  case G_IO_ERROR_READ_ONLY:
    return EROFS;
  case G_IO_ERROR_FILENAME_TOO_LONG:
    // A name near the limit leaves no room for the ".trashinfo" suffix.
    return ENAMETOOLONG;
  case G_IO_ERROR_BUSY:
    return EBUSY;
  default:
    return EIO;
  }
}
} // namespace

bool MoveToTrash(const QByteArray &Path, QString *ErrorText) {
  if (Path.isEmpty()) {
    SetLastError(ENOENT);
    if (ErrorText)
      *ErrorText = SystemErrorText(ENOENT);
    return false;
  }
  GFile *file = g_file_new_for_path(Path.constData());
  GError *error = nullptr;
  const bool ok = g_file_trash(file, nullptr, &error);
  g_object_unref(file);
  if (ok)
    return true;
  SetLastError(ErrnoOf(error));
  if (ErrorText)
    *ErrorText = error ? QString::fromUtf8(error->message) : SystemErrorText(EIO);
  if (error)
    g_error_free(error);
  return false;
}

QByteArray HomeTrashFolder() {
  QByteArray folder(g_get_user_data_dir());
  folder.append("/Trash");
  return folder;
}

} // namespace platform
