// Removal of a folder with everything in it. Symlinks are removed as links
// and never followed, and the removal never enters a folder that belongs to
// another mounted filesystem, so a link or a mount inside a deleted folder
// cannot take foreign data with it.
#pragma once

#include "platform/pinned_folders.h"

#include <QByteArray>

namespace platform {

// Removes the folder Name (a bare name) of the folder held open as DirFd
// with everything in it, as RemoveTree does, relative to DirFd only: a link
// or anything else than a folder standing at Name is refused (ELOOP,
// ENOTDIR) and left as it is, and so is a folder that is not Expected (when
// known; ESTALE) or that is a mount root (EXDEV). False with the last error
// set.
bool RemoveTreeAt(int DirFd, const QByteArray &Name, const FileIdentity &Expected = {});

} // namespace platform
