// The process's limit of open files, as what a part that holds many folders
// open may count on. Such a part sizes what it holds by what is left, so a
// low limit (`ulimit -n`, a service's setting) makes it slower, never makes
// it fail where a plain walk would not.
#pragma once

namespace platform {

// How many more descriptors the process can open under its limit now; -1
// when there is no limit. None left (the count itself could not open its
// listing) is 0, never "no limit".
long FreeDescriptors();

// Raises the process's soft limit of open files to its hard limit, as
// programs that hold many files open do: a soft limit of 1024 is a
// historical figure for select(), which the suite never uses, and a run, the
// toolkit's threads and the watches all draw on the same count. The
// programs the process starts get the limit it was started with back
// (KeepUserProcessSettings): select() and programs that close every number
// up to their limit count on the usual one.
void RaiseOpenFileLimit();

} // namespace platform
