// Reading follows the classic in-memory INI rules the stored files were
// written with: lines are trimmed, blank lines and ";" comments are dropped,
// lines before the first section are ignored, and the name and value of a
// "key=value" line are trimmed around the first "=". Saving writes every
// section in order with one empty line after it, CR LF line ends, and the
// store's encoding with its byte-order mark.
#include "shared/ini_file.h"

#include "platform/atomic_file.h"
#include "platform/last_error.h"
#include "platform/raw_names.h"
#include "shared/file_errors.h"
#include "shared/files_utils.h"
#include "shared/iso8601.h"
#include "shared/logs.h"
#include "shared/secret_files.h"
#include "shared/startup_state.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
#include <bit>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

const QByteArrayView kUtf8Bom("\xEF\xBB\xBF");

// A unit of either kind of loaded text as a number: a UTF-16 unit of text
// decoded whole, or a byte of a UTF-8 file kept as bytes. Every character
// the reading rules look at (blanks, line ends, "[", "]", ";", "=") is
// below 0x80, and no byte of a longer UTF-8 character is, so both kinds
// split, trim and find names at the same places.
inline char16_t Unit(QChar C) {
  return C.unicode();
}
inline char16_t Unit(char C) {
  return static_cast<unsigned char>(C);
}

qsizetype IndexOf(QStringView Text, char C, qsizetype From = 0) {
  return Text.indexOf(QChar(static_cast<char16_t>(C)), From);
}
qsizetype IndexOf(QByteArrayView Text, char C, qsizetype From = 0) {
  return Text.indexOf(C, From);
}

QString TextOf(QStringView Text) {
  return Text.toString();
}
// UTF-8 bytes as the decoder of the whole file made them: a byte-order mark
// that begins a slice is a character of its line, not a mark to drop.
QString TextOf(QByteArrayView Bytes) {
  if (!Bytes.startsWith(kUtf8Bom))
    return QString::fromUtf8(Bytes);
  QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                     QStringConverter::Flag::ConvertInitialBom);
  return decoder.decode(Bytes);
}

// Whether each line of Body that is not UTF-8 is a value naming a path
// ("key=/..."): the bytes of a name of the file system that is not UTF-8.
bool OnlyNamesDoNotDecode(QByteArrayView Body) {
  qsizetype start = 0;
  while (start < Body.size()) {
    qsizetype end = start;
    while (end < Body.size() && Body[end] != '\n' && Body[end] != '\r')
      ++end;
    const QByteArrayView line = Body.sliced(start, end - start);
    if (!IsValidUtf8Name(line)) {
      const qsizetype equals = line.indexOf('=');
      if (equals < 0 || !line.sliced(equals + 1).trimmed().startsWith('/'))
        return false;
    }
    start = end + 1;
  }
  return true;
}

// The text of a whole file that is not UTF-8 throughout. A file this store
// wrote begins with the UTF-8 mark; where only its values naming paths do
// not decode, it holds names of the file system that are not UTF-8 (a
// profile's folders keep their bytes): each such byte is kept as the
// platform's raw names carry it, and the file stays UTF-8. Any other is a
// legacy file in the ANSI code page (or a UTF-8 file a legacy editor gave a
// letter), read as ANSI as a whole, its folder names too: a legacy file's
// "B\xFCcher" is the folder "B\u00fccher" this system names in UTF-8.
QString DecodeStoredText(const QByteArray &Bytes, TEncoding &Encoding) {
  if (Encoding == TEncoding::UTF8 && Bytes.startsWith(kUtf8Bom)) {
    // The mark is no text, nor is a second one right after it.
    QByteArrayView body(Bytes);
    for (int i = 0; i < 2 && body.startsWith(kUtf8Bom); ++i)
      body = body.sliced(3);
    if (OnlyNamesDoNotDecode(body)) {
      Encoding = TEncoding::UTF8;
      return RawNameToString(body);
    }
  }
  return DecodeTextOrAnsi(Bytes, Encoding);
}

// Blanks and control characters, as the stored files' readers trim them.
template <class View> View TrimView(View s) {
  qsizetype b = 0;
  qsizetype e = s.size();
  while (b < e && Unit(s[b]) <= 0x20)
    ++b;
  while (e > b && Unit(s[e - 1]) <= 0x20)
    --e;
  return s.sliced(b, e - b);
}

template <class View> QString TrimBlanks(View s) {
  return TextOf(TrimView(s));
}

// A section's name between its brackets, as TrimIniName trims it: blanks
// and tabs only.
template <class View> QString SectionNameOf(View s) {
  qsizetype b = 0;
  qsizetype e = s.size();
  while (b < e && (Unit(s[b]) == u' ' || Unit(s[b]) == u'\t'))
    ++b;
  while (e > b && (Unit(s[e - 1]) == u' ' || Unit(s[e - 1]) == u'\t'))
    --e;
  return TextOf(s.sliced(b, e - b));
}

// The first line end ("\n" or "\r") or "=" from At on, End when there is
// none. With SSE2 eight characters are looked at in one step: a profile's
// load reads every line of its section, and the lines are short, so a
// search a character, or a library search a mark, would cost more than
// the line.
const char16_t *NextMark(const char16_t *At, const char16_t *End) {
#if defined(__SSE2__)
  const __m128i lineFeed = _mm_set1_epi16(u'\n');
  const __m128i carriageReturn = _mm_set1_epi16(u'\r');
  const __m128i equals = _mm_set1_epi16(u'=');
  for (; End - At >= 8; At += 8) {
    const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i *>(At));
    const __m128i hits = _mm_or_si128(
        _mm_or_si128(_mm_cmpeq_epi16(units, lineFeed), _mm_cmpeq_epi16(units, carriageReturn)),
        _mm_cmpeq_epi16(units, equals));
    const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(hits));
    // Two bits a character.
    if (mask != 0)
      return At + std::countr_zero(mask) / 2;
  }
#endif
  for (; At < End; ++At)
    if (*At == u'\n' || *At == u'\r' || *At == u'=')
      return At;
  return End;
}

// Whether a key name of the loaded text is Ident, without regard to case.
bool SameName(QStringView Name, const QString &Ident) {
  return Name.size() == Ident.size() && SameTextIgnoringCase(Name, Ident);
}
bool SameName(QByteArrayView Name, const QString &Ident) {
  if (!std::all_of(Name.begin(), Name.end(), [](char C) { return Unit(C) < 0x80; }))
    return SameName(QStringView(TextOf(Name)), Ident);
  // A plain ASCII name is compared in place: its UTF-16 length is its
  // length in bytes.
  if (Name.size() != Ident.size())
    return false;
  const auto lower = [](char16_t C) { return C >= u'A' && C <= u'Z' ? char16_t(C + 32) : C; };
  for (qsizetype i = 0; i < Name.size(); ++i) {
    const char16_t a = Unit(Name[i]);
    const char16_t b = Ident[i].unicode();
    if (b >= 0x80)
      return SameName(QStringView(TextOf(Name)), Ident);
    if (lower(a) != lower(b))
      return false;
  }
  return true;
}

// The lines of a text, each without its end (CR LF, LF or a lone CR). The
// next LF and the next CR are each looked for with the library's vector
// search and remembered until passed, so every character is looked at
// about twice whatever line ends the text uses.
template <class View> class TLineReader {
public:
  explicit TLineReader(View Text, qsizetype From = 0) : FText(Text), FPos(From) {}
  bool AtEnd() const { return FPos >= FText.size(); }
  // Where the next line starts.
  qsizetype Pos() const { return FPos; }
  View Next() {
    const qsizetype begin = FPos;
    if (FLineFeed < begin)
      FLineFeed = Find('\n', begin);
    if (FReturn < begin)
      FReturn = Find('\r', begin);
    const qsizetype end = std::min(FLineFeed, FReturn);
    FPos = std::min(end + 1, FText.size());
    if (end == FReturn && FLineFeed == end + 1)
      ++FPos;
    return FText.sliced(begin, end - begin);
  }

  // Passes over lines up to the next one whose first character after
  // blanks is "[", the only lines that can name a section.
  void SkipToBracketLine() {
    while (FPos < FText.size()) {
      const qsizetype bracket = IndexOf(FText, '[', FPos);
      if (bracket < 0) {
        FPos = FText.size();
        return;
      }
      qsizetype start = bracket;
      while (start > FPos && Unit(FText[start - 1]) != u'\r' && Unit(FText[start - 1]) != u'\n')
        --start;
      FPos = start;
      const View before = FText.sliced(start, bracket - start);
      if (std::all_of(before.begin(), before.end(), [](auto C) { return Unit(C) <= 0x20; }))
        return;
      Next();
    }
  }

private:
  qsizetype Find(char C, qsizetype From) const {
    const qsizetype at = IndexOf(FText, C, From);
    return at < 0 ? FText.size() : at;
  }
  View FText;
  qsizetype FPos = 0;
  qsizetype FLineFeed = -1;
  qsizetype FReturn = -1;
};

// A trimmed line that names a section.
template <class View> bool IsSectionLine(View Line) {
  return Line.size() >= 2 && Unit(Line.front()) == u'[' && Unit(Line.back()) == u']';
}

// A trimmed line that is neither blank nor a comment.
template <class View> bool IsContentLine(View Line) {
  return !Line.isEmpty() && Unit(Line.front()) != u';';
}

// A carried section as read; only a last line without its end gets one, so
// the next section still starts a line.
void AppendRead(QString &Text, QStringView Read) {
  Text += Read;
  if (!Read.endsWith(u'\n') && !Read.endsWith(u'\r'))
    Text += QLatin1String("\r\n");
}
void AppendRead(QString &Text, QByteArrayView Read) {
  AppendRead(Text, QStringView(TextOf(Read)));
}
void AppendRead(QByteArray &Bytes, QByteArrayView Read) {
  Bytes += Read;
  if (!Read.endsWith('\n') && !Read.endsWith('\r'))
    Bytes += "\r\n";
}

// The only characters that end a line of a stored file: every other one,
// control characters too (a name may hold U+0081, the second half of a
// doubly encoded letter), is read back as it was written.
bool IsLineBreaking(QChar c) {
  return c == u'\r' || c == u'\n';
}

// The text with every line break as a blank: the last resort of a store
// that cannot refuse a write. Callers that must not change a text (a
// profile's name or folders) refuse it before (IniTextHasLineBreaks).
QString OneLine(const QString &Text) {
  if (!IniTextHasLineBreaks(Text))
    return Text;
  QString line = Text;
  for (QChar &c : line)
    if (IsLineBreaking(c))
      c = QLatin1Char(' ');
  return line;
}

// A whole number of ASCII digits with an optional sign, in range; read by
// hand, as the library's reading of such text would read it: every stored
// number of a profile's load goes through here.
bool ParseInt64(QStringView text, qint64 &value) {
  if (text.isEmpty())
    return false;
  const bool negative = text.front() == u'-';
  qsizetype i = 0;
  if (negative || text.front() == u'+') {
    if (text.size() == 1)
      return false;
    i = 1;
  }
  // The magnitude, at most 2^63 for a negative number.
  const quint64 limit = negative ? quint64(INT64_MAX) + 1 : quint64(INT64_MAX);
  quint64 magnitude = 0;
  for (; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    if (c < u'0' || c > u'9')
      return false;
    const quint64 digit = c - u'0';
    if (magnitude > (limit - digit) / 10)
      return false;
    magnitude = magnitude * 10 + digit;
  }
  value = negative ? static_cast<qint64>(0 - magnitude) : static_cast<qint64>(magnitude);
  return true;
}

} // namespace

bool IniTextHasLineBreaks(const QString &Text) {
  return std::any_of(Text.cbegin(), Text.cend(), IsLineBreaking);
}

size_t qHash(const TIniName &Name, size_t Seed) noexcept {
  // Folded character by character, the same folding the comparison uses.
  size_t h = Seed ^ 0x9E3779B97F4A7C15ULL;
  for (const QChar c : Name.Text) {
    // Characters outside the basic plane are left out of the hash: equal
    // names must hash equally whatever their folding.
    if (c.isSurrogate())
      continue;
    const char16_t u = c.unicode();
    const char16_t f =
        u < 0x80 ? ((u >= 'A' && u <= 'Z') ? u + 32 : u) : c.toCaseFolded().unicode();
    h = (h ^ f) * 0x100000001B3ULL;
  }
  return h;
}

template <class F>
decltype(auto) TMemIniFile::TSection::OnText(qsizetype From, qsizetype To, F &&Visit) const {
  if (InBytes)
    return Visit(QByteArrayView(Raw).sliced(From, To - From));
  return Visit(QStringView(Source).sliced(From, To - From));
}

void TMemIniFile::TSection::ShareText(const TSection &Other) const {
  Source = Other.Source;
  Raw = Other.Raw;
  InBytes = Other.InBytes;
}

void TMemIniFile::TSection::DropText() const {
  Source = QString();
  Raw = QByteArray();
}

std::vector<TMemIniFile::TEntry> &TMemIniFile::TSection::Lines() const {
  if (Pending)
    Parse();
  return FLines;
}

void TMemIniFile::TSection::Parse() const {
  Pending = false;
  std::vector<TEntry> parsed;
  OnText(Begin, End, [&parsed](auto Body) {
    for (TLineReader lines(Body); !lines.AtEnd();) {
      const auto line = TrimView(lines.Next());
      if (IsContentLine(line))
        parsed.push_back(ParseEntry(line));
    }
  });
  if (!Verbatim)
    DropText();
  Invalidate();
  if (!AsCopied) {
    FLines = std::move(parsed);
    return;
  }
  // As CopySection's writes would have stored them: pairs only, written as
  // one line each, a name given twice holding its last value in its first
  // place.
  AsCopied = false;
  FLines.clear();
  for (TEntry &e : parsed) {
    if (!e.HasSeparator)
      continue;
    TEntry copied{OneLine(e.Name), OneLine(e.Value), true};
    const int at = Find(copied.Name);
    if (at >= 0) {
      FLines[at].Value = std::move(copied.Value);
    } else {
      FLines.push_back(std::move(copied));
      Added(static_cast<int>(FLines.size()) - 1);
    }
  }
}

void TMemIniFile::TSection::Edited() const {
  if (!Verbatim)
    return;
  Lines();
  Verbatim = false;
  DropText();
}

bool TMemIniFile::TSection::HasPairs() const {
  if (!Pending)
    return std::any_of(FLines.cbegin(), FLines.cend(),
                       [](const TEntry &e) { return e.HasSeparator; });
  return OnText(Begin, End, [](auto Body) {
    for (TLineReader lines(Body); !lines.AtEnd();) {
      const auto line = TrimView(lines.Next());
      if (IsContentLine(line) && IndexOf(line, '=') >= 0)
        return true;
    }
    return false;
  });
}

bool TMemIniFile::TSection::Peek(const QString &Ident, bool &Found, QString *Value) const {
  if (!Pending || !Verbatim)
    return false;
  Found = false;
  // The first pair of that name, as Find answers.
  OnText(Begin, End, [&](auto Body) {
    for (TLineReader lines(Body); !lines.AtEnd();) {
      const auto line = TrimView(lines.Next());
      const qsizetype eq = IndexOf(line, '=');
      if (!IsContentLine(line) || eq < 0 || !SameName(TrimView(line.first(eq)), Ident))
        continue;
      Found = true;
      if (Value)
        *Value = TrimBlanks(line.sliced(eq + 1));
      return;
    }
  });
  return true;
}

int TMemIniFile::TSection::Find(const QString &Ident) const {
  const std::vector<TEntry> &entries = Lines();
  constexpr size_t kLinearLimit = 16;
  if (entries.size() < kLinearLimit) {
    for (size_t i = 0; i < entries.size(); ++i)
      if (entries[i].HasSeparator && entries[i].Name.size() == Ident.size() &&
          SameTextIgnoringCase(entries[i].Name, Ident))
        return static_cast<int>(i);
    return -1;
  }
  if (!Indexed) {
    Index.clear();
    Index.reserve(static_cast<qsizetype>(entries.size()));
    // A key named twice is read from its first line.
    for (int i = 0; i < static_cast<int>(entries.size()); ++i)
      if (entries[i].HasSeparator) {
        const TIniName key{entries[i].Name};
        if (!Index.contains(key))
          Index.insert(key, i);
      }
    Indexed = true;
  }
  const auto it = Index.constFind(TIniName{Ident});
  return it == Index.constEnd() ? -1 : it.value();
}

void TMemIniFile::TSection::Added(int Position) const {
  if (!Indexed)
    return;
  const TIniName key{FLines[Position].Name};
  if (!Index.contains(key))
    Index.insert(key, Position);
}

template <class View> TMemIniFile::TEntry TMemIniFile::ParseEntry(View Line) {
  TEntry entry;
  const qsizetype eq = IndexOf(Line, '=');
  if (eq >= 0) {
    entry.Name = TrimBlanks(Line.first(eq));
    entry.Value = TrimBlanks(Line.sliced(eq + 1));
  } else {
    entry.Name = TextOf(Line);
    entry.HasSeparator = false;
  }
  return entry;
}

TMemIniFile::TMemIniFile(const QString &aFileName, bool aReadOnlyMode, TSectionTwins Twins)
    : FReadOnlyMode(aReadOnlyMode), FTwins(Twins) {
  Load(aFileName);
}

TMemIniFile::~TMemIniFile() {
  UpdateFile();
}

QString TMemIniFile::ResolveFileName(const QString &aFileName) {
  if (aFileName.trimmed().isEmpty())
    return {};
  const QString &name = aFileName;
  if (name.contains('/'))
    return name;
  QString folder = StartUpState().ProgramFolder;
  if (folder.isEmpty() && QCoreApplication::instance())
    folder = QCoreApplication::applicationDirPath();
  if (!folder.isEmpty() && !folder.endsWith('/'))
    folder += '/';
  return folder + name;
}

void TMemIniFile::Load(const QString &aFileName) {
  FEncoding = TEncoding::UTF8;
  FFileName = ResolveFileName(aFileName);
  if (FFileName.isEmpty())
    return;
  const QString folder = QFileInfo(FFileName).absolutePath();
  // A read-only store never creates anything; it reads what is there.
  if (!FReadOnlyMode && !platform::CreateFolderPath(folder))
    return;
  // Only a missing file is an empty store; any other failure (rights, a
  // folder, a link loop) raises with the system's reason.
  QByteArray bytes;
  bool openFailed = false;
  if (!TFilesUtils::ReadFileBytes(FFileName, bytes, &openFailed)) {
    if (openFailed && platform::LastError() == ENOENT) {
      platform::SetLastError(0);
      return;
    }
    TFilesUtils::RaiseReadFailure(FFileName, openFailed);
  }
  LoadBytes(bytes);
}

std::unique_ptr<TMemIniFile> TMemIniFile::FromBytes(const QByteArray &Bytes, TSectionTwins Twins) {
  auto ini = std::make_unique<TMemIniFile>(QString(), true, Twins);
  ini->LoadBytes(Bytes);
  return ini;
}

void TMemIniFile::LoadBytes(const QByteArray &bytes) {
  FEncoding = DetectBytesEncoding(bytes, TEncoding::UTF8);
  FModified = false;
  if (FEncoding == TEncoding::UTF8) {
    // The mark is no text, nor is a second one right after it: the decoder
    // of a whole file drops both.
    qsizetype from = 0;
    for (int i = 0; i < 2 && QByteArrayView(bytes).sliced(from).startsWith(kUtf8Bom); ++i)
      from += 3;
    // A file that decodes cleanly stays bytes: no text of the whole file is
    // made, and a section is decoded only when it is used. A file with a
    // byte that does not decode is read as ANSI as a whole, as before. The
    // bytes are checked as the search for the sections passes them, while
    // they are at hand: the search stops at the first that does not decode.
    // Each stretch ends where a line does, and no byte of a longer
    // character is a line end, so the stretches decode as the whole does.
    const QByteArrayView all(bytes);
    qsizetype checked = from;
    bool valid = true;
    const auto decodes = [&](qsizetype To) {
      if (valid && To > checked) {
        valid = all.sliced(checked, To - checked).isValidUtf8();
        checked = To;
      }
      return valid;
    };
    FindSections(
        all, from,
        [&bytes](const TSection &S) {
          S.Raw = bytes;
          S.InBytes = true;
        },
        decodes);
    if (decodes(all.size()))
      return;
  }
  const QString text = DecodeStoredText(bytes, FEncoding);
  FindSections(
      QStringView(text), 0, [&text](const TSection &S) { S.Source = text; },
      [](qsizetype) { return true; });
}

// Only a section's place is found; its lines stay in the loaded text until
// the section is first used.
template <class View, class Bind, class Check>
void TMemIniFile::FindSections(View Text, qsizetype From, Bind &&BindText, Check &&Passed) {
  FSections.clear();
  FSectionIndex.clear();
  FLastSection = -1;
  int current = -1;
  bool pending = false;
  TLineReader lines(Text, From);
  while (!lines.AtEnd()) {
    // Lines before the first section, and those of a section parsed later,
    // matter only when they name a section.
    if (current < 0 || pending) {
      lines.SkipToBracketLine();
      if (lines.AtEnd())
        break;
    }
    const qsizetype start = lines.Pos();
    const View line = TrimView(lines.Next());
    if (!Passed(lines.Pos()))
      return;
    if (!IsContentLine(line))
      continue;
    if (IsSectionLine(line)) {
      if (pending)
        FSections[current].End = start;
      const QString name = SectionNameOf(line.sliced(1, line.size() - 2));
      const auto it = FSectionIndex.constFind(TIniName{name});
      if (it != FSectionIndex.constEnd() && FTwins == TSectionTwins::Keep) {
        // A section of a name given before is a twin: kept as its very
        // lines, read by nobody.
        current = static_cast<int>(FSections.size());
        FSections.push_back(TSection{});
        TSection &twin = FSections.back();
        twin.Name = name;
        twin.Twin = true;
        BindText(twin);
        twin.HeaderBegin = start;
        twin.Begin = lines.Pos();
        twin.Pending = true;
        twin.Verbatim = true;
        pending = true;
        continue;
      }
      if (it != FSectionIndex.constEnd()) {
        // A section named twice is one section: later lines join the first.
        current = it.value();
        FSections[current].Lines();
        pending = false;
        continue;
      }
      current = static_cast<int>(FSections.size());
      TSection &added = AppendSection(name);
      BindText(added);
      added.HeaderBegin = start;
      added.Begin = lines.Pos();
      added.Pending = true;
      pending = true;
      continue;
    }
    if (current < 0 || pending)
      continue;
    const TSection &section = FSections[current];
    section.Lines().push_back(ParseEntry(line));
    section.Invalidate();
  }
  if (pending)
    FSections[current].End = Text.size();
}

const TMemIniFile::TSection *TMemIniFile::FindSection(const QString &Section) const {
  if (FLastSection >= 0 && Section == FLastSectionName)
    return &FSections[FLastSection];
  // Readers mostly go through the sections in their order (a load reads
  // or carries each in turn): the one after the last found is tried first,
  // by its very name, which only that section can have.
  const size_t next = static_cast<size_t>(FLastSection + 1);
  if (next < FSections.size() && !FSections[next].Twin && FSections[next].Name == Section) {
    FLastSection = static_cast<int>(next);
    FLastSectionName = Section;
    return &FSections[next];
  }
  const auto it = FSectionIndex.constFind(TIniName{Section});
  if (it == FSectionIndex.constEnd())
    return nullptr;
  FLastSection = it.value();
  FLastSectionName = Section;
  return &FSections[FLastSection];
}

TMemIniFile::TSection *TMemIniFile::FindSection(const QString &Section) {
  return const_cast<TSection *>(std::as_const(*this).FindSection(Section));
}

// A section named twice in a file is one section: later lines join the first.
TMemIniFile::TSection &TMemIniFile::AddSection(const QString &Section) {
  if (TSection *existing = FindSection(Section))
    return *existing;
  return AppendSection(Section);
}

TMemIniFile::TSection &TMemIniFile::AppendSection(const QString &Section) {
  FSectionIndex.insert(TIniName{Section}, static_cast<int>(FSections.size()));
  FSections.push_back(TSection{});
  FSections.back().Name = Section;
  return FSections.back();
}

void TMemIniFile::ReindexSections() {
  FLastSection = -1;
  FSectionIndex.clear();
  for (int i = 0; i < static_cast<int>(FSections.size()); ++i)
    if (!FSections[i].Twin)
      FSectionIndex.insert(TIniName{FSections[i].Name}, i);
}

QString TMemIniFile::ReadString(const QString &Section, const QString &Ident,
                                const QString &Default) const {
  const TSection *s = FindSection(Section);
  if (!s)
    return Default;
  bool found = false;
  QString value;
  if (s->Peek(Ident, found, &value))
    return found ? value : Default;
  const int at = s->Find(Ident);
  return at < 0 ? Default : s->Lines()[at].Value;
}

int TMemIniFile::ReadInteger(const QString &Section, const QString &Ident, int Default) const {
  return IntegerValue(ReadString(Section, Ident, QString()), Default);
}

int TMemIniFile::IntegerValue(QStringView Text, int Default) {
  const QStringView text = Text.trimmed();
  bool ok = false;
  if (text.size() > 2 && text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
    for (qsizetype i = 2; i < text.size(); ++i)
      if (!isxdigit(text[i].toLatin1()) || text[i].unicode() >= 0x80)
        return Default;
    // Hexadecimal text is a bit pattern: "0xFFFFFFFF" is -1.
    const quint32 v = text.sliced(2).toUInt(&ok, 16);
    return ok ? static_cast<int>(v) : Default;
  }
  qint64 v = 0;
  if (!ParseInt64(text, v) || v < INT32_MIN || v > INT32_MAX)
    return Default;
  return static_cast<int>(v);
}

bool TMemIniFile::ReadBool(const QString &Section, const QString &Ident, bool Default) const {
  return ReadInteger(Section, Ident, Default ? 1 : 0) != 0;
}

qint64 TMemIniFile::ReadInt64(const QString &Section, const QString &Ident, qint64 Default) const {
  return Int64Value(ReadString(Section, Ident, QString::number(Default)), Default);
}

qint64 TMemIniFile::Int64Value(QStringView Text, qint64 Default) {
  const QStringView text = TrimView(Text);
  qint64 v = 0;
  return ParseInt64(text, v) ? v : Default;
}

TDateTime TMemIniFile::ReadISO8601(const QString &Section, const QString &Ident, TDateTime) const {
  return ISO8601Value(ReadString(Section, Ident, QStringLiteral("0")));
}

TDateTime TMemIniFile::ISO8601Value(QStringView Text) {
  const QStringView text = TrimView(Text);
  qint64 whole = 0;
  if (text.isEmpty() || ParseInt64(text, whole))
    return 0;
  TDateTime value = 0;
  return TryISO8601ToDate(text, value) ? value : 0;
}

void TMemIniFile::WriteString(const QString &Section, const QString &Ident, const QString &Value) {
  if (FReadOnlyMode)
    return;
  TSection &s = AddSection(OneLine(Section));
  s.Edited();
  const QString ident = OneLine(Ident);
  const int at = s.Find(ident);
  if (at >= 0) {
    s.Lines()[at].Value = OneLine(Value);
  } else {
    std::vector<TEntry> &lines = s.Lines();
    lines.push_back(TEntry{ident, OneLine(Value), true});
    s.Added(static_cast<int>(lines.size()) - 1);
  }
  FModified = true;
}

void TMemIniFile::WriteInteger(const QString &Section, const QString &Ident, int Value) {
  WriteString(Section, Ident, QString::number(Value));
}

void TMemIniFile::WriteBool(const QString &Section, const QString &Ident, bool Value) {
  WriteString(Section, Ident, Value ? QStringLiteral("1") : QStringLiteral("0"));
}

void TMemIniFile::WriteInt64(const QString &Section, const QString &Ident, qint64 Value) {
  WriteString(Section, Ident, QString::number(Value));
}

void TMemIniFile::WriteISO8061(const QString &Section, const QString &Ident, TDateTime Value) {
  WriteString(Section, Ident, DateToISO8601(Value));
}

void TMemIniFile::DeleteKey(const QString &Section, const QString &Ident) {
  if (TSection *s = FindSection(Section)) {
    s->Edited();
    const int at = s->Find(Ident);
    if (at >= 0) {
      s->Lines().erase(s->Lines().begin() + at);
      s->Invalidate();
    }
  }
  FModified = true;
}

void TMemIniFile::EraseSection(const QString &Section) {
  const auto it = FSectionIndex.constFind(TIniName{Section});
  if (it != FSectionIndex.constEnd()) {
    FSections.erase(FSections.begin() + it.value());
    ReindexSections();
  }
  FModified = true;
}

void TMemIniFile::CopySection(TMemIniFile &IniDest, const QString &SectionSource,
                              const QString &SectionDest) const {
  const TSection *source = FindSection(SectionSource);
  // A section not parsed yet, copied into another store that lacks it, is
  // handed over unparsed: it shares this store's text and gets the copy's
  // form when it is first used. Only whether it will hold a line is decided
  // now, since a copy without pairs adds no section.
  if (source && source->Pending && &IniDest != this && !IniDest.FReadOnlyMode &&
      !IniTextHasLineBreaks(SectionDest) && !IniDest.FindSection(SectionDest)) {
    IniDest.FModified = true;
    if (!source->HasPairs())
      return;
    const TSection &copy = IniDest.AppendSection(SectionDest);
    copy.ShareText(*source);
    copy.Begin = source->Begin;
    copy.End = source->End;
    copy.Pending = true;
    copy.AsCopied = true;
    return;
  }
  // Copied first: the destination may be this very store.
  std::vector<TEntry> pairs;
  if (const TSection *s = source)
    for (const TEntry &e : s->Lines())
      if (e.HasSeparator)
        pairs.push_back(e);
  IniDest.EraseSection(SectionDest);
  for (const TEntry &e : pairs)
    IniDest.WriteString(SectionDest, e.Name, e.Value);
}

void TMemIniFile::CarrySection(TMemIniFile &IniDest, const QString &Section) const {
  const TSection *source = FindSection(Section);
  // Only a section that still has the text it was read from can be carried.
  if (!source || !(source->Pending || source->Verbatim) || &IniDest == this ||
      IniDest.FReadOnlyMode || IniTextHasLineBreaks(Section) || IniDest.FindSection(Section)) {
    CopySection(IniDest, Section, Section);
    return;
  }
  IniDest.FModified = true;
  // As a copy adds none, a section without a pair is not carried.
  if (!source->HasPairs())
    return;
  // The sections after a carried one are mostly carried too (a load carries
  // every section past the list's limit, a save every one carried at the
  // load): room for them all is made at once rather than by growing.
  const qsizetype wanted = static_cast<qsizetype>(IniDest.FSections.size() + FSections.size()) -
                           (source - FSections.data());
  if (IniDest.FSectionIndex.capacity() < wanted) {
    IniDest.FSectionIndex.reserve(wanted);
    IniDest.FSections.reserve(static_cast<size_t>(wanted));
  }
  const TSection &carried = IniDest.AppendSection(source->Name);
  carried.ShareText(*source);
  carried.HeaderBegin = source->HeaderBegin;
  carried.Begin = source->Begin;
  carried.End = source->End;
  carried.Pending = true;
  carried.Verbatim = true;
}

QString TMemIniFile::ForEachPair(
    const QString &Section,
    const std::function<void(QStringView Name, QStringView Value)> &Visit) const {
  const TSection *s = FindSection(Section);
  if (!s)
    return {};
  // A copy's lines take their form only when parsed.
  if (!s->Pending || s->AsCopied) {
    for (const TEntry &e : s->Lines())
      if (e.HasSeparator)
        Visit(e.Name, e.Value);
    return {};
  }
  // Decoded in one piece: lines never split a character. Each line's end
  // (CR LF, LF or a lone CR) and its first "=" are found in one pass.
  QString text = s->OnText(s->Begin, s->End, [](auto Body) { return TextOf(Body); });
  const char16_t *const end = reinterpret_cast<const char16_t *>(text.constData()) + text.size();
  for (const char16_t *at = end - text.size(); at < end;) {
    const char16_t *const start = at;
    const char16_t *equals = nullptr;
    for (at = NextMark(at, end); at < end && *at == u'='; at = NextMark(at + 1, end))
      if (!equals)
        equals = at;
    const QStringView raw(start, at);
    if (at < end)
      at += *at == u'\r' && at + 1 < end && at[1] == u'\n' ? 2 : 1;
    // Trimming takes blanks and control characters only, never the "=".
    const QStringView line = TrimView(raw);
    if (!equals || !IsContentLine(line))
      continue;
    const qsizetype eq = equals - line.utf16();
    Visit(TrimView(line.first(eq)), TrimView(line.sliced(eq + 1)));
  }
  return text;
}

QStringList TMemIniFile::ReadSections() const {
  QStringList result;
  result.reserve(static_cast<qsizetype>(FSections.size()));
  for (const TSection &s : FSections)
    if (!s.Twin)
      result << s.Name;
  return result;
}

QStringList TMemIniFile::TwinSections() const {
  QStringList result;
  for (const TSection &s : FSections)
    if (s.Twin)
      result << s.Name;
  return result;
}

void TMemIniFile::CarryTwins(TMemIniFile &IniDest) const {
  if (&IniDest == this || IniDest.FReadOnlyMode)
    return;
  for (const TSection &s : FSections) {
    if (!s.Twin)
      continue;
    IniDest.FSections.push_back(TSection{});
    TSection &twin = IniDest.FSections.back();
    twin.Name = s.Name;
    twin.Twin = true;
    twin.ShareText(s);
    twin.HeaderBegin = s.HeaderBegin;
    twin.Begin = s.Begin;
    twin.End = s.End;
    twin.Pending = true;
    twin.Verbatim = true;
    IniDest.FModified = true;
  }
}

QStringList TMemIniFile::ReadSection(const QString &Section) const {
  QStringList result;
  if (const TSection *s = FindSection(Section))
    for (const TEntry &e : s->Lines())
      if (e.HasSeparator)
        result << e.Name;
  return result;
}

QStringList TMemIniFile::ReadSectionValues(const QString &Section) const {
  QStringList result;
  if (const TSection *s = FindSection(Section))
    for (const TEntry &e : s->Lines())
      result << (e.HasSeparator ? e.Name + '=' + e.Value : e.Name);
  return result;
}

bool TMemIniFile::SectionExists(const QString &Section) const {
  return FindSection(Section) != nullptr;
}

bool TMemIniFile::ValueExists(const QString &Section, const QString &Ident) const {
  const TSection *s = FindSection(Section);
  bool found = false;
  if (s && s->Peek(Ident, found, nullptr))
    return found;
  return s && s->Find(Ident) >= 0;
}

void TMemIniFile::Clear() {
  FLastSection = -1;
  FSections.clear();
  FSectionIndex.clear();
  FModified = true;
}

// The saved file's length in characters, or in bytes while it is ASCII:
// enough to reserve.
qsizetype TMemIniFile::SavedSize() const {
  qsizetype size = 0;
  for (const TSection &s : FSections) {
    if (s.Verbatim) {
      size += s.End - s.HeaderBegin + 2;
      continue;
    }
    size += s.Name.size() + 6;
    for (const TEntry &e : s.Lines())
      size += e.Name.size() + e.Value.size() + 3;
  }
  return size;
}

void TMemIniFile::AppendSectionText(QString &Text, const TSection &S) const {
  if (S.Verbatim) {
    S.OnText(S.HeaderBegin, S.End, [&Text](auto Read) { AppendRead(Text, Read); });
    return;
  }
  const QLatin1String crlf("\r\n");
  Text += '[';
  Text += S.Name;
  Text += ']';
  Text += crlf;
  for (const TEntry &e : S.Lines()) {
    Text += e.Name;
    if (e.HasSeparator) {
      Text += '=';
      Text += e.Value;
    }
    Text += crlf;
  }
  Text += crlf;
}

QString TMemIniFile::ToText() const {
  QString text;
  text.reserve(SavedSize());
  for (const TSection &s : FSections)
    AppendSectionText(text, s);
  return text;
}

QByteArray TMemIniFile::ToBytes(TEncoding &Encoding) const {
  if (Encoding != TEncoding::UTF8 && Encoding != TEncoding::UTF7) {
    const QString text = ToText();
    // The legacy code page is only kept while it can hold every character.
    if (Encoding != TEncoding::ANSI || IsAnsiRepresentable(text))
      return EncodingPreamble(Encoding) + EncodeText(text, Encoding);
  }
  Encoding = TEncoding::UTF8;
  QByteArray bytes = EncodingPreamble(Encoding);
  bytes.reserve(bytes.size() + SavedSize());
  // The sections since the last one kept as bytes, encoded in one go.
  QString text;
  for (const TSection &s : FSections) {
    if (!s.Verbatim || !s.InBytes) {
      AppendSectionText(text, s);
      continue;
    }
    bytes += StringToRawName(text);
    text.clear();
    AppendRead(bytes, QByteArrayView(s.Raw).sliced(s.HeaderBegin, s.End - s.HeaderBegin));
  }
  // A name of the file system that is not UTF-8 is written as its bytes.
  bytes += StringToRawName(text);
  return bytes;
}

bool TMemIniFile::UpdateFile() {
  if (FReadOnlyMode || !FModified)
    return false;
  FModified = false;
  if (FFileName.isEmpty())
    return false;
  const QByteArray bytes = ToBytes(FEncoding);
  if (platform::AtomicWriteFile(FFileName, bytes, FileAccessFor(FFileName)))
    return true;
  TLogWriteFailures::NoteUnsaved(FFileName, platform::LastError());
  TLogsExceptions::WriteExceptionLog(
      QStringLiteral("Could not save the file \"%1\"; its changes are lost.").arg(FFileName), true);
  return false;
}
