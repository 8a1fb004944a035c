// The markup reader reads run-log markup as a browser shows it and gives
// each line its text and looks (the formats of its layout, as a highlighter
// gives them); each distinct style is worked out once per thread. A page is
// made in one pass over the bytes that finds where each line's markup starts
// and which elements are open there, without reading any text, so a line can
// be read on its own, from that point, when it shows or prints. Nothing a
// page names is loaded (pictures, style sheets), and no link is kept: a run
// log carries file names from disk.
#include "viewers/log_page.h"

#include "ui/colour_contrast.h"

#include <QStringDecoder>
#include <QTextLayout>

#include <algorithm>
#include <cstring>

namespace {

// One declaration of a style attribute.
struct TDeclaration {
  QString Name;
  QString Value;
};

QList<TDeclaration> Declarations(QStringView Style) {
  QList<TDeclaration> declarations;
  for (QStringView part : Style.split(u';', Qt::SkipEmptyParts)) {
    const qsizetype colon = part.indexOf(u':');
    if (colon < 0) {
      if (!part.trimmed().isEmpty())
        declarations.append({part.trimmed().toString(), QString()});
      continue;
    }
    declarations.append({part.first(colon).trimmed().toString().toLower(),
                         part.sliced(colon + 1).trimmed().toString()});
  }
  return declarations;
}

QColor DeclaredColour(const QList<TDeclaration> &Declarations, const QString &Name) {
  for (const TDeclaration &declaration : Declarations)
    if (declaration.Name == Name)
      return QColor::fromString(declaration.Value);
  return QColor();
}

// A style with its colours made readable on the page: a text on a
// background of its own takes black or white where its colour (the page's
// text when it names none) would not read there; a coloured text on the
// page moves towards the page's text colour until it reads.
QList<TDeclaration> PageDeclarations(QStringView Style, const TLogPageLook &Look) {
  QList<TDeclaration> declarations = Declarations(Style);
  QColor background = DeclaredColour(declarations, QStringLiteral("background-color"));
  if (!background.isValid())
    background = DeclaredColour(declarations, QStringLiteral("background"));
  const QColor declared = DeclaredColour(declarations, QStringLiteral("color"));
  const QColor text = declared.isValid() ? declared : Look.Text;
  QColor readable;
  if (background.isValid() && ContrastRatio(text, background) < ReadableContrast)
    readable = TextColourOn(background);
  else if (!background.isValid() && declared.isValid())
    readable = ReadableTextColour(declared, Look.Background);
  if (readable.isValid() && readable != text) {
    declarations.removeIf(
        [](const TDeclaration &Declaration) { return Declaration.Name == QLatin1String("color"); });
    declarations.append({QStringLiteral("color"), readable.name()});
  }
  return declarations;
}

// The characters the entities of a run log stand for (the engine writes
// "&nbsp;", "&raquo;" and the escapes of "<", ">", "&" and '"').
QChar NamedEntity(QStringView Name) {
  // Looked up without making a string: a day's page holds hundreds of
  // thousands of them, "&nbsp;" first.
  static const struct {
    QStringView Name;
    char16_t Character;
  } entities[] = {{u"nbsp", QChar::Nbsp}, {u"raquo", 0xBB},   {u"laquo", 0xAB},
                  {u"lt", u'<'},          {u"gt", u'>'},      {u"amp", u'&'},
                  {u"quot", u'"'},        {u"apos", u'\''},   {u"copy", 0xA9},
                  {u"reg", 0xAE},         {u"euro", 0x20AC},  {u"hellip", 0x2026},
                  {u"ndash", 0x2013},     {u"mdash", 0x2014}, {u"middot", 0xB7},
                  {u"bull", 0x2022},      {u"deg", 0xB0},     {u"times", 0xD7}};
  for (const auto &entity : entities)
    if (entity.Name.size() == Name.size() && entity.Name.compare(Name, Qt::CaseInsensitive) == 0)
      return QChar(entity.Character);
  return QChar();
}

// Elements without content: nothing closes them.
constexpr QByteArrayView kVoidElements[] = {"br",  "img",  "link", "meta", "hr",    "input",
                                            "wbr", "area", "base", "col",  "embed", "source"};

bool IsVoidElement(QStringView Name) {
  for (const QByteArrayView name : kVoidElements)
    if (Name.compare(QLatin1StringView(name), Qt::CaseInsensitive) == 0)
      return true;
  return false;
}

// Blanks as a browser sees them; the line and paragraph separators too,
// since a paragraph of the page is one line of the log.
bool IsBlank(QChar C) {
  return C == u' ' || C == u'\t' || C == u'\n' || C == u'\r' || C == u'\f' ||
         C == QChar::LineSeparator || C == QChar::ParagraphSeparator;
}

// The blanks a line shows as written: a file name's runs of blanks and tabs
// are part of the name.
bool IsKeptBlank(QChar C) {
  return C == u' ' || C == u'\t';
}

// The value of the attribute Name in the inside of a tag, decoded as far as
// a style or colour needs it; empty when it has none.
QString Attribute(QStringView Tag, QStringView Name) {
  qsizetype at = 0;
  while (at < Tag.size() && !IsBlank(Tag[at]))
    ++at;
  while (at < Tag.size()) {
    while (at < Tag.size() && (IsBlank(Tag[at]) || Tag[at] == u'/'))
      ++at;
    const qsizetype nameFrom = at;
    while (at < Tag.size() && !IsBlank(Tag[at]) && Tag[at] != u'=' && Tag[at] != u'/')
      ++at;
    const QStringView name = Tag.sliced(nameFrom, at - nameFrom);
    while (at < Tag.size() && IsBlank(Tag[at]))
      ++at;
    QStringView value;
    if (at < Tag.size() && Tag[at] == u'=') {
      ++at;
      while (at < Tag.size() && IsBlank(Tag[at]))
        ++at;
      if (at < Tag.size() && (Tag[at] == u'"' || Tag[at] == u'\'')) {
        const QChar quote = Tag[at++];
        const qsizetype end = Tag.indexOf(quote, at);
        const qsizetype stop = end < 0 ? Tag.size() : end;
        value = Tag.sliced(at, stop - at);
        at = stop + 1;
      } else {
        const qsizetype valueFrom = at;
        while (at < Tag.size() && !IsBlank(Tag[at]))
          ++at;
        value = Tag.sliced(valueFrom, at - valueFrom);
      }
    }
    if (!name.isEmpty() && name.compare(Name, Qt::CaseInsensitive) == 0)
      return value.toString().replace(QStringLiteral("&quot;"), QStringLiteral("\""));
  }
  return QString();
}

// The looks a style gives a text, its colours made readable on the page.
QTextCharFormat StyleFormat(const QString &Style, const TLogPageLook &Look) {
  QTextCharFormat format;
  for (const TDeclaration &declaration : PageDeclarations(Style, Look)) {
    const QString value = declaration.Value.toLower();
    if (declaration.Name == QLatin1String("color")) {
      const QColor colour = QColor::fromString(declaration.Value);
      if (colour.isValid())
        format.setForeground(colour);
    } else if (declaration.Name == QLatin1String("background-color") ||
               declaration.Name == QLatin1String("background")) {
      const QColor colour = QColor::fromString(declaration.Value);
      if (colour.isValid() && colour.alpha() > 0)
        format.setBackground(colour);
    } else if (declaration.Name == QLatin1String("font-weight")) {
      const bool bold = value == QLatin1String("bold") || value == QLatin1String("bolder") ||
                        value.toInt() >= 600;
      format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    } else if (declaration.Name == QLatin1String("font-style")) {
      format.setFontItalic(value == QLatin1String("italic") || value == QLatin1String("oblique"));
    } else if (declaration.Name == QLatin1String("text-decoration")) {
      format.setFontUnderline(value.contains(QLatin1String("underline")));
      format.setFontStrikeOut(value.contains(QLatin1String("line-through")));
    }
  }
  return format;
}

// Reads run-log markup into lines: every line break ends a line, other line
// ends are blanks (one, and none after a blank), blanks and tabs inside a
// line show as written (a path copied from the viewer is the path), and a
// line has none at its start or end. With looks, each line's looks come as
// format ranges; without, nothing of a style is worked out.
class TMarkupReader {
public:
  // Look: the page's look, to work out the lines' looks with; none for the
  // text alone.
  TMarkupReader(const TLogPageLook *Look, const QFont &Font,
                QHash<QString, QTextCharFormat> &Styles)
      : FLook(Look), FFont(Font), FStyles(Styles) {
    FOpen.append({QStringView(), QTextCharFormat(), true, FNextId++});
  }
  TMarkupReader(const TMarkupReader &) = delete;
  TMarkupReader &operator=(const TMarkupReader &) = delete;

  // Text stays in place while the reader reads it.
  void Add(QStringView Text) {
    qsizetype from = 0;
    while (from < Text.size()) {
      const qsizetype open = Text.indexOf(u'<', from);
      Characters(Text.sliced(from, (open < 0 ? Text.size() : open) - from));
      if (open < 0)
        break;
      // Only a letter, "/" or "!" after it makes a tag.
      const QChar next = open + 1 < Text.size() ? Text[open + 1] : QChar();
      if (!next.isLetter() && next != u'/' && next != u'!') {
        Characters(Text.sliced(open, 1));
        from = open + 1;
        continue;
      }
      if (Text.sliced(open).startsWith(u"<!--")) {
        const qsizetype close = Text.indexOf(u"-->", open + 4);
        from = close < 0 ? Text.size() : close + 3;
        continue;
      }
      const qsizetype close = Text.indexOf(u'>', open + 1);
      if (close < 0) {
        Characters(Text.sliced(open));
        break;
      }
      Tag(Text.sliced(open + 1, close - open - 1));
      from = close + 1;
    }
  }

  // Opens an element as its tag (the inside of it) does, before the text is
  // read; the inside stays in place while the reader reads.
  void Open(QStringView Inside) { Tag(Inside); }

  // A last line without a line break ends with the text.
  void Finish() {
    if (!FLine.isEmpty())
      EndParagraph();
  }

  // The lines read.
  QList<TLogLine> Lines;

private:
  // An element whose text is being read, and the looks it gives it.
  struct TOpen {
    QStringView Name;
    QTextCharFormat Format;
    bool Plain;
    int Id;
  };

  void Tag(QStringView Inside) {
    const bool closing = Inside.startsWith(u'/');
    const QStringView body = closing ? Inside.sliced(1) : Inside;
    qsizetype nameEnd = 0;
    while (nameEnd < body.size() && !IsBlank(body[nameEnd]) && body[nameEnd] != u'/')
      ++nameEnd;
    const QStringView name = body.first(nameEnd);
    if (name.isEmpty())
      return;
    const auto is = [name](const char *Name) {
      return name.compare(QLatin1String(Name), Qt::CaseInsensitive) == 0;
    };
    if (closing) {
      for (qsizetype i = FOpen.size() - 1; i > 0; --i)
        if (FOpen[i].Name.compare(name, Qt::CaseInsensitive) == 0) {
          FOpen.resize(i);
          break;
        }
      return;
    }
    if (is("br")) {
      EndParagraph();
      return;
    }
    if (IsVoidElement(name) || Inside.endsWith(u'/'))
      return;
    if (!FLook) {
      FOpen.append({name, QTextCharFormat(), true, FNextId++});
      return;
    }
    QTextCharFormat format = FOpen.last().Format;
    if (is("b") || is("strong")) {
      format.setFontWeight(QFont::Bold);
    } else if (is("i") || is("em")) {
      format.setFontItalic(true);
    } else if (is("u")) {
      format.setFontUnderline(true);
    } else if (is("small") || is("big")) {
      // A step of the HTML font sizes.
      const qreal step = is("small") ? 1 / 1.2 : 1.2;
      const qreal size = format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize()
                                                                        : FFont.pointSizeF();
      if (size > 0)
        format.setFontPointSize(size * step);
    } else if (is("font")) {
      const QString colour = Attribute(body, u"color");
      if (!colour.isEmpty())
        format.merge(Styled(QStringLiteral("color:") + colour));
    }
    const QString style = Attribute(body, u"style");
    if (!style.isEmpty())
      format.merge(Styled(style));
    const bool plain = format.propertyCount() == 0;
    FOpen.append({name, std::move(format), plain, FNextId++});
  }

  const QTextCharFormat &Styled(const QString &Style) {
    auto known = FStyles.constFind(Style);
    if (known == FStyles.cend())
      known = FStyles.insert(Style, StyleFormat(Style, *FLook));
    return *known;
  }

  // Adds text in the looks of the innermost element.
  void Characters(QStringView Text) {
    const qsizetype from = FLine.size();
    for (qsizetype i = 0; i < Text.size(); ++i) {
      // Plain characters go in at once, up to the next blank or entity.
      qsizetype plain = i;
      while (plain < Text.size() && Text[plain] != u'&' && !IsBlank(Text[plain]))
        ++plain;
      if (plain > i) {
        FLine += Text.sliced(i, plain - i);
        FBlank = false;
        i = plain - 1;
        continue;
      }
      QChar c = Text[i];
      if (IsKeptBlank(c)) {
        if (FLine.isEmpty())
          continue;
      } else if (IsBlank(c)) {
        if (FBlank)
          continue;
        c = u' ';
      } else if (c == u'&') {
        const qsizetype end = Text.indexOf(u';', i + 1);
        const QChar entity =
            end > i + 1 && end - i <= 10 ? Entity(Text.sliced(i + 1, end - i - 1)) : QChar();
        if (!entity.isNull()) {
          c = entity;
          i = end;
        }
      }
      FLine += c;
      FBlank = IsKeptBlank(c);
    }
    const TOpen &open = FOpen.last();
    const int at = static_cast<int>(from);
    const int length = static_cast<int>(FLine.size() - from);
    if (length == 0 || open.Plain)
      return;
    if (!FFormats.isEmpty() && FLastId == open.Id &&
        FFormats.last().start + FFormats.last().length == at) {
      FFormats.last().length += length;
      return;
    }
    FFormats.append({at, length, open.Format});
    FLastId = open.Id;
  }

  static QChar Entity(QStringView Name) {
    if (!Name.startsWith(u'#'))
      return NamedEntity(Name);
    bool ok = false;
    const uint code = Name.size() > 1 && (Name[1] == u'x' || Name[1] == u'X')
                          ? Name.sliced(2).toUInt(&ok, 16)
                          : Name.sliced(1).toUInt(&ok, 10);
    // Characters outside the first plane, controls and separators show as
    // they are written.
    return ok && code >= 0x20 && code <= 0xFFFF && !QChar::isSurrogate(code) &&
                   code != QChar::LineSeparator && code != QChar::ParagraphSeparator
               ? QChar(code)
               : QChar();
  }

  void EndParagraph() {
    while (!FLine.isEmpty() && IsKeptBlank(FLine.back())) {
      FLine.chop(1);
      if (!FFormats.isEmpty() && FFormats.last().start + FFormats.last().length > FLine.size() &&
          --FFormats.last().length == 0)
        FFormats.removeLast();
    }
    Lines.append({FLine, FLook ? FFormats : QList<QTextLayout::FormatRange>()});
    FLine.resize(0);
    FFormats.clear();
    FBlank = true;
  }

  const TLogPageLook *FLook;
  const QFont FFont;
  QHash<QString, QTextCharFormat> &FStyles;
  QList<TOpen> FOpen;
  int FNextId = 0;
  int FLastId = -1;
  QString FLine;
  QList<QTextLayout::FormatRange> FFormats;
  // The last character was a blank (or none came yet in the line).
  bool FBlank = true;
};

// The character that starts at Bytes[At] (UTF-8), or none where the bytes
// there are no whole character.
char32_t CharacterAt(QByteArrayView Bytes, qsizetype At) {
  const auto byte = [&](qsizetype I) {
    return I < Bytes.size() ? static_cast<unsigned char>(Bytes[I]) : 0u;
  };
  const unsigned char first = byte(At);
  int follow = 0;
  char32_t code = 0;
  if (first < 0x80)
    return first;
  if (first >= 0xC2 && first <= 0xDF) {
    follow = 1;
    code = first & 0x1F;
  } else if (first >= 0xE0 && first <= 0xEF) {
    follow = 2;
    code = first & 0x0F;
  } else {
    // Four bytes make two UTF-16 units, and the reader looks at the first.
    return 0;
  }
  for (int k = 1; k <= follow; ++k) {
    const unsigned char next = byte(At + k);
    if ((next & 0xC0) != 0x80)
      return 0;
    code = (code << 6) | (next & 0x3F);
  }
  return code;
}

bool IsAscii(QByteArrayView Bytes) {
  for (const char c : Bytes)
    if (static_cast<unsigned char>(c) >= 0x80)
      return false;
  return true;
}

bool SameAsciiName(QByteArrayView A, QByteArrayView B) {
  if (A.size() != B.size())
    return false;
  for (qsizetype i = 0; i < A.size(); ++i) {
    if (A[i] == B[i])
      continue;
    const char lower = static_cast<char>(A[i] | 0x20);
    if (lower < 'a' || lower > 'z' || lower != static_cast<char>(B[i] | 0x20))
      return false;
  }
  return true;
}

// IsVoidElement of an ASCII name, without making a string of it: the name's
// letters in lower case against the void elements of its length.
bool IsVoidAsciiName(QByteArrayView Name) {
  constexpr qsizetype kLongest = 6;
  const qsizetype size = Name.size();
  if (size < 2 || size > kLongest)
    return false;
  char lower[kLongest];
  for (qsizetype i = 0; i < size; ++i) {
    const char c = static_cast<char>(Name[i] | 0x20);
    lower[i] = c >= 'a' && c <= 'z' ? c : Name[i];
  }
  for (const QByteArrayView name : kVoidElements)
    if (name.size() == size && std::memcmp(lower, name.data(), static_cast<size_t>(size)) == 0)
      return true;
  return false;
}

// Finds where each line of some markup starts, reading it as the reader does
// but only as far as its line breaks and open elements go: the tags, and
// nothing of the text between them. Each start goes to the sink with the
// range of Tags() open there.
class TLineFinder {
public:
  explicit TLineFinder(QByteArrayView Bytes) : FBytes(Bytes) {}

  // Reads the markup; false when Going ended the work. Note(At, OpenFrom,
  // OpenCount) is called for each line's start, in order.
  template <typename TNote>
  bool Find(const TNote &Note, const std::function<bool(qsizetype)> &Going) {
    constexpr qsizetype kReportBytes = 1024 * 1024;
    const char *data = FBytes.data();
    const qsizetype size = FBytes.size();
    NoteStart(0, Note);
    qsizetype reported = 0;
    qsizetype at = 0;
    while (at < size) {
      if (Going && at - reported >= kReportBytes) {
        reported = at;
        if (!Going(at))
          return false;
      }
      const void *hit = std::memchr(data + at, '<', static_cast<size_t>(size - at));
      if (!hit)
        break;
      const qsizetype open = static_cast<const char *>(hit) - data;
      if (!OpensTag(open + 1)) {
        at = open + 1;
        continue;
      }
      if (open + 3 < size && data[open + 1] == '!' && data[open + 2] == '-' &&
          data[open + 3] == '-') {
        const qsizetype close = FBytes.indexOf("-->", open + 4);
        if (close < 0)
          break;
        at = close + 3;
        continue;
      }
      const void *end = std::memchr(data + open + 1, '>', static_cast<size_t>(size - open - 1));
      if (!end)
        break;
      const qsizetype close = static_cast<const char *>(end) - data;
      at = close + 1;
      if (Tag(open, close))
        NoteStart(at, Note);
    }
    return !Going || Going(size);
  }

  // Where the tags of the elements open at the lines' starts begin.
  std::vector<qsizetype> &Tags() { return FTags; }

private:
  struct TOpen {
    qsizetype At;
    QByteArrayView Name;
    bool Ascii;
  };

  // Whether the character at At (just after a "<") makes a tag of it: a
  // letter, "/" or "!".
  bool OpensTag(qsizetype At) const {
    if (At >= FBytes.size())
      return false;
    const unsigned char c = static_cast<unsigned char>(FBytes[At]);
    if (c == '/' || c == '!' || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z'))
      return true;
    if (c < 0x80)
      return false;
    const char32_t code = CharacterAt(FBytes, At);
    return code != 0 && QChar::isLetter(code);
  }

  // Where a tag's name ends: at a blank (the line and paragraph separators
  // too) or "/".
  qsizetype NameEnd(qsizetype From, qsizetype To) const {
    qsizetype at = From;
    while (at < To) {
      const char c = FBytes[at];
      if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '/')
        break;
      if (c == '\xE2' && at + 2 < To && FBytes[at + 1] == '\x80' &&
          (FBytes[at + 2] == '\xA8' || FBytes[at + 2] == '\xA9'))
        break;
      ++at;
    }
    return at;
  }

  // Two element names as the reader compares them.
  static bool SameName(const TOpen &Open, QByteArrayView Name, bool Ascii) {
    if (Open.Ascii && Ascii)
      return SameAsciiName(Open.Name, Name);
    return QString::fromUtf8(Open.Name).compare(QString::fromUtf8(Name), Qt::CaseInsensitive) == 0;
  }

  // The tag from Open ("<") to Close (">"); true when it ends a line.
  bool Tag(qsizetype Open, qsizetype Close) {
    const bool closing = FBytes[Open + 1] == '/';
    const qsizetype from = Open + 1 + (closing ? 1 : 0);
    const QByteArrayView name = FBytes.sliced(from, NameEnd(from, Close) - from);
    if (name.isEmpty())
      return false;
    const bool ascii = IsAscii(name);
    if (closing) {
      for (size_t i = FOpen.size(); i-- > 0;)
        if (SameName(FOpen[i], name, ascii)) {
          FOpen.resize(i);
          break;
        }
      return false;
    }
    const QString decoded = ascii ? QString() : QString::fromUtf8(name);
    if (ascii ? SameAsciiName(name, "br")
              : decoded.compare(QLatin1String("br"), Qt::CaseInsensitive) == 0)
      return true;
    if ((ascii ? IsVoidAsciiName(name) : IsVoidElement(decoded)) || FBytes[Close - 1] == '/')
      return false;
    FOpen.push_back({Open, name, ascii});
    return false;
  }

  // A line starts at At, inside the elements open now; the elements open at
  // the line before are noted once for both.
  template <typename TNote> void NoteStart(qsizetype At, const TNote &Note) {
    if (FOpen.empty()) {
      Note(At, 0, 0);
      return;
    }
    bool same = FLastCount == static_cast<qint32>(FOpen.size());
    for (size_t i = 0; same && i < FOpen.size(); ++i)
      same = FTags[static_cast<size_t>(FLastFrom) + i] == FOpen[i].At;
    if (!same) {
      FLastFrom = static_cast<qint32>(FTags.size());
      FLastCount = static_cast<qint32>(FOpen.size());
      for (const TOpen &open : FOpen)
        FTags.push_back(open.At);
    }
    Note(At, FLastFrom, FLastCount);
  }

  QByteArrayView FBytes;
  std::vector<TOpen> FOpen;
  std::vector<qsizetype> FTags;
  qint32 FLastFrom = 0;
  qint32 FLastCount = 0;
};

} // namespace

std::shared_ptr<const TLogPage> TLogPage::Make(const QByteArray &Lines,
                                               const std::function<bool(qsizetype Done)> &Going) {
  std::shared_ptr<TLogPage> page(new TLogPage);
  page->FBytes = Lines;
  // A run log's line is about 250 bytes: room for the starts of lines half as
  // long, taken only as far as it is written.
  page->FStarts.reserve(static_cast<size_t>(Lines.size() / 128 + 1));
  TLineFinder finder(page->FBytes);
  std::vector<TStart> &starts = page->FStarts;
  const auto note = [&starts](qsizetype At, qint32 OpenFrom, qint32 OpenCount) {
    starts.push_back({At, OpenFrom, OpenCount});
  };
  if (!finder.Find(note, Going))
    return nullptr;
  page->FOpenTags = std::move(finder.Tags());
  // What follows the last line break is a line only where it shows text.
  if (page->Read(page->Count() - 1, page->Count(), nullptr).isEmpty())
    page->FStarts.pop_back();
  return page;
}

QList<TLogLine> TLogPage::Read(qsizetype From, qsizetype To, TLogLooks *Looks) const {
  if (From < 0 || From >= To || From >= Count())
    return {};
  To = std::min(To, Count());
  QHash<QString, QTextCharFormat> noStyles;
  TMarkupReader reader(Looks ? &Looks->FLook : nullptr, Looks ? Looks->FFont : QFont(),
                       Looks ? Looks->FStyles : noStyles);
  const QByteArrayView bytes(FBytes);
  // The elements open where the line starts give it their looks too.
  const TStart &start = FStarts[static_cast<size_t>(From)];
  QStringList tags;
  for (qint32 i = start.OpenFrom; i < start.OpenFrom + start.OpenCount; ++i) {
    const qsizetype at = FOpenTags[static_cast<size_t>(i)];
    const qsizetype close = bytes.indexOf('>', at);
    tags.append(QString::fromUtf8(bytes.sliced(at + 1, close - at - 1)));
  }
  for (const QString &tag : tags)
    reader.Open(tag);
  const qsizetype end = To < Count() ? FStarts[static_cast<size_t>(To)].From : bytes.size();
  const QString markup = QString::fromUtf8(bytes.sliced(start.From, end - start.From));
  reader.Add(markup);
  reader.Finish();
  return std::move(reader.Lines);
}

TLogLine TLogPage::Line(qsizetype Index, TLogLooks &Looks) const {
  QList<TLogLine> lines = Read(Index, Index + 1, &Looks);
  return lines.isEmpty() ? TLogLine() : std::move(lines.first());
}

QString TLogPage::Text(qsizetype Index) const {
  QList<TLogLine> lines = Read(Index, Index + 1, nullptr);
  return lines.isEmpty() ? QString() : std::move(lines.first().Text);
}

QList<TLogLine> TLogPage::Lines(qsizetype From, qsizetype To, TLogLooks &Looks) const {
  return Read(From, To, &Looks);
}
