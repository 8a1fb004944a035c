// The process's own mount table kept between readings while it is watched.
// A watcher of it holds the table (ReadMountTable then answers from it) and
// drops it at each change it sees. The table also keeps a descriptor of its
// own on the file, asked without waiting at each reading whether the kernel
// noted a change since: a mount made a moment ago is seen at once, before
// the watcher's thread has woken.
#pragma once

namespace platform::LiveMountTable {

// A watcher of the table starts (Hold) and ends (Release); the table is
// kept while any runs.
void Hold();
void Release();
// A watcher saw a change: the next reading reads the file again.
void Drop();

} // namespace platform::LiveMountTable
