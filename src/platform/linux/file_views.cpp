// File views through pread into one reused buffer.
#include "platform/file_views.h"

#include "platform/last_error.h"
#include "platform/raw_names.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

TFileViews::~TFileViews() {
  Close();
}

bool TFileViews::Open(const QString &FileName) {
  // Dropping the old file first means that a failed Open leaves nothing open, with size 0 and an
  // empty view.
  Close();
  const int fd = ::open(StringToRawName(FileName).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    SetLastErrorFromErrno();
    return false;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    // The error is stored before the close, which may overwrite errno.
    SetLastErrorFromErrno();
    ::close(fd);
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    SetLastError(S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
    return false;
  }
  FFile = fd;
  FSize = st.st_size;
  return true;
}

void TFileViews::Close() {
  FView.clear();
  if (FFile >= 0)
    ::close(FFile);
  FFile = -1;
  FSize = 0;
}

// Succeeds with fewer bytes than asked where the file ends early: Offset 4096 and Length 4096 in a
// 5000-byte file leave a view of 904 bytes. Callers must go by the view's size, not by Length.
bool TFileViews::Map(qint64 Offset, qint64 Length) {
  FView.clear();
  if (FFile < 0) {
    SetLastError(EBADF);
    return false;
  }
  if (Length <= 0)
    return true;
  FView.resize(static_cast<qsizetype>(Length));
  qint64 done = 0;
  while (done < Length) {
    // One pread may return less than asked, so the loop goes on from done until Length is reached
    // or 0 marks the file's end.
    const ssize_t got = ::pread(FFile, FView.data() + done, static_cast<size_t>(Length - done),
                                static_cast<off_t>(Offset + done));
    if (got < 0) {
      if (errno == EINTR)
        continue;
      SetLastErrorFromErrno();
      FView.clear();
      return false;
    }
    if (got == 0)
      break;
    done += got;
  }
  FView.truncate(static_cast<qsizetype>(done));
  return true;
}

quint32 TFileViews::AllocationGranularity() {
  const long page = ::sysconf(_SC_PAGESIZE);
  return page > 0 ? static_cast<quint32>(page) : 4096u;
}

} // namespace platform
