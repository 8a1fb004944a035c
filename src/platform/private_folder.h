// Creation of a private scratch folder: an exclusive mkdir with owner-only
// rights, so a folder that someone else prepared under the same name in a
// shared temporary folder is never taken over.
#pragma once

#include <QString>

namespace platform {

enum class TPrivateFolderResult { Created, AlreadyExists, Failed };

// Creates Path (its parent must exist) with mode 0700 exactly, whatever the
// umask. AlreadyExists when any entry of that name exists (it is left alone);
// Failed sets the last error.
TPrivateFolderResult CreatePrivateFolder(const QString &Path);

} // namespace platform
