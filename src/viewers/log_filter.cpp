// The filter walks the bytes once, from one run marker to the next (a "<!-- "
// at a line start), and splits only the blocks it keeps into lines; a file is
// read in pieces through one buffer that is reused (never mapped: a file cut
// short by another program must not end this one). Marker lines are the only
// lines a pattern is matched against, by their bytes: a start marker is
// decoded only when it opens a block. A block ends at the next marker line:
// blocks never nest, since a queue writes one block per run after the other. Pairing each
// start with the marker line that follows it keeps two runs of a profile that
// drew the same number on the same day apart (their marker lines are the
// same text), where pairing by first occurrence would show the first run
// twice and the second never. Since a block is a pair of neighbouring marker
// lines, the end of a day can also be read from the end of its file.
#include "viewers/log_filter.h"

#include "engine/run_log.h"
#include "language/general_strings.h"
#include "platform/memory_pages.h"
#include "shared/text_encoding.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

const QByteArray kStartHead = QByteArrayLiteral("<!-- START LOG ");
const QByteArray kEndHead = QByteArrayLiteral("<!-- END LOG ");
const QByteArray kCrLf = QByteArrayLiteral("\r\n");
const QByteArray kClose = QByteArrayLiteral(" -->");

struct TLineView {
  qsizetype From = 0;
  qsizetype Length = 0;
};

// The lines of Text from From to To, appended to Lines; a line end is CR LF,
// LF or CR.
void SplitLines(QByteArrayView Text, qsizetype From, qsizetype To, std::vector<TLineView> &lines) {
  const char *data = Text.data();
  const qsizetype size = To;
  qsizetype from = From;
  while (from <= size) {
    const void *lf = std::memchr(data + from, '\n', static_cast<size_t>(size - from));
    qsizetype end = lf ? static_cast<const char *>(lf) - data : size;
    // A lone CR inside the segment ends a line too (rare: the engine writes
    // CR LF).
    qsizetype segmentEnd = end;
    if (segmentEnd > from && data[segmentEnd - 1] == '\r')
      --segmentEnd;
    while (const void *cr =
               std::memchr(data + from, '\r', static_cast<size_t>(segmentEnd - from))) {
      const qsizetype at = static_cast<const char *>(cr) - data;
      lines.push_back({from, at - from});
      from = at + 1;
    }
    lines.push_back({from, segmentEnd - from});
    if (!lf)
      break;
    from = end + 1;
  }
}

bool StartsWith(QByteArrayView Text, qsizetype At, const QByteArray &Head) {
  return Text.size() - At >= Head.size() &&
         std::memcmp(Text.data() + At, Head.constData(), static_cast<size_t>(Head.size())) == 0;
}

// Whether the line holds Needle (ASCII, lower case) without regard to case.
bool ContainsNoCase(QByteArrayView Text, const TLineView &Line, const QByteArray &Needle) {
  const char *data = Text.data() + Line.From;
  const qsizetype n = Needle.size();
  const char first = Needle.at(0);
  for (qsizetype i = 0; i + n <= Line.Length; ++i) {
    const char c = data[i];
    if (c != first && (c | 0x20) != first)
      continue;
    qsizetype k = 1;
    while (k < n) {
      const char a = data[i + k];
      const char b = Needle.at(k);
      if (a != b && !((a | 0x20) == b && b >= 'a' && b <= 'z'))
        break;
      ++k;
    }
    if (k == n)
      return true;
  }
  return false;
}

// Which marker lines open a block of the filter's profile, read as the
// engine's block marker pattern reads them ("." matches all but a line feed,
// which a line never holds): the start head, the quoted GUID and " #" after
// it, and " -->" at the end; any start marker without a profile.
class TStartMarkers {
public:
  explicit TStartMarkers(const QString &GUID) {
    if (GUID.isEmpty())
      return;
    const QString escaped = HtmlEscape(GUID);
    // A replacement character would also stand for bytes that are no UTF-8:
    // such a GUID is left to the pattern itself.
    if (escaped.contains(QChar::ReplacementCharacter))
      FPattern = QRegularExpression(QRegularExpression::anchoredPattern(
          TLogFunctions::BlockMarkerPattern(QStringLiteral("START"), GUID).pattern()));
    else
      FNeedle = (QStringLiteral(" \"") + escaped + QStringLiteral("\" #")).toUtf8();
  }

  // Marker is a whole line.
  bool Opens(QByteArrayView Marker) const {
    if (Marker.size() < kStartHead.size() + kClose.size() || !Marker.startsWith(kStartHead) ||
        !Marker.endsWith(kClose))
      return false;
    if (!FPattern.pattern().isEmpty())
      return FPattern.match(QString::fromUtf8(Marker)).hasMatch();
    if (FNeedle.isEmpty())
      return true;
    const qsizetype at = Marker.indexOf(FNeedle, kStartHead.size());
    return at >= 0 && at + FNeedle.size() <= Marker.size() - kClose.size();
  }

private:
  QByteArray FNeedle;
  QRegularExpression FPattern;
};

// The end marker line that closes the block Start opens.
QString ExpectedEnd(QByteArrayView Start) {
  QString end = QString::fromUtf8(Start);
  end.replace(QStringLiteral("START LOG "), QStringLiteral("END LOG "), Qt::CaseInsensitive);
  return end;
}

bool IsMarkerLine(QByteArrayView Text, qsizetype At) {
  return StartsWith(Text, At, kStartHead) || StartsWith(Text, At, kEndHead);
}

// A lone CR never ends a line of the decoded text's split either.
QStringList SplitText(const QString &Text) {
  QStringList lines;
  if (Text.isEmpty())
    return lines;
  qsizetype from = 0;
  const qsizetype size = Text.size();
  for (qsizetype i = 0; i < size; ++i) {
    const QChar c = Text.at(i);
    if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
      continue;
    lines << Text.mid(from, i - from);
    if (c == QLatin1Char('\r') && i + 1 < size && Text.at(i + 1) == QLatin1Char('\n'))
      ++i;
    from = i + 1;
  }
  lines << Text.mid(from);
  return lines;
}

} // namespace

QStringList TLogFilter::Classes() const {
  QStringList classes;
  if (Informations)
    classes << QStringLiteral("information");
  if (Errors)
    classes << QStringLiteral("error");
  if (Advices)
    classes << QStringLiteral("advice");
  return classes;
}

namespace {

// The kept lines of blocks, joined with CR LF.
class TKeptLines {
public:
  explicit TKeptLines(const TLogFilter &Filter) {
    for (const QString &name : Filter.Classes())
      FClasses.push_back(QByteArrayLiteral("class=\"") + name.toLatin1() + '"');
  }

  // Adds what the filter keeps of one block of Text: from the start of its
  // start marker line to the end of its end marker line.
  void Take(QByteArrayView Text, qsizetype From, qsizetype To) {
    FLines.clear();
    SplitLines(Text, From, To, FLines);
    if (FLines.size() < 4)
      return;
    const size_t last = FLines.size() - 1;
    const size_t innerFrom = 3;
    const size_t innerTo = last - 2;
    if (FClasses.empty()) {
      for (size_t i = innerFrom; i <= innerTo; ++i)
        Append(Text, FLines[i]);
      return;
    }
    FPicked.clear();
    for (size_t i = innerFrom; i <= innerTo; ++i)
      for (const QByteArray &name : FClasses)
        if (ContainsNoCase(Text, FLines[i], name))
          FPicked.push_back(i);
    if (FPicked.empty())
      return;
    for (size_t i = 0; i <= 2; ++i)
      Append(Text, FLines[i]);
    for (size_t i : FPicked)
      Append(Text, FLines[i]);
    for (size_t i = last - 3; i <= last; ++i)
      Append(Text, FLines[i]);
  }

  QByteArray Out;
  qsizetype Lines = 0;

private:
  void Append(QByteArrayView Text, const TLineView &Line) {
    MakePresent(Line.Length + kCrLf.size());
    if (Lines++ > 0)
      Out += kCrLf;
    Out.append(Text.data() + Line.From, Line.Length);
  }

  // The room reserved for the lines is made present a step ahead of them:
  // writing fresh memory takes a page fault on each page, which costs more
  // than copying the page's lines.
  void MakePresent(qsizetype More) {
    constexpr qsizetype kStep = 256 * 1024;
    if (Out.constData() != FPresentData) {
      FPresentData = Out.constData();
      FPresent = Out.size();
    }
    if (Out.size() + More <= FPresent)
      return;
    const qsizetype to = std::min(Out.capacity(), std::max(Out.size() + More, FPresent + kStep));
    if (to <= FPresent)
      return;
    platform::PrefaultPages(Out.data() + FPresent, static_cast<size_t>(to - FPresent));
    FPresentData = Out.constData();
    FPresent = to;
  }

  std::vector<QByteArray> FClasses;
  std::vector<TLineView> FLines;
  std::vector<size_t> FPicked;
  const char *FPresentData = nullptr;
  qsizetype FPresent = 0;
};

// The block filter over a text that comes in pieces: each call of Feed sees
// the bytes kept from before followed by new ones, and says from where on it
// still needs them (a pending block, or the start of a marker line that the
// piece cut). Kept lines go to Kept at once.
class TBlockScanner {
public:
  explicit TBlockScanner(const TLogFilter &Filter) : Kept(Filter), FStarts(Filter.GUID) {}

  // Window holds the text from some point on (its first byte is the start
  // of the text on the first call); Final: the text ends with Window. Returns
  // how many bytes at Window's front are no longer needed: the next call's
  // window starts there.
  qsizetype Feed(QByteArrayView Window, bool Final) {
    const char *data = Window.data();
    const qsizetype size = Window.size();
    // A marker is found by its "!", which is rare in a run log, where a
    // search for the whole "<!-- " would look at every "<" of the page.
    while (FAt < size) {
      const void *hit = std::memchr(data + FAt, '!', static_cast<size_t>(size - FAt));
      if (!hit) {
        FAt = size;
        break;
      }
      const qsizetype from = static_cast<const char *>(hit) - data - 1;
      if (from < 0 || data[from] != '<') {
        FAt = from + 2;
        continue;
      }
      // Marker lines begin with the marker.
      const bool lineStart =
          from == 0 ? FTextStart : data[from - 1] == '\n' || data[from - 1] == '\r';
      qsizetype to = from;
      while (to < size && data[to] != '\n' && data[to] != '\r')
        ++to;
      if (to == size && !Final) {
        // The piece cut this line: it is looked at again with the next one.
        FAt = from + 1;
        return Consumed(from > 0 ? from - 1 : 0);
      }
      FAt = to;
      if (!lineStart || !IsMarkerLine(Window, from))
        continue;
      const QByteArrayView marker(data + from, to - from);
      if (FPending >= 0) {
        const bool closes = QString::fromUtf8(marker) == FExpectedEnd;
        if (closes)
          Kept.Take(Window, FPending, to);
        FPending = -1;
        if (closes)
          continue;
      }
      if (FStarts.Opens(marker)) {
        FPending = from;
        FExpectedEnd = ExpectedEnd(marker);
      }
    }
    // The last two bytes tell whether a "!" right after them starts a line.
    return Consumed(std::max<qsizetype>(0, size - 2));
  }

  TKeptLines Kept;

private:
  qsizetype Consumed(qsizetype Upto) {
    const qsizetype done = FPending >= 0 ? std::min(FPending, Upto) : Upto;
    FAt -= done;
    if (FPending >= 0)
      FPending -= done;
    if (done > 0)
      FTextStart = false;
    return done;
  }

  const TStartMarkers FStarts;
  qsizetype FAt = 0;
  qsizetype FPending = -1;
  bool FTextStart = true;
  QString FExpectedEnd;
};

// Blanks as QByteArray::trimmed sees them.
bool IsBlank(char C) {
  return C == ' ' || (C >= '\t' && C <= '\r');
}

// Whether the first bytes of a file tell an encoding that only the
// whole-file path reads.
bool NeedsDecoding(const QByteArray &Head) {
  const TEncoding encoding = DetectBytesEncoding(Head, TEncoding::UTF8);
  return encoding == TEncoding::UTF7 || encoding == TEncoding::UTF16LE ||
         encoding == TEncoding::UTF16BE;
}

enum class TFileFilter { Done, Whole, Cancelled };

// Filters an open day file piece by piece, as grep reads a file: the file is
// never held whole, and only the kept lines are copied. One buffer takes
// every piece; it grows only while a kept block is longer than it. Whole:
// the file needs the whole-file path (another encoding, a NUL byte, a read
// error).
TFileFilter FilterLogFile(QFile &File, const TLogFilter &Filter, TLogDayText &Day,
                          const std::function<bool()> &Cancelled) {
  // Pieces about grep's size: every byte of the buffer is fresh memory, whose
  // first write costs more than the read into it; a small piece stays in the
  // processor's cache for the scans that follow its read.
  constexpr qsizetype kPiece = 64 * 1024;
  TBlockScanner scanner(Filter);
  // Room for what the filter keeps, which never exceeds the file: growing
  // the lines of a long day piece by piece would move them again and again.
  // Only the pages written to are taken.
  scanner.Kept.Out.reserve(File.size());
  QByteArray buffer(2 * kPiece, Qt::Uninitialized);
  // The bytes still needed are those from begin to end.
  qsizetype begin = 0;
  qsizetype end = 0;
  bool head = true;
  bool first = true;
  for (;;) {
    if (Cancelled && Cancelled())
      return TFileFilter::Cancelled;
    if (buffer.size() - end < kPiece) {
      std::memmove(buffer.data(), buffer.constData() + begin, static_cast<size_t>(end - begin));
      end -= begin;
      begin = 0;
      if (buffer.size() - end < kPiece)
        buffer.resize(std::max(2 * buffer.size(), end + kPiece));
    }
    const qint64 read = File.read(buffer.data() + end, kPiece);
    if (read < 0)
      return TFileFilter::Whole;
    if (std::memchr(buffer.constData() + end, '\0', static_cast<size_t>(read)))
      return TFileFilter::Whole;
    end += read;
    const bool last = read == 0;
    if (head && end > begin) {
      // The text starts after a byte-order mark and blanks.
      if (first) {
        if (NeedsDecoding(QByteArray(buffer.constData(), std::min<qsizetype>(end, 8))))
          return TFileFilter::Whole;
        if (QByteArrayView(buffer).first(end).startsWith("\xEF\xBB\xBF"))
          begin += 3;
      }
      while (begin < end && IsBlank(buffer.at(begin)))
        ++begin;
      head = begin == end;
    }
    first = false;
    QByteArrayView window(buffer.constData() + begin, end - begin);
    if (last) {
      qsizetype size = window.size();
      while (size > 0 && IsBlank(window.at(size - 1)))
        --size;
      scanner.Feed(window.first(size), true);
      break;
    }
    begin += scanner.Feed(window, false);
  }
  Day.Text = std::move(scanner.Kept.Out);
  Day.LineCount = scanner.Kept.Lines;
  return TFileFilter::Done;
}

// Text without the bytes a crash left NUL: a line cut by a run of NUL bytes
// is left out up to the run, and what follows the last run of a line is a
// line of its own where it starts as the program starts a line, with a tag
// (a run appended after the zeros); the lines are joined with CR LF.
QByteArray WithoutDamagedLines(QByteArrayView Text) {
  std::vector<TLineView> lines;
  SplitLines(Text, 0, Text.size(), lines);
  QByteArray kept;
  kept.reserve(Text.size());
  bool first = true;
  for (const TLineView &line : lines) {
    QByteArrayView bytes = Text.sliced(line.From, line.Length);
    const qsizetype hole = bytes.lastIndexOf('\0');
    if (hole >= 0) {
      bytes = bytes.sliced(hole + 1);
      if (!bytes.startsWith('<'))
        continue;
    }
    if (!first)
      kept += kCrLf;
    kept += bytes;
    first = false;
  }
  return kept;
}

// Whether some bytes of Text form a UTF-8 character beyond ASCII.
bool HoldsUtf8Character(QByteArrayView Text) {
  const qsizetype size = Text.size();
  for (qsizetype i = 0; i < size; ++i) {
    const auto lead = static_cast<unsigned char>(Text[i]);
    if (lead < 0xC2 || lead > 0xF4)
      continue;
    const qsizetype length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (i + length <= size && Text.sliced(i, length).isValidUtf8())
      return true;
  }
  return false;
}

// A day's text as UTF-8, decoded line by line: a byte that is no part of
// a UTF-8 character (a disk fault, a name some other program wrote) spoils
// only itself, never its line or the day; it becomes a replacement
// character, and every other line stays as it is. A day none of whose
// bytes forms a UTF-8 character beyond ASCII is a legacy day, read as ANSI.
QByteArray WithBadBytesReplaced(QByteArray Text) {
  if (QByteArrayView(Text).isValidUtf8())
    return Text;
  const bool legacy = !HoldsUtf8Character(Text);
  QByteArray mended;
  mended.reserve(Text.size() + 64);
  qsizetype from = 0;
  while (from < Text.size()) {
    qsizetype end = Text.indexOf('\n', from);
    end = end < 0 ? Text.size() : end + 1;
    const QByteArrayView line = QByteArrayView(Text).sliced(from, end - from);
    from = end;
    if (line.isValidUtf8())
      mended += line;
    else if (legacy)
      mended += AnsiToString(line.toByteArray()).toUtf8();
    else
      mended += QString::fromUtf8(line).toUtf8();
  }
  return mended;
}

// The marker lines of Text from From on (From is a line start; the text
// ends with its last line), in their order.
void FindMarkerLines(QByteArrayView Text, qsizetype From, std::vector<TLineView> &Markers) {
  const char *data = Text.data();
  const qsizetype size = Text.size();
  qsizetype at = From;
  while (at < size) {
    const void *hit = std::memchr(data + at, '!', static_cast<size_t>(size - at));
    if (!hit)
      break;
    const qsizetype from = static_cast<const char *>(hit) - data - 1;
    if (from < From || data[from] != '<') {
      at = from + 2;
      continue;
    }
    qsizetype to = from;
    while (to < size && data[to] != '\n' && data[to] != '\r')
      ++to;
    at = to;
    const bool lineStart = from == From || data[from - 1] == '\n' || data[from - 1] == '\r';
    if (lineStart && IsMarkerLine(Text, from))
      Markers.push_back({from, to - from});
  }
}

// The last Count lines of the kept blocks of Text, whose first line starts
// at From; empty when its blocks keep fewer lines.
QByteArray LastKeptLines(QByteArrayView Text, qsizetype From, const TLogFilter &Filter,
                         qsizetype Count) {
  std::vector<TLineView> markers;
  FindMarkerLines(Text, From, markers);
  const TStartMarkers starts(Filter.GUID);
  TKeptLines kept(Filter);
  // Blocks from the last one back; each is a start marker and the marker
  // line right after it.
  std::vector<QByteArray> blocks;
  qsizetype lines = 0;
  for (size_t j = markers.size(); j-- > 1 && lines < Count;) {
    const TLineView &start = markers[j - 1];
    const TLineView &close = markers[j];
    const QByteArrayView marker = Text.sliced(start.From, start.Length);
    if (!starts.Opens(marker) ||
        QString::fromUtf8(Text.sliced(close.From, close.Length)) != ExpectedEnd(marker))
      continue;
    kept.Out.clear();
    kept.Lines = 0;
    kept.Take(Text, start.From, close.From + close.Length);
    if (kept.Lines == 0)
      continue;
    blocks.push_back(kept.Out);
    lines += kept.Lines;
  }
  if (lines < Count)
    return QByteArray();
  QByteArray joined;
  for (auto block = blocks.rbegin(); block != blocks.rend(); ++block) {
    if (block != blocks.rbegin())
      joined += kCrLf;
    joined += *block;
  }
  return joined.sliced(LogTailStart(joined, Count));
}

} // namespace

QByteArray FilterLogBlocks(QByteArrayView Text, const TLogFilter &Filter, qsizetype *LineCount) {
  if (!Filter.Active()) {
    if (LineCount)
      *LineCount = CountLogLines(Text);
    return Text.toByteArray();
  }
  TBlockScanner scanner(Filter);
  scanner.Feed(Text, true);
  if (LineCount)
    *LineCount = scanner.Kept.Lines;
  return scanner.Kept.Out;
}

QList<int> LogDaysOfMonth(const QStringList &FileNames, int Year, int Month) {
  static const QRegularExpression name(QStringLiteral("^log-(\\d{4})(\\d{2})(\\d{2})\\.log$"));
  QList<int> days;
  for (const QString &file : FileNames) {
    const QRegularExpressionMatch m = name.match(file);
    if (!m.hasMatch() || m.captured(1).toInt() != Year || m.captured(2).toInt() != Month)
      continue;
    const int day = m.captured(3).toInt();
    if (day >= 1 && day <= 31 && !days.contains(day))
      days << day;
  }
  std::sort(days.begin(), days.end());
  return days;
}

qsizetype CountLogLines(QByteArrayView Text) {
  if (Text.isEmpty())
    return 0;
  const char *data = Text.data();
  const qsizetype size = Text.size();
  qsizetype breaks = std::count(data, data + size, '\n');
  // A CR ends a line unless an LF follows it.
  for (const char *cr = data; (cr = static_cast<const char *>(
                                   std::memchr(cr, '\r', static_cast<size_t>(data + size - cr))));
       ++cr)
    if (cr + 1 == data + size || cr[1] != '\n')
      ++breaks;
  return breaks + 1;
}

qsizetype LogTailStart(QByteArrayView Text, qsizetype Count) {
  const char *data = Text.data();
  qsizetype at = Text.size();
  qsizetype breaks = 0;
  while (at > 0) {
    const char c = data[at - 1];
    if (c == '\n' || c == '\r') {
      if (++breaks == Count)
        return at;
      // CR LF is one line end.
      if (c == '\n' && at > 1 && data[at - 2] == '\r')
        --at;
    }
    --at;
  }
  return 0;
}

QStringList SplitLogLines(QByteArrayView Text) {
  return SplitText(QString::fromUtf8(Text));
}

TLogDayText ReadLogDay(const QString &FileName, const TLogFilter &Filter,
                       const std::function<bool()> &Cancelled) {
  TLogDayText day;
  QFile file(FileName);
  if (!file.exists())
    return day;
  // A filter reads the file piece by piece; the whole day is read whole.
  TFileFilter streamed = TFileFilter::Whole;
  if (Filter.Active() && file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
    streamed = FilterLogFile(file, Filter, day, Cancelled);
  if (streamed == TFileFilter::Cancelled)
    return TLogDayText();
  if (streamed == TFileFilter::Whole) {
    day = TLogDayText();
    QByteArray bytes;
    if (!TLogFunctions::ReadLogFileBytes(FileName, bytes)) {
      day.Damaged = true;
      day.Text = GeneralStrings()->LogDamagedCanNotBeRead.toUtf8();
      day.LineCount = 1;
      return day;
    }
    if (bytes.isEmpty() || (Cancelled && Cancelled()))
      return day;
    // Files of another encoding than UTF-8 or ANSI (never written by the
    // program) are turned into UTF-8 first, so the byte filter reads them
    // too.
    if (NeedsDecoding(bytes.left(8)))
      bytes = DecodeText(bytes, DetectBytesEncoding(bytes.left(8), TEncoding::UTF8)).toUtf8();
    else if (bytes.startsWith("\xEF\xBB\xBF"))
      bytes.remove(0, 3);
    // A crash or power cut leaves NUL bytes where the file was not written,
    // and the next runs are appended behind them: only the bytes and lines
    // they damaged are left out, so the day's other runs, those of the crash
    // and those after it included, still show.
    if (bytes.contains('\0')) {
      bytes = WithoutDamagedLines(bytes);
      day.Damaged = true;
    }
    bytes = std::move(bytes).trimmed();
    day.Text = Filter.Active() ? FilterLogBlocks(QByteArrayView(bytes), Filter, &day.LineCount)
                               : std::move(bytes);
    if (!Filter.Active())
      day.LineCount = CountLogLines(day.Text);
  }
  if (Cancelled && Cancelled())
    return TLogDayText();
  if (day.Text.isEmpty()) {
    TLogDayText none;
    none.Damaged = day.Damaged;
    return none;
  }
  day.Text = WithBadBytesReplaced(std::move(day.Text));
  return day;
}

TLogDayText ReadLogDayTail(const QString &FileName, const TLogFilter &Filter, qsizetype Count,
                           const std::function<bool()> &Cancelled) {
  // The end is read in growing spans up to this many bytes; further back the
  // whole read is as quick.
  constexpr qint64 kFirstSpan = 64 * 1024;
  constexpr qint64 kLastSpan = 4 * 1024 * 1024;
  TLogDayText day;
  QFile file(FileName);
  if (Count <= 0 || !file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) ||
      NeedsDecoding(file.read(8)))
    return day;
  const qint64 size = file.size();
  // Each span holds the one before it at its end: the bytes are read once,
  // from the back, into one buffer whose end is the file's.
  const qint64 room = size > kFirstSpan ? std::min(size, kLastSpan) : 0;
  QByteArray span(room, Qt::Uninitialized);
  qint64 read = 0;
  QByteArray lines;
  // A span that reaches the file's start is the whole read's (the file's
  // first line may stand after a byte-order mark and blanks).
  for (qint64 length = kFirstSpan; length < size && length <= kLastSpan; length *= 2) {
    if (Cancelled && Cancelled())
      return day;
    const qint64 more = length - read;
    if (!file.seek(size - length) || file.read(span.data() + room - length, more) != more)
      return day;
    read = length;
    QByteArrayView text = QByteArrayView(span).last(length);
    // The span's first line may begin before it.
    qsizetype from = 0;
    while (from < text.size() && text[from] != '\n' && text[from] != '\r')
      ++from;
    if (from < text.size() && text[from] == '\r' && from + 1 < text.size() &&
        text[from + 1] == '\n')
      ++from;
    if (++from >= text.size())
      continue;
    text = text.sliced(from);
    // What a crash left NUL bytes in is left out, as the whole read leaves
    // it out.
    QByteArray readable;
    if (text.contains('\0')) {
      readable = WithoutDamagedLines(text);
      text = readable;
      day.Damaged = true;
    }
    while (!text.isEmpty() && IsBlank(text.back()))
      text.chop(1);
    if (text.isEmpty())
      continue;
    if (Filter.Active()) {
      lines = LastKeptLines(text, 0, Filter, Count);
    } else {
      const qsizetype at = LogTailStart(text, Count);
      if (at > 0)
        lines = text.sliced(at).toByteArray();
    }
    if (!lines.isEmpty())
      break;
  }
  if (lines.isEmpty())
    return day;
  day.Text = WithBadBytesReplaced(std::move(lines));
  day.LineCount = Count;
  return day;
}
