// The filter walks the lines once. Marker lines are the only lines a pattern
// is matched against, and a block ends at the next marker line: blocks never
// nest, since a queue writes one block per run after the other. Pairing each
// start with the marker line that follows it keeps two runs of a profile that
// drew the same number on the same day apart (their marker lines are the
// same text), where pairing by first occurrence would show the first run
// twice and the second never.
#include "viewers/log_filter.h"

#include "engine/run_log.h"
#include "language/general_strings.h"
#include "shared/text_encoding.h"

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

// The lines of Text; a line end is CR LF, LF or CR.
std::vector<TLineView> SplitLines(const QByteArray &Text) {
  std::vector<TLineView> lines;
  lines.reserve(static_cast<size_t>(Text.size() / 128 + 1));
  const char *data = Text.constData();
  const qsizetype size = Text.size();
  qsizetype from = 0;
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
  return lines;
}

QString LineText(const QByteArray &Text, const TLineView &Line) {
  return QString::fromUtf8(Text.constData() + Line.From, Line.Length);
}

bool StartsWith(const QByteArray &Text, const TLineView &Line, const QByteArray &Head) {
  return Line.Length >= Head.size() && std::memcmp(Text.constData() + Line.From, Head.constData(),
                                                   static_cast<size_t>(Head.size())) == 0;
}

// Whether the line holds Needle (ASCII, lower case) without regard to case.
bool ContainsNoCase(const QByteArray &Text, const TLineView &Line, const QByteArray &Needle) {
  const char *data = Text.constData() + Line.From;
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

QByteArray FilterLogBlocks(const QByteArray &Text, const TLogFilter &Filter) {
  if (!Filter.Active())
    return Text;
  const std::vector<TLineView> lines = SplitLines(Text);
  const QRegularExpression start = StartPattern(Filter.GUID);
  std::vector<QByteArray> classes;
  for (const QString &name : Filter.Classes())
    classes.push_back(QByteArrayLiteral("class=\"") + name.toLatin1() + '"');

  QByteArray out;
  bool first = true;
  auto append = [&](const TLineView &Line) {
    if (!first)
      out += kCrLf;
    first = false;
    out.append(Text.constData() + Line.From, Line.Length);
  };

  // One block: its lines [First, Last] (both marker lines).
  std::vector<const TLineView *> picked;
  auto takeBlock = [&](size_t First, size_t Last) {
    if (Last < 3 || Last < First + 3)
      return;
    const size_t innerFrom = First + 3;
    const size_t innerTo = Last - 2;
    if (classes.empty()) {
      for (size_t i = innerFrom; i <= innerTo && i < Last; ++i)
        append(lines[i]);
      return;
    }
    picked.clear();
    for (size_t i = innerFrom; i <= innerTo && i < Last; ++i)
      for (const QByteArray &name : classes)
        if (ContainsNoCase(Text, lines[i], name))
          picked.push_back(&lines[i]);
    if (picked.empty())
      return;
    for (size_t i = First; i <= First + 2; ++i)
      append(lines[i]);
    for (const TLineView *line : picked)
      append(*line);
    for (size_t i = Last - 3; i <= Last; ++i)
      append(lines[i]);
  };

  qsizetype pending = -1;
  QString expectedEnd;
  for (size_t i = 0; i < lines.size(); ++i) {
    const TLineView &line = lines[i];
    const bool startHead = StartsWith(Text, line, kStartHead);
    if (!startHead && !StartsWith(Text, line, kEndHead))
      continue;
    const QString marker = LineText(Text, line);
    if (pending >= 0) {
      const bool closes = marker == expectedEnd;
      if (closes)
        takeBlock(static_cast<size_t>(pending), i);
      pending = -1;
      if (closes)
        continue;
    }
    if (startHead && start.match(marker).hasMatch()) {
      pending = static_cast<qsizetype>(i);
      expectedEnd = marker;
      expectedEnd.replace(QStringLiteral("START LOG "), QStringLiteral("END LOG "),
                          Qt::CaseInsensitive);
    }
  }
  return out;
}

QStringList FilterLogBlocks(const QString &Text, const TLogFilter &Filter) {
  return SplitText(QString::fromUtf8(FilterLogBlocks(Text.toUtf8(), Filter)));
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

TLogDayText ReadLogDay(const QString &FileName, const TLogFilter &Filter,
                       const std::function<bool()> &Cancelled) {
  TLogDayText day;
  QByteArray bytes;
  if (!TLogFunctions::ReadLogFileBytes(FileName, bytes)) {
    day.Damaged = true;
    day.Lines << GeneralStrings()->LogDamagedCanNotBeRead;
    return day;
  }
  if (bytes.isEmpty() || (Cancelled && Cancelled()))
    return day;
  // Files of another encoding than UTF-8 or ANSI (never written by the
  // program) are turned into UTF-8 first, so the byte filter reads them too.
  TEncoding encoding = DetectBytesEncoding(bytes.left(8), TEncoding::UTF8);
  if (encoding == TEncoding::UTF7 || encoding == TEncoding::UTF16LE ||
      encoding == TEncoding::UTF16BE)
    bytes = DecodeText(bytes, encoding).toUtf8();
  else if (bytes.startsWith("\xEF\xBB\xBF"))
    bytes.remove(0, 3);
  bytes = bytes.trimmed();
  const QByteArray kept = FilterLogBlocks(bytes, Filter);
  if (kept.isEmpty() || (Cancelled && Cancelled()))
    return day;
  // The kept bytes decide: clean UTF-8 is read as such, anything else as ANSI.
  encoding = TEncoding::UTF8;
  day.Lines = SplitText(DecodeTextOrAnsi(kept, encoding));
  return day;
}
