// The locked string list. The comma and delimited texts follow the classic
// string-list rules (items with blanks, quotes, control characters or the
// delimiter are double-quoted; reading also splits at blanks outside
// quotes), because stored lists and existing callers rely on that form.
#include "shared/thread_string_list.h"

#include <new>

namespace {

constexpr QChar kQuote = QLatin1Char('"');

bool IsBlank(QChar C) {
  return C.unicode() >= 1 && C.unicode() <= 32;
}

QString Quoted(const QString &S) {
  QString result = S;
  result.replace(kQuote, QStringLiteral("\"\""));
  return kQuote + result + kQuote;
}

} // namespace

TThreadStringList::TThreadStringList() = default;

TThreadStringList::~TThreadStringList() {
  std::lock_guard<std::recursive_mutex> lock(FLock);
  FStringList.clear();
}

QStringList *TThreadStringList::LockList() {
  FLock.lock();
  return &FStringList;
}

void TThreadStringList::UnlockList() {
  FLock.unlock();
}

int TThreadStringList::Add(const QString &S) {
  std::lock_guard<std::recursive_mutex> lock(FLock);
  try {
    FStringList.append(S);
  } catch (const std::bad_alloc &) {
    return -1;
  }
  return static_cast<int>(FStringList.size()) - 1;
}

void TThreadStringList::Insert(int Index, const QString &S) {
  std::lock_guard<std::recursive_mutex> lock(FLock);
  if (Index < 0 || Index > FStringList.size())
    return;
  FStringList.insert(Index, S);
}

void TThreadStringList::Clear() {
  std::lock_guard<std::recursive_mutex> lock(FLock);
  FStringList.clear();
}

QString TThreadStringList::GetStrings(int Index) const {
  std::lock_guard<std::recursive_mutex> lock(FLock);
  if (Index < 0 || Index >= FStringList.size())
    return QString();
  return FStringList.at(Index);
}

int TThreadStringList::Count() const {
  std::lock_guard<std::recursive_mutex> lock(FLock);
  return static_cast<int>(FStringList.size());
}

QString TThreadStringList::Text() const {
  std::lock_guard<std::recursive_mutex> lock(FLock);
  QString result;
  for (const QString &line : FStringList)
    result += line + QStringLiteral("\r\n");
  return result;
}

void TThreadStringList::SetText(const QString &Value) {
  QStringList lines;
  qsizetype start = 0;
  qsizetype i = 0;
  while (i < Value.size()) {
    const QChar c = Value.at(i);
    if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
      lines.append(Value.mid(start, i - start));
      if (c == QLatin1Char('\r') && i + 1 < Value.size() && Value.at(i + 1) == QLatin1Char('\n'))
        ++i;
      start = i + 1;
    }
    ++i;
  }
  if (start < Value.size())
    lines.append(Value.mid(start));
  std::lock_guard<std::recursive_mutex> lock(FLock);
  FStringList = lines;
}

QString TThreadStringList::CommaText() const {
  std::lock_guard<std::recursive_mutex> lock(FLock);
  return JoinDelimited(FStringList, QLatin1Char(','));
}

void TThreadStringList::SetCommaText(const QString &Value) {
  const QStringList lines = SplitDelimited(Value, QLatin1Char(','));
  std::lock_guard<std::recursive_mutex> lock(FLock);
  FStringList = lines;
}

QChar TThreadStringList::Delimiter() const {
  std::lock_guard<std::recursive_mutex> lock(FLock);
  return FDelimiter;
}

void TThreadStringList::SetDelimiter(QChar Value) {
  std::lock_guard<std::recursive_mutex> lock(FLock);
  FDelimiter = Value;
}

QString TThreadStringList::DelimitedText() const {
  std::lock_guard<std::recursive_mutex> lock(FLock);
  return JoinDelimited(FStringList, FDelimiter);
}

void TThreadStringList::SetDelimitedText(const QString &Value) {
  std::lock_guard<std::recursive_mutex> lock(FLock);
  FStringList = SplitDelimited(Value, FDelimiter);
}

int TThreadStringList::Capacity() const {
  std::lock_guard<std::recursive_mutex> lock(FLock);
  return static_cast<int>(FStringList.capacity());
}

void TThreadStringList::SetCapacity(int Value) {
  std::lock_guard<std::recursive_mutex> lock(FLock);
  if (Value > FStringList.size())
    FStringList.reserve(Value);
}

TDuplicates TThreadStringList::Duplicates() const {
  std::lock_guard<std::recursive_mutex> lock(FLock);
  return FDuplicates;
}

void TThreadStringList::SetDuplicates(TDuplicates Value) {
  std::lock_guard<std::recursive_mutex> lock(FLock);
  FDuplicates = Value;
}

QString TThreadStringList::JoinDelimited(const QStringList &Lines, QChar Delimiter) {
  if (Lines.size() == 1 && Lines.first().isEmpty())
    return QString(kQuote) + kQuote;
  QStringList parts;
  parts.reserve(Lines.size());
  for (const QString &line : Lines) {
    bool quote = false;
    for (const QChar c : line) {
      if (c.unicode() == 0)
        break;
      if (IsBlank(c) || c == kQuote || c == Delimiter) {
        quote = true;
        break;
      }
    }
    parts.append(quote ? Quoted(line) : line);
  }
  return parts.join(Delimiter);
}

QStringList TThreadStringList::SplitDelimited(const QString &Text, QChar Delimiter) {
  QStringList result;
  const qsizetype n = Text.size();
  qsizetype p = 0;
  const auto skipBlanks = [&] {
    while (p < n && IsBlank(Text.at(p)))
      ++p;
  };
  skipBlanks();
  while (p < n && Text.at(p).unicode() != 0) {
    QString item;
    if (Text.at(p) == kQuote) {
      // A quoted item: a doubled quote stands for one; it ends at a single
      // quote or at the end of the text.
      ++p;
      while (p < n) {
        if (Text.at(p) == kQuote) {
          if (p + 1 < n && Text.at(p + 1) == kQuote) {
            item += kQuote;
            p += 2;
            continue;
          }
          ++p;
          break;
        }
        item += Text.at(p);
        ++p;
      }
    } else {
      const qsizetype start = p;
      while (p < n && Text.at(p).unicode() > 32 && Text.at(p) != Delimiter)
        ++p;
      item = Text.mid(start, p - start);
    }
    result.append(item);
    skipBlanks();
    if (p < n && Text.at(p) == Delimiter) {
      if (p + 1 >= n)
        result.append(QString());
      do {
        ++p;
      } while (p < n && IsBlank(Text.at(p)));
    }
  }
  return result;
}
