// A line reader over views of a file, so that recognising a list file by its
// first line never reads a large file whole. Lines are UTF-16 LE when the file
// starts with that byte-order mark, UTF-8 after a UTF-8 byte-order mark, and
// Windows-1252 ("ANSI") otherwise; they end in CR LF, CR or LF.
#pragma once

#include "platform/file_views.h"

#include <QChar>
#include <QString>

class TNvMmfFileReader {
public:
  // Opens the file; raises EFOpenError ("Es ist ein Fehler aufgetreten:", CR LF
  // and the system's error text) when it cannot be opened. With MapNow the
  // first view is read at once; otherwise nothing is read before the view
  // size is set.
  TNvMmfFileReader(const QString &FileName, bool MapNow);
  virtual ~TNvMmfFileReader();

  TNvMmfFileReader(const TNvMmfFileReader &) = delete;
  TNvMmfFileReader &operator=(const TNvMmfFileReader &) = delete;

  // The next line into S (without its line end); S stays as it was when no
  // view is read.
  void ReadLn(QString &S);

  qint64 Size() const { return FSize; }
  quint32 BufferSize() const { return FBufferSize; }
  // The view size becomes the next multiple of the granularity above N.
  void SetBufferSize(quint32 N);
  qint64 Position() const { return FBufferPos + FPosInBuffer; }
  // The character that ends a line. With carriage return (the default) a line
  // feed ends a line too, and the line feed of a CR LF pair is skipped.
  QChar Delimiter() const { return FDelimiter; }
  void SetDelimiter(QChar Value) { FDelimiter = Value; }

  bool UnicodeFile() const { return FUnicodeFile; }

private:
  void MapView();
  // Makes sure a whole unit lies in the view at the read position, reading
  // the next view when the current one is used up; false at the end.
  bool UnitAvailable();
  quint16 UnitAt(qint64 PosInBuffer) const;
  int UnitBytes() const { return FUnicodeFile ? 2 : 1; }

  platform::TFileViews FFile;
  bool FMapped = false;
  qint64 FSize = 0;
  qint64 FBufferPos = 0;
  qint64 FPosInBuffer = 0;
  quint32 FBufferSize = 0;
  quint32 FCurBufferSize = 0;
  quint32 FAllocationGranularity = 0;
  bool FUnicodeFile = false;
  bool FUtf8File = false;
  QChar FDelimiter = QChar(13);
};
