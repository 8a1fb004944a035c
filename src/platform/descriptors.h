// The process's limit of open files, as what a part that holds many folders
// open may count on. Such a part sizes what it holds by what is left, so a
// low limit (`ulimit -n`, a service's setting) makes it slower, never makes
// it fail where a plain walk would not.
#pragma once

namespace platform {

// How many more descriptors the process can open under its limit now; -1
// when there is no limit or it cannot be told.
long FreeDescriptors();

} // namespace platform
