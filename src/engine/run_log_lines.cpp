// The run log's lines of a queue: kept as UTF-8 in large blocks, added in
// batches by the threads that log many lines, and handed out in pieces.
#include "engine/run_log.h"

#include "engine/run_log_parts.h"

#include <algorithm>
#include <mutex>

using RunLogParts::kLogPieceChars;

namespace {
// Lines go into blocks of this size; a longer line gets a block of its own.
constexpr qsizetype kLogBlockBytes = 1024 * 1024;
// The day's file gets the lines in pieces of about this many characters.
} // namespace

namespace {
// The lines of a thread's batch, one after the other, with their lengths.
struct TLogBatch {
  const TRunLogLines *Owner = nullptr;
  int Depth = 0;
  QByteArray Bytes;
  std::vector<qsizetype> Lengths;
};
thread_local TLogBatch tLogBatch;
constexpr std::size_t kLogBatchLines = 256;
} // namespace

TRunLogLines::TBatch::TBatch(TRunLogLines &Lines) : FOuter(&Lines) {
  TLogBatch &batch = tLogBatch;
  if (batch.Owner && batch.Owner != FOuter) {
    FOuter = nullptr; // a batch of another list is running: lines go directly
    return;
  }
  batch.Owner = FOuter;
  ++batch.Depth;
}

TRunLogLines::TBatch::~TBatch() {
  if (!FOuter)
    return;
  FOuter->Flush();
  if (--tLogBatch.Depth == 0)
    tLogBatch.Owner = nullptr;
}

TRunLogLines::TLineRef TRunLogLines::Store(const char *Bytes, qsizetype Size) const {
  // The line's end goes in with it, so the save copies lines as they stand.
  const qsizetype stored = Size + 2;
  if (FBlocks.empty() || FBlocks.back().size() + stored > FBlocks.back().capacity()) {
    FBlocks.emplace_back();
    FBlocks.back().reserve(std::max(kLogBlockBytes, stored));
  }
  QByteArray &block = FBlocks.back();
  TLineRef ref;
  ref.Block = static_cast<quint32>(FBlocks.size() - 1);
  ref.Offset = static_cast<quint32>(block.size());
  ref.Length = static_cast<quint32>(Size);
  block.append(Bytes, Size);
  block.append("\r\n", 2);
  return ref;
}

void TRunLogLines::Flush() const {
  TLogBatch &batch = tLogBatch;
  if (batch.Owner != this || batch.Lengths.empty())
    return;
  {
    const std::lock_guard<std::mutex> lock(FLock);
    const char *at = batch.Bytes.constData();
    for (const qsizetype length : batch.Lengths) {
      FLines.push_back(Store(at, length));
      at += length;
    }
  }
  batch.Bytes.clear();
  batch.Lengths.clear();
}

QString TRunLogLines::LineAt(const TLineRef &Ref) const {
  return QString::fromUtf8(FBlocks[Ref.Block].constData() + Ref.Offset, Ref.Length);
}

int TRunLogLines::Add(const QString &Line) {
  return AddUtf8(QByteArrayView(Line.toUtf8()));
}

int TRunLogLines::AddUtf8(QByteArrayView Line) {
  TLogBatch &batch = tLogBatch;
  if (batch.Owner == this) {
    batch.Bytes.append(Line);
    batch.Lengths.push_back(Line.size());
    if (batch.Lengths.size() >= kLogBatchLines)
      Flush();
    return -1;
  }
  const std::lock_guard<std::mutex> lock(FLock);
  FLines.push_back(Store(Line.constData(), Line.size()));
  return static_cast<int>(FLines.size()) - 1;
}

void TRunLogLines::Insert(int Index, const QString &Line) {
  Flush();
  const QByteArray bytes = Line.toUtf8();
  const std::lock_guard<std::mutex> lock(FLock);
  if (Index < 0 || Index > static_cast<int>(FLines.size()))
    return;
  FLines.insert(FLines.begin() + Index, Store(bytes.constData(), bytes.size()));
}

void TRunLogLines::Clear() {
  if (tLogBatch.Owner == this) {
    tLogBatch.Bytes.clear();
    tLogBatch.Lengths.clear();
  }
  const std::lock_guard<std::mutex> lock(FLock);
  FLines = {};
  FBlocks = {};
}

int TRunLogLines::Count() const {
  Flush();
  const std::lock_guard<std::mutex> lock(FLock);
  return static_cast<int>(FLines.size());
}

QString TRunLogLines::Text(int From) const {
  QString text;
  WritePieces(
      kLogPieceChars,
      [&text](const QString &Piece) {
        text += Piece;
        return true;
      },
      From);
  return text;
}

bool TRunLogLines::WritePieces(qsizetype PieceChars,
                               const std::function<bool(const QString &Piece)> &Write,
                               int From) const {
  Flush();
  const std::lock_guard<std::mutex> lock(FLock);
  QString piece;
  for (std::size_t i = static_cast<std::size_t>(std::max(From, 0)); i < FLines.size(); ++i) {
    const TLineRef &ref = FLines[i];
    piece += LineAt(ref);
    piece += QLatin1String("\r\n");
    if (piece.size() >= PieceChars) {
      if (!Write(piece))
        return false;
      piece.clear();
    }
  }
  return piece.isEmpty() || Write(piece);
}

bool TRunLogLines::WriteBytePieces(
    qsizetype PieceBytes, const std::function<bool(const QByteArray &Piece)> &Write) const {
  Flush();
  const std::lock_guard<std::mutex> lock(FLock);
  QByteArray piece;
  piece.reserve(PieceBytes + 4096);
  for (const TLineRef &ref : FLines) {
    const char *line = FBlocks[ref.Block].constData() + ref.Offset;
    const QByteArrayView text(line, ref.Length);
    if (!text.contains('\r') && !text.contains('\n')) {
      piece.append(line, ref.Length + 2);
    } else {
      // Lone CR and lone LF become CR LF, as in every text file we write.
      for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
          piece.append("\r\n", 2);
          if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        } else {
          piece.append(text[i]);
        }
      }
      piece.append("\r\n", 2);
    }
    if (piece.size() >= PieceBytes) {
      if (!Write(piece))
        return false;
      piece.clear();
    }
  }
  return piece.isEmpty() || Write(piece);
}

bool TRunLogLines::HasText() const {
  Flush();
  const std::lock_guard<std::mutex> lock(FLock);
  for (const TLineRef &ref : FLines) {
    const char *line = FBlocks[ref.Block].constData() + ref.Offset;
    for (quint32 i = 0; i < ref.Length; ++i) {
      const uchar c = static_cast<uchar>(line[i]);
      if (c >= 0x80) {
        // Blanks beyond ASCII (a no-break space) count as blanks too.
        const QString text = LineAt(ref);
        if (!std::all_of(text.cbegin(), text.cend(), [](QChar C) { return C.isSpace(); }))
          return true;
        break;
      }
      if (!QChar::isSpace(c))
        return true;
    }
  }
  return false;
}
