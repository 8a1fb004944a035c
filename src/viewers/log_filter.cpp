// The filter walks the bytes once, from one run marker to the next (a search
// for "<!-- " at a line start), and splits only the blocks it keeps into
// lines. Marker lines are the only lines a pattern is matched against, and a
// block ends at the next marker line: blocks never
// nest, since a queue writes one block per run after the other. Pairing each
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

QByteArray FilterLogBlocks(QByteArrayView Text, const TLogFilter &Filter, qsizetype *LineCount) {
  if (!Filter.Active()) {
    if (LineCount)
      *LineCount = CountLogLines(Text);
    return Text.toByteArray();
  }
  const QRegularExpression start = StartPattern(Filter.GUID);
  std::vector<QByteArray> classes;
  for (const QString &name : Filter.Classes())
    classes.push_back(QByteArrayLiteral("class=\"") + name.toLatin1() + '"');
  const char *data = Text.data();
  const qsizetype size = Text.size();

  // The kept lines as places in Text; copied once their size is known.
  std::vector<TLineView> kept;
  std::vector<TLineView> lines;
  std::vector<const TLineView *> picked;
  // One block: from the start of its start marker line to the end of its
  // end marker line.
  auto takeBlock = [&](qsizetype From, qsizetype To) {
    lines.clear();
    SplitLines(Text, From, To, lines);
    const size_t last = lines.size() - 1;
    if (lines.size() < 4)
      return;
    const size_t innerFrom = 3;
    const size_t innerTo = last - 2;
    if (classes.empty()) {
      for (size_t i = innerFrom; i <= innerTo; ++i)
        kept.push_back(lines[i]);
      return;
    }
    picked.clear();
    for (size_t i = innerFrom; i <= innerTo; ++i)
      for (const QByteArray &name : classes)
        if (ContainsNoCase(Text, lines[i], name))
          picked.push_back(&lines[i]);
    if (picked.empty())
      return;
    for (size_t i = 0; i <= 2; ++i)
      kept.push_back(lines[i]);
    for (const TLineView *line : picked)
      kept.push_back(*line);
    for (size_t i = last - 3; i <= last; ++i)
      kept.push_back(lines[i]);
  };

  qsizetype pending = -1;
  QString expectedEnd;
  static const QByteArray open = QByteArrayLiteral("<!-- ");
  qsizetype at = 0;
  while (at < size) {
    const void *hit = memmem(data + at, static_cast<size_t>(size - at), open.constData(),
                             static_cast<size_t>(open.size()));
    if (!hit)
      break;
    const qsizetype from = static_cast<const char *>(hit) - data;
    at = from + 1;
    // Marker lines begin with the marker.
    if (from > 0 && data[from - 1] != '\n' && data[from - 1] != '\r')
      continue;
    const bool startHead = StartsWith(Text, from, kStartHead);
    if (!startHead && !StartsWith(Text, from, kEndHead))
      continue;
    qsizetype to = from;
    while (to < size && data[to] != '\n' && data[to] != '\r')
      ++to;
    at = to;
    const QString marker = QString::fromUtf8(data + from, to - from);
    if (pending >= 0) {
      const bool closes = marker == expectedEnd;
      if (closes)
        takeBlock(pending, to);
      pending = -1;
      if (closes)
        continue;
    }
    if (startHead && start.match(marker).hasMatch()) {
      pending = from;
      expectedEnd = marker;
      expectedEnd.replace(QStringLiteral("START LOG "), QStringLiteral("END LOG "),
                          Qt::CaseInsensitive);
    }
  }

  if (LineCount)
    *LineCount = static_cast<qsizetype>(kept.size());
  if (kept.empty())
    return QByteArray();
  qsizetype total = (static_cast<qsizetype>(kept.size()) - 1) * kCrLf.size();
  for (const TLineView &line : kept)
    total += line.Length;
  QByteArray out(total, Qt::Uninitialized);
  char *write = out.data();
  for (size_t i = 0; i < kept.size(); ++i) {
    if (i > 0) {
      std::memcpy(write, kCrLf.constData(), 2);
      write += 2;
    }
    std::memcpy(write, data + kept[i].From, static_cast<size_t>(kept[i].Length));
    write += kept[i].Length;
  }
  return out;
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
  auto damaged = [&day] {
    day.Damaged = true;
    day.Text = GeneralStrings()->LogDamagedCanNotBeRead.toUtf8();
    day.LineCount = 1;
    return day;
  };
  // The file is mapped: a day's log is only ever appended to or replaced
  // whole, and the bytes read here are copied before the mapping goes.
  QFile file(FileName);
  if (!file.exists())
    return day;
  QByteArray owned;
  QByteArrayView bytes;
  const qint64 size = file.open(QIODevice::ReadOnly) ? file.size() : -1;
  const uchar *mapped = size > 0 ? file.map(0, size) : nullptr;
  if (mapped)
    bytes = QByteArrayView(mapped, size);
  // A NUL byte marks a damaged file: the engine's reading logs it.
  if (!mapped || bytes.contains('\0')) {
    if (!TLogFunctions::ReadLogFileBytes(FileName, owned))
      return damaged();
    bytes = owned;
  }
  if (bytes.isEmpty() || (Cancelled && Cancelled()))
    return day;
  // Files of another encoding than UTF-8 or ANSI (never written by the
  // program) are turned into UTF-8 first, so the byte filter reads them too.
  const QByteArray head = bytes.first(std::min<qsizetype>(8, bytes.size())).toByteArray();
  const TEncoding encoding = DetectBytesEncoding(head, TEncoding::UTF8);
  if (encoding == TEncoding::UTF7 || encoding == TEncoding::UTF16LE ||
      encoding == TEncoding::UTF16BE) {
    owned = DecodeText(bytes.toByteArray(), encoding).toUtf8();
    bytes = owned;
  } else if (bytes.startsWith("\xEF\xBB\xBF")) {
    bytes = bytes.sliced(3);
  }
  bytes = bytes.trimmed();
  day.Text = FilterLogBlocks(bytes, Filter, &day.LineCount);
  if (day.Text.isEmpty() || (Cancelled && Cancelled()))
    return TLogDayText();
  // The kept bytes decide: clean UTF-8 is read as such, anything else as ANSI.
  if (!QByteArrayView(day.Text).isValidUtf8())
    day.Text = AnsiToString(day.Text).toUtf8();
  return day;
}
