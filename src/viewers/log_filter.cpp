// The filter walks the bytes once, from one run marker to the next (a "<!-- "
// at a line start), and splits only the blocks it keeps into lines; a file is
// read in pieces through one buffer (never mapped: a file cut short by
// another program must not end this one). Marker lines are the only lines a
// pattern is matched against, and a block ends at the next marker line:
// blocks never nest, since a queue writes one block per run after the other. Pairing each
// start with the marker line that follows it keeps two runs of a profile that
// drew the same number on the same day apart (their marker lines are the
// same text), where pairing by first occurrence would show the first run
// twice and the second never.
#include "viewers/log_filter.h"

#include "engine/run_log.h"
#include "language/general_strings.h"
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

QRegularExpression StartPattern(const QString &GUID) {
  const QString pattern =
      GUID.isEmpty() ? QStringLiteral("<!-- START LOG (.*) -->")
                     : TLogFunctions::BlockMarkerPattern(QStringLiteral("START"), GUID).pattern();
  return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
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

// The block filter over a text that comes in pieces: each call of Feed sees
// the bytes kept from before followed by new ones, and says from where on it
// still needs them (a pending block, or the start of a marker line that the
// piece cut). Kept lines go to Out at once, joined with CR LF.
class TBlockScanner {
public:
  explicit TBlockScanner(const TLogFilter &Filter) : FStart(StartPattern(Filter.GUID)) {
    for (const QString &name : Filter.Classes())
      FClasses.push_back(QByteArrayLiteral("class=\"") + name.toLatin1() + '"');
  }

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
      if (!lineStart)
        continue;
      const bool startHead = StartsWith(Window, from, kStartHead);
      if (!startHead && !StartsWith(Window, from, kEndHead))
        continue;
      const QString marker = QString::fromUtf8(data + from, to - from);
      if (FPending >= 0) {
        const bool closes = marker == FExpectedEnd;
        if (closes)
          TakeBlock(Window, FPending, to);
        FPending = -1;
        if (closes)
          continue;
      }
      if (startHead && FStart.match(marker).hasMatch()) {
        FPending = from;
        FExpectedEnd = marker;
        FExpectedEnd.replace(QStringLiteral("START LOG "), QStringLiteral("END LOG "),
                             Qt::CaseInsensitive);
      }
    }
    // The last two bytes tell whether a "!" right after them starts a line.
    return Consumed(std::max<qsizetype>(0, size - 2));
  }

  QByteArray Out;
  qsizetype Lines = 0;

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

  void Append(QByteArrayView Window, const TLineView &Line) {
    if (Lines++ > 0)
      Out += kCrLf;
    Out.append(Window.data() + Line.From, Line.Length);
  }

  // One block: from the start of its start marker line to the end of its
  // end marker line.
  void TakeBlock(QByteArrayView Window, qsizetype From, qsizetype To) {
    FLines.clear();
    SplitLines(Window, From, To, FLines);
    if (FLines.size() < 4)
      return;
    const size_t last = FLines.size() - 1;
    const size_t innerFrom = 3;
    const size_t innerTo = last - 2;
    if (FClasses.empty()) {
      for (size_t i = innerFrom; i <= innerTo; ++i)
        Append(Window, FLines[i]);
      return;
    }
    FPicked.clear();
    for (size_t i = innerFrom; i <= innerTo; ++i)
      for (const QByteArray &name : FClasses)
        if (ContainsNoCase(Window, FLines[i], name))
          FPicked.push_back(i);
    if (FPicked.empty())
      return;
    for (size_t i = 0; i <= 2; ++i)
      Append(Window, FLines[i]);
    for (size_t i : FPicked)
      Append(Window, FLines[i]);
    for (size_t i = last - 3; i <= last; ++i)
      Append(Window, FLines[i]);
  }

  const QRegularExpression FStart;
  std::vector<QByteArray> FClasses;
  std::vector<TLineView> FLines;
  std::vector<size_t> FPicked;
  qsizetype FAt = 0;
  qsizetype FPending = -1;
  bool FTextStart = true;
  QString FExpectedEnd;
};

// Blanks as QByteArray::trimmed sees them.
bool IsBlank(char C) {
  return C == ' ' || (C >= '\t' && C <= '\r');
}

enum class TFileFilter { Done, Whole, Cancelled };

// Filters an open day file piece by piece, as grep reads a file: the file is
// never held whole, and only the kept lines are copied. Whole: the file
// needs the whole-file path (another encoding, a NUL byte, a read error).
TFileFilter FilterLogFile(QFile &File, const TLogFilter &Filter, TLogDayText &Day,
                          const std::function<bool()> &Cancelled) {
  constexpr qsizetype kPiece = 256 * 1024;
  TBlockScanner scanner(Filter);
  QByteArray buffer;
  bool head = true;
  for (;;) {
    if (Cancelled && Cancelled())
      return TFileFilter::Cancelled;
    const qsizetype old = buffer.size();
    buffer.resize(old + kPiece);
    const qint64 read = File.read(buffer.data() + old, kPiece);
    if (read < 0)
      return TFileFilter::Whole;
    buffer.resize(old + read);
    const bool end = read == 0;
    if (std::memchr(buffer.constData() + old, '\0', static_cast<size_t>(read)))
      return TFileFilter::Whole;
    if (head && !buffer.isEmpty()) {
      // The text starts after a byte-order mark and blanks.
      if (old == 0) {
        const TEncoding encoding = DetectBytesEncoding(buffer.left(8), TEncoding::UTF8);
        if (encoding == TEncoding::UTF7 || encoding == TEncoding::UTF16LE ||
            encoding == TEncoding::UTF16BE)
          return TFileFilter::Whole;
        if (buffer.startsWith("\xEF\xBB\xBF"))
          buffer.remove(0, 3);
      }
      qsizetype blanks = 0;
      while (blanks < buffer.size() && IsBlank(buffer.at(blanks)))
        ++blanks;
      buffer.remove(0, blanks);
      head = buffer.isEmpty();
    }
    QByteArrayView window(buffer);
    if (end) {
      qsizetype size = window.size();
      while (size > 0 && IsBlank(window.at(size - 1)))
        --size;
      scanner.Feed(window.first(size), true);
      break;
    }
    buffer.remove(0, scanner.Feed(window, false));
  }
  Day.Text = std::move(scanner.Out);
  Day.LineCount = scanner.Lines;
  return TFileFilter::Done;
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
    *LineCount = scanner.Lines;
  return scanner.Out;
}

QStringList FilterLogBlocks(const QString &Text, const TLogFilter &Filter) {
  const QByteArray bytes = Text.toUtf8();
  return SplitLogLines(FilterLogBlocks(QByteArrayView(bytes), Filter));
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
    const TEncoding encoding = DetectBytesEncoding(bytes.left(8), TEncoding::UTF8);
    if (encoding == TEncoding::UTF7 || encoding == TEncoding::UTF16LE ||
        encoding == TEncoding::UTF16BE)
      bytes = DecodeText(bytes, encoding).toUtf8();
    else if (bytes.startsWith("\xEF\xBB\xBF"))
      bytes.remove(0, 3);
    bytes = std::move(bytes).trimmed();
    day.Text = Filter.Active() ? FilterLogBlocks(QByteArrayView(bytes), Filter, &day.LineCount)
                               : std::move(bytes);
    if (!Filter.Active())
      day.LineCount = CountLogLines(day.Text);
  }
  if (day.Text.isEmpty() || (Cancelled && Cancelled()))
    return TLogDayText();
  // The kept bytes decide: clean UTF-8 is read as such, anything else as ANSI.
  if (!QByteArrayView(day.Text).isValidUtf8())
    day.Text = AnsiToString(day.Text).toUtf8();
  return day;
}
