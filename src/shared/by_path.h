// The one header through which code reaches the helpers of the layers below
// that open, make, copy, rename, delete or read a file system entry by its
// path: the headers it includes are behind it. A run reaches its source and
// destination only through the folders it holds (openat, renameat, unlinkat
// relative to a held descriptor), so a source of src/engine includes this
// header only below a comment "// by path: ..." that says why, and every
// call of a helper behind it, as of any other call by path, says why too.
// The configuration checks the includes and the text of src/engine, and
// the build checks what each of its objects calls (cmake/HeldFolders.cmake).
#pragma once

#include "platform/atomic_file.h"
#include "platform/by_path.h"
#include "shared/directories_utils.h"
#include "shared/files_utils.h"
#include "shared/hashing_utils.h"
#include "shared/ini_file.h"
#include "shared/shell_link.h"
#include "shared/update_staging.h"
#include "shared/version_block.h"
