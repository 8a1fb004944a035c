// The temporary files that copies and saves write before the rename. Where
// the filesystem allows they have no name until the instant before it, so a
// killed process leaves nothing; elsewhere they carry a temporary name that
// the next clean-up removes.
#pragma once

namespace platform {

// Fault injection for tests: false makes copies and saves use named
// temporary files as on filesystems without unnamed ones; true (the start
// value) lets them use unnamed files where the filesystem has them.
void SetUnnamedTempFilesAllowed(bool Allowed);

} // namespace platform
