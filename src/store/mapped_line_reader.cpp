// The reader keeps one view of at most 224 granules in memory. A line that
// runs over the end of a view continues in the next one, and a 16-bit unit
// never straddles two views: views start at multiples of the granularity,
// which is even.
#include "store/mapped_line_reader.h"

#include "platform/last_error.h"
#include "shared/file_errors.h"
#include "shared/text_encoding.h"

#include <QByteArray>
#include <algorithm>

namespace {

constexpr quint16 LineFeed = 10;
constexpr quint16 CarriageReturn = 13;

} // namespace

TNvMmfFileReader::TNvMmfFileReader(const QString &FileName, bool MapNow) {
  if (!FFile.Open(FileName))
    throw EFOpenError(QStringLiteral("Es ist ein Fehler aufgetreten:\r\n") +
                      platform::SystemErrorText(platform::LastError()));
  FSize = FFile.Size();
  FAllocationGranularity = platform::TFileViews::AllocationGranularity();
  const qint64 g = FAllocationGranularity;
  FBufferPos = 0;
  qint64 viewSize;
  if (FSize >= 224 * g)
    viewSize = 224 * g;
  else if (FSize >= 16 * g)
    viewSize = 16 * g;
  else
    viewSize = std::min(FSize, g);
  FBufferSize = static_cast<quint32>(viewSize);
  FCurBufferSize = FBufferSize;
  FPosInBuffer = 0;
  if (MapNow)
    MapView();
}

TNvMmfFileReader::~TNvMmfFileReader() {
  FFile.Close();
}

void TNvMmfFileReader::MapView() {
  FMapped = FFile.Map(FBufferPos, FCurBufferSize) && !FFile.View().isEmpty();
  if (FMapped && FBufferPos == 0) {
    const QByteArray &view = FFile.View();
    FUnicodeFile = FSize > 2 && view.size() >= 2 && view.startsWith("\xFF\xFE");
    FUtf8File = !FUnicodeFile && view.startsWith("\xEF\xBB\xBF");
  }
}

void TNvMmfFileReader::SetBufferSize(quint32 N) {
  const quint32 g = FAllocationGranularity;
  FBufferSize = g * (N / g + 1);
  FCurBufferSize = static_cast<quint32>(std::min<qint64>(FBufferSize, FSize - FBufferPos));
  MapView();
}

bool TNvMmfFileReader::UnitAvailable() {
  while (FMapped && FPosInBuffer + UnitBytes() > FFile.View().size()) {
    // A short view means the file ended (or shrank) inside it.
    const qint64 next = FBufferPos + FFile.View().size();
    if (FFile.View().size() < FCurBufferSize || next >= FSize) {
      // The end: a stray last byte of a UTF-16 file is passed over, and a
      // file that shrank ends here, so a loop up to Size() always ends.
      FPosInBuffer = FFile.View().size();
      FSize = next;
      return false;
    }
    FBufferPos = next;
    FPosInBuffer = 0;
    FCurBufferSize = static_cast<quint32>(std::min<qint64>(FBufferSize, FSize - FBufferPos));
    MapView();
  }
  return FMapped;
}

quint16 TNvMmfFileReader::UnitAt(qint64 PosInBuffer) const {
  const auto *bytes = reinterpret_cast<const unsigned char *>(FFile.View().constData());
  if (FUnicodeFile)
    return static_cast<quint16>(bytes[PosInBuffer] | (bytes[PosInBuffer + 1] << 8));
  return bytes[PosInBuffer];
}

void TNvMmfFileReader::ReadLn(QString &S) {
  if (!FMapped)
    return;
  if (Position() == 0 && UnitAvailable()) {
    if (FUnicodeFile)
      FPosInBuffer += 2;
    else if (FUtf8File)
      FPosInBuffer += 3;
  }
  const quint16 delimiter = FUnicodeFile ? Delimiter().unicode() : (Delimiter().unicode() & 0xFF);
  const bool crDelimiter = delimiter == CarriageReturn;
  QByteArray line;
  while (UnitAvailable()) {
    const quint16 unit = UnitAt(FPosInBuffer);
    const qint64 at = FPosInBuffer;
    FPosInBuffer += UnitBytes();
    if (unit == delimiter) {
      if (crDelimiter && UnitAvailable() && UnitAt(FPosInBuffer) == LineFeed)
        FPosInBuffer += UnitBytes();
      break;
    }
    if (crDelimiter && unit == LineFeed)
      break;
    line.append(FFile.View().constData() + at, UnitBytes());
  }
  if (FUnicodeFile)
    S = QString::fromUtf16(reinterpret_cast<const char16_t *>(line.constData()), line.size() / 2);
  else if (FUtf8File)
    S = QString::fromUtf8(line);
  else
    S = AnsiToString(line);
}
