// The running kernel's identity as uname reports it: the raw material of the
// program's OS description (the distribution's name comes from os-release).
#pragma once

#include <QString>

namespace platform {

struct TUnameInfo {
  QString SysName; // "Linux"
  QString Release; // "6.1.0-18-amd64"
  QString Version; // "#1 SMP PREEMPT_DYNAMIC Debian 6.1.76-1 (2024-02-01)"
  QString Machine; // "x86_64", "aarch64", "i686"
};

// All fields empty when the call fails (the last error is then recorded).
TUnameInfo ReadUname();

} // namespace platform
