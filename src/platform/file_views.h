// Views of a file read piece by piece, so a large file is never loaded whole
// (a file's first line, for instance). A view is a copy read with pread, not
// an mmap: a file truncated by another program while it is being read then
// gives a short view instead of a SIGBUS that would end the program.
#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

class TFileViews {
public:
  TFileViews() = default;
  ~TFileViews();

  TFileViews(const TFileViews &) = delete;
  TFileViews &operator=(const TFileViews &) = delete;

  // Opens the file for reading; false (last error set) when it cannot be
  // opened or is no regular file.
  bool Open(const QString &FileName);
  // Drops the view and closes the file.
  void Close();
  // The file's size in bytes when it was opened.
  qint64 Size() const { return FSize; }

  // Replaces the current view with up to Length bytes from Offset. False
  // with the last error set when reading fails; a view past the end of the
  // file, or of a file that shrank, is shorter (or empty).
  bool Map(qint64 Offset, qint64 Length);
  const QByteArray &View() const { return FView; }

  // The alignment of view offsets: the system's page size.
  static quint32 AllocationGranularity();

private:
  int FFile = -1;
  qint64 FSize = 0;
  QByteArray FView;
};

} // namespace platform
