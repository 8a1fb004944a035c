// The page is built straight from the log's markup, without an HTML
// import: a run log holds only spans, a few inline elements (bold, italic,
// small), comments, entities and line breaks, so each line's text goes into
// the document at once and its looks become the formats of its paragraph's
// layout, as a highlighter gives them. Each distinct style is worked out
// once per page (per piece of a print). The viewer's page reads the markup
// twice: once for the text of every paragraph, with nothing of a style
// worked out, and again, a paragraph at a time, for the looks of the
// paragraphs that show; the first reading notes where each paragraph's
// markup starts and which elements are open there, so the second starts
// right there. Nothing a page names is loaded (pictures, style sheets), and
// no link is kept: a run log carries file names from disk.
#include "viewers/log_page.h"

#include "ui/colour_contrast.h"
#include "viewers/parallel_parts.h"

#include <QFont>
#include <QHash>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>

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
bool IsVoidElement(QStringView Name) {
  static const QStringList names{
      QStringLiteral("br"),   QStringLiteral("img"),   QStringLiteral("link"),
      QStringLiteral("meta"), QStringLiteral("hr"),    QStringLiteral("input"),
      QStringLiteral("wbr"),  QStringLiteral("area"),  QStringLiteral("base"),
      QStringLiteral("col"),  QStringLiteral("embed"), QStringLiteral("source")};
  return names.contains(Name, Qt::CaseInsensitive);
}

// Blanks as a browser sees them; the line and paragraph separators too,
// since a paragraph of the page is one line of the log.
bool IsBlank(QChar C) {
  return C == u' ' || C == u'\t' || C == u'\n' || C == u'\r' || C == u'\f' ||
         C == QChar::LineSeparator || C == QChar::ParagraphSeparator;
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

// Reads run-log markup into paragraphs: every line break ends a paragraph,
// other line ends are blanks, and runs of blanks show as one, as a browser
// shows them. The paragraphs' text is appended to a string, separated from
// each other (and from paragraphs before them, when told) by paragraph
// separators. With looks, each paragraph's looks come as format ranges;
// without, nothing of a style is worked out, and where the markup of each
// paragraph starts in the lines is noted instead, with the elements still
// open there, so its looks can be worked out later from that point.
class TMarkupReader {
public:
  // Looks: the page's look, to work out the paragraphs' looks with; none
  // for the text alone.
  TMarkupReader(QString &Text, bool AfterParagraph, const TLogPageLook *Look, const QFont &Font,
                QHash<QString, QTextCharFormat> &Styles)
      : FText(Text), FLook(Look), FFont(Font), FStyles(Styles), FSeparate(AfterParagraph) {
    FOpen.append({QStringView(), QTextCharFormat(), true, FNextId++, -1});
  }
  TMarkupReader(const TMarkupReader &) = delete;
  TMarkupReader &operator=(const TMarkupReader &) = delete;

  // Where the paragraphs' markup starts goes to Sources, the tags of the
  // elements open there to OpenTags.
  void NoteSources(std::vector<TLogPage::TSource> &Sources, std::vector<qsizetype> &OpenTags) {
    FSources = &Sources;
    FOpenTags = &OpenTags;
  }

  // The paragraphs read are separated by line separators instead, and where
  // each separator stands in the text goes to Breaks: whoever puts the text
  // into a page decides which of them end a paragraph of the page.
  void NoteBreaks(std::vector<qsizetype> &Breaks) { FBreaks = &Breaks; }

  // Text stays in place while the reader reads it. Source: where Text
  // starts in the lines (UTF-8), when sources are noted; Ascii: each of its
  // characters is one byte there.
  void Add(QStringView Text, qsizetype Source = 0, bool Ascii = false) {
    FSourceText = Text;
    FSourceAt = 0;
    FSourceBytes = Source;
    FAscii = Ascii;
    NoteStart(0);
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
      Tag(Text.sliced(open + 1, close - open - 1), open);
      from = close + 1;
      if (FParagraphEnded) {
        FParagraphEnded = false;
        NoteStart(from);
      }
    }
  }

  // Opens an element as its tag (the inside of it) does, before the text is
  // read.
  void Open(QStringView Inside) { Tag(Inside, -1); }

  // A last paragraph without a line break ends with the text.
  void Finish() {
    if (!FLine.isEmpty())
      EndParagraph();
  }

  // The looks of each paragraph read, with looks.
  QList<QList<QTextLayout::FormatRange>> Looks;
  // The number of paragraphs read.
  qsizetype Paragraphs = 0;

private:
  // An element whose text is being read, and the looks it gives it.
  struct TOpen {
    QStringView Name;
    QTextCharFormat Format;
    bool Plain;
    int Id;
    // Where its tag starts in the lines (-1: not known).
    qsizetype Source;
  };

  // Where in the lines the character At of the text being read stands.
  qsizetype SourceOf(qsizetype At) {
    if (FAscii) {
      FSourceBytes += At - FSourceAt;
      FSourceAt = At;
    }
    for (; FSourceAt < At; ++FSourceAt) {
      const char16_t c = FSourceText[FSourceAt].unicode();
      FSourceBytes += c < 0x80                    ? 1
                      : c < 0x800                 ? 2
                      : QChar::isHighSurrogate(c) ? 4
                      : QChar::isLowSurrogate(c)  ? 0
                                                  : 3;
    }
    return FSourceBytes;
  }

  // The markup of the next paragraph starts at the character At.
  void NoteStart(qsizetype At) {
    if (!FSources)
      return;
    FStart.From = SourceOf(At);
    // The elements open at the paragraph before are noted once for both.
    const auto same = [this] {
      if (FStart.OpenCount != FOpen.size() - 1)
        return false;
      for (qsizetype i = 1; i < FOpen.size(); ++i)
        if ((*FOpenTags)[static_cast<size_t>(FStart.OpenFrom + i - 1)] != FOpen[i].Source)
          return false;
      return true;
    };
    if (FOpen.size() == 1) {
      FStart.OpenFrom = 0;
      FStart.OpenCount = 0;
    } else if (!same()) {
      FStart.OpenFrom = static_cast<qint32>(FOpenTags->size());
      FStart.OpenCount = static_cast<qint32>(FOpen.size() - 1);
      for (qsizetype i = 1; i < FOpen.size(); ++i)
        FOpenTags->push_back(FOpen[i].Source);
    }
  }

  void Tag(QStringView Inside, qsizetype At) {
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
      FParagraphEnded = true;
      return;
    }
    if (IsVoidElement(name) || Inside.endsWith(u'/'))
      return;
    const qsizetype source = FSources && At >= 0 ? SourceOf(At) : -1;
    if (!FLook) {
      FOpen.append({name, QTextCharFormat(), true, FNextId++, source});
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
    FOpen.append({name, std::move(format), plain, FNextId++, source});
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
      if (IsBlank(c)) {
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
      FBlank = c == u' ';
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
    if (FLine.endsWith(u' ')) {
      FLine.chop(1);
      if (!FFormats.isEmpty() && FFormats.last().start + FFormats.last().length > FLine.size() &&
          --FFormats.last().length == 0)
        FFormats.removeLast();
    }
    if (FSeparate && FBreaks) {
      FBreaks->push_back(FText.size());
      FText += QChar(QChar::LineSeparator);
    } else if (FSeparate) {
      FText += QChar(QChar::ParagraphSeparator);
    }
    FText += FLine;
    if (FLook)
      Looks.append(FFormats);
    if (FSources)
      FSources->push_back(FStart);
    ++Paragraphs;
    FSeparate = true;
    // Both keep their room for the next paragraph.
    FLine.resize(0);
    FFormats.clear();
    FBlank = true;
  }

  QString &FText;
  const TLogPageLook *FLook;
  const QFont FFont;
  QHash<QString, QTextCharFormat> &FStyles;
  QList<TOpen> FOpen;
  int FNextId = 0;
  int FLastId = -1;
  QString FLine;
  // The next paragraph is separated from the one before it.
  bool FSeparate;
  QList<QTextLayout::FormatRange> FFormats;
  // The last character was a blank (or none came yet in the paragraph).
  bool FBlank = true;
  // Where the paragraphs' markup starts, when noted: the text being read,
  // how far its characters were counted and where that is in the lines.
  std::vector<TLogPage::TSource> *FSources = nullptr;
  std::vector<qsizetype> *FOpenTags = nullptr;
  std::vector<qsizetype> *FBreaks = nullptr;
  QStringView FSourceText;
  qsizetype FSourceAt = 0;
  qsizetype FSourceBytes = 0;
  bool FAscii = false;
  TLogPage::TSource FStart;
  bool FParagraphEnded = false;
};

// A piece of UTF-8 decoded into a string that keeps its room.
void Decode(QByteArrayView Bytes, QString &Into) {
  Into.resize(Bytes.size());
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QChar *end = decoder.appendToBuffer(Into.data(), Bytes);
  Into.resize(end - Into.constData());
}

// The mark of a paragraph that has its looks.
constexpr int kLooksShown = 1;

// A log page's settings: the page's wrapping and font, and no undo.
void SetUpPage(QTextDocument &Page, const QFont &Font, const TLogPageLook &Look) {
  Page.setUndoRedoEnabled(false);
  Page.setDefaultFont(Font);
  QTextOption option = Page.defaultTextOption();
  option.setWrapMode(Look.Wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
  Page.setDefaultTextOption(option);
}

} // namespace

QVariant TLogDocument::loadResource(int, const QUrl &) {
  // An empty answer that is not null: the document then looks nowhere else.
  return QVariant(QByteArray());
}

void AppendLogPage(QTextCursor &Cursor, QByteArrayView Lines, const TLogPageLook &Look) {
  const QString markup = QString::fromUtf8(Lines);
  QTextDocument *document = Cursor.document();
  Cursor.movePosition(QTextCursor::End);
  Cursor.setCharFormat(QTextCharFormat());
  const int first = Cursor.blockNumber() + (document->isEmpty() ? 0 : 1);
  QString text;
  QHash<QString, QTextCharFormat> styles;
  TMarkupReader reader(text, !document->isEmpty(), &Look, document->defaultFont(), styles);
  reader.Add(markup);
  reader.Finish();
  if (reader.Paragraphs == 0)
    return;
  // The paragraphs go into the document at once, then their looks.
  Cursor.beginEditBlock();
  Cursor.insertText(text);
  QTextBlock block = document->findBlockByNumber(first);
  for (const QList<QTextLayout::FormatRange> &looks : reader.Looks) {
    block.layout()->setFormats(looks);
    block = block.next();
  }
  Cursor.endEditBlock();
}

QTextDocument *NewLogDocument(const QFont &Font, const TLogPageLook &Look) {
  auto *document = new TLogDocument;
  SetUpPage(*document, Font, Look);
  return document;
}

namespace {

// The text of one piece of a page's lines, where each line's separator
// stands in it, and where each line's markup starts (its open tags counted
// from the piece's first).
struct TPieceText {
  qsizetype Piece = -1;
  bool Ready = false;
  QString Markup;
  QString Text;
  std::vector<qsizetype> Breaks;
  std::vector<TLogPage::TSource> Sources;
  std::vector<qsizetype> OpenTags;
};

// Makes the text of the pieces of a page's lines, in order, on a few threads
// at once: reading the markup of a piece takes about as long as putting its
// text into the page, which only the page's own thread can do. A piece is
// made at most a few pieces ahead of the one going into the page, in one of
// a few slots whose room is kept from piece to piece. The page's thread
// takes the pieces in order and makes one itself while its next one is not
// ready.
class TPageText {
public:
  TPageText(QByteArrayView Lines, std::vector<qsizetype> Ends, const QFont &Font, int Threads)
      : FLines(Lines), FEnds(std::move(Ends)), FFont(Font),
        FSlots(static_cast<size_t>(Threads) + 1) {}

  qsizetype Count() const { return static_cast<qsizetype>(FEnds.size()); }
  qsizetype End(qsizetype Piece) const { return FEnds[static_cast<size_t>(Piece)]; }

  // A worker: makes pieces until there are none left or the page is given up.
  void Work() {
    try {
      std::unique_lock<std::mutex> lock(FMutex);
      for (;;) {
        FChanged.wait(lock, [this] { return FStopped || FNext >= Count() || Claimable(); });
        if (FStopped || FNext >= Count())
          return;
        MakeClaimed(lock);
      }
    } catch (...) {
      Stop();
      throw;
    }
  }

  // The text of Piece, once the pieces before it were taken; null when the
  // page was given up.
  TPieceText *Take(qsizetype Piece) {
    std::unique_lock<std::mutex> lock(FMutex);
    for (;;) {
      TPieceText &slot = Slot(Piece);
      if (slot.Piece == Piece && slot.Ready)
        return &slot;
      if (FStopped)
        return nullptr;
      if (FNext < Count() && Claimable())
        MakeClaimed(lock);
      else
        FChanged.wait(lock);
    }
  }

  // The piece taken last went into the page: its slot takes another one.
  void Taken(qsizetype Piece) {
    const std::lock_guard<std::mutex> lock(FMutex);
    Slot(Piece).Ready = false;
    FTaken = Piece + 1;
    FChanged.notify_all();
  }

  // No more pieces are made.
  void Stop() {
    const std::lock_guard<std::mutex> lock(FMutex);
    FStopped = true;
    FChanged.notify_all();
  }

private:
  TPieceText &Slot(qsizetype Piece) { return FSlots[static_cast<size_t>(Piece) % FSlots.size()]; }
  bool Claimable() const { return FNext < FTaken + static_cast<qsizetype>(FSlots.size()); }

  // Claims the next piece and makes its text, without the lock meanwhile.
  void MakeClaimed(std::unique_lock<std::mutex> &Lock) {
    const qsizetype piece = FNext++;
    TPieceText &slot = Slot(piece);
    slot.Piece = piece;
    Lock.unlock();
    Make(piece, slot);
    Lock.lock();
    slot.Ready = true;
    FChanged.notify_all();
  }

  // Every line of a piece's text follows a separator, also the page's
  // first, which the page's thread takes off.
  void Make(qsizetype Piece, TPieceText &Slot) const {
    const qsizetype from = Piece > 0 ? End(Piece - 1) : 0;
    const QByteArrayView bytes = FLines.sliced(from, End(Piece) - from);
    Decode(bytes, Slot.Markup);
    Slot.Text.resize(0);
    Slot.Breaks.clear();
    Slot.Sources.clear();
    Slot.OpenTags.clear();
    QHash<QString, QTextCharFormat> styles;
    TMarkupReader reader(Slot.Text, true, nullptr, FFont, styles);
    reader.NoteSources(Slot.Sources, Slot.OpenTags);
    reader.NoteBreaks(Slot.Breaks);
    reader.Add(Slot.Markup, from, Slot.Markup.size() == bytes.size());
    reader.Finish();
  }

  const QByteArrayView FLines;
  const std::vector<qsizetype> FEnds;
  const QFont &FFont;
  std::mutex FMutex;
  std::condition_variable FChanged;
  std::vector<TPieceText> FSlots;
  qsizetype FNext = 0;
  qsizetype FTaken = 0;
  bool FStopped = false;
};

} // namespace

TLogPage *NewLogPage(const QByteArray &Lines, const QFont &Font, const TLogPageLook &Look,
                     const std::function<bool(qsizetype Done)> &Going) {
  // Bytes read at a time: the text of a piece goes into the page at once.
  constexpr qsizetype kPieceBytes = 64 * 1024;
  auto page = std::make_unique<TLogPage>();
  SetUpPage(*page, Font, Look);
  page->FLines = Lines;
  page->FLook = Look;
  const QByteArrayView lines(page->FLines);
  std::vector<qsizetype> ends;
  for (qsizetype from = 0; from < lines.size(); from = ends.back())
    ends.push_back(LogPieceEnd(lines, from, kPieceBytes));
  const int threads = static_cast<int>(std::min<qsizetype>(PartThreads(), ends.size()));
  TPageText pieces(lines, std::move(ends), Font, threads);
  bool going = true;
  platform::RunParts(threads, [&](int Part) {
    if (Part > 0) {
      pieces.Work();
      return;
    }
    // However this part ends, the workers end too.
    struct TStopAtEnd {
      TPageText &Pieces;
      ~TStopAtEnd() { Pieces.Stop(); }
    } stop{pieces};
    QTextCursor cursor(page.get());
    for (qsizetype i = 0; i < pieces.Count() && going; ++i) {
      TPieceText *piece = pieces.Take(i);
      if (!piece) {
        going = false;
        break;
      }
      // Every kLinesPerParagraph-th line starts a paragraph of the page. The
      // page's first line follows no separator; a piece counted its open
      // tags from its own first, the page counts them from its first.
      const size_t firstLine = page->FSources.size();
      for (size_t line = 0; line < piece->Breaks.size(); ++line)
        if ((firstLine + line) % TLogPage::kLinesPerParagraph == 0)
          piece->Text[piece->Breaks[line]] = QChar(QChar::ParagraphSeparator);
      const qint32 tags = static_cast<qint32>(page->FOpenTags.size());
      if (firstLine == 0 && !piece->Text.isEmpty())
        piece->Text.remove(0, 1);
      for (TLogPage::TSource source : piece->Sources) {
        if (source.OpenCount > 0)
          source.OpenFrom += tags;
        page->FSources.push_back(source);
      }
      page->FOpenTags.insert(page->FOpenTags.end(), piece->OpenTags.begin(), piece->OpenTags.end());
      if (!piece->Text.isEmpty())
        cursor.insertText(piece->Text);
      pieces.Taken(i);
      if (Going && !Going(pieces.End(i)))
        going = false;
    }
  });
  return going ? page.release() : nullptr;
}

void TLogPage::ShowLooks(const QTextBlock &Block) {
  if (!Block.isValid() || Block.userState() == kLooksShown)
    return;
  QTextBlock block = Block;
  block.setUserState(kLooksShown);
  const size_t first = static_cast<size_t>(block.blockNumber()) * kLinesPerParagraph;
  if (first >= FSources.size())
    return;
  const size_t end = std::min(first + kLinesPerParagraph, FSources.size());
  const qsizetype count = static_cast<qsizetype>(end - first);
  const TSource &source = FSources[first];
  const qsizetype to = end < FSources.size() ? FSources[end].From : FLines.size();
  const QByteArrayView lines(FLines);
  QString text;
  TMarkupReader reader(text, false, &FLook, defaultFont(), FStyles);
  // The elements open where the paragraph starts give it their looks too.
  QStringList tags;
  for (qint32 i = source.OpenFrom; i < source.OpenFrom + source.OpenCount; ++i) {
    const qsizetype at = FOpenTags[static_cast<size_t>(i)];
    const qsizetype close = at < 0 ? -1 : lines.indexOf('>', at);
    if (close < 0)
      return;
    tags.append(QString::fromUtf8(lines.sliced(at + 1, close - at - 1)));
    reader.Open(tags.constLast());
  }
  const QString markup = QString::fromUtf8(lines.sliced(source.From, to - source.From));
  reader.Add(markup);
  reader.Finish();
  // The markup gives the paragraph's lines again, or their looks are not
  // known. The reader ends each line with a paragraph separator, the page
  // with a line separator.
  if (reader.Looks.size() < count)
    return;
  const QString shown = block.text();
  QList<QTextLayout::FormatRange> formats;
  qsizetype at = 0;
  for (qsizetype line = 0; line < count; ++line) {
    if (at > text.size())
      return;
    qsizetype lineEnd = text.indexOf(QChar(QChar::ParagraphSeparator), at);
    if (lineEnd < 0)
      lineEnd = text.size();
    const bool last = line + 1 == count;
    if (lineEnd > shown.size() ||
        QStringView(text).sliced(at, lineEnd - at) != QStringView(shown).sliced(at, lineEnd - at) ||
        (last ? lineEnd != shown.size()
              : lineEnd == shown.size() || shown.at(lineEnd) != QChar(QChar::LineSeparator)))
      return;
    for (QTextLayout::FormatRange range : reader.Looks[line]) {
      range.start += static_cast<int>(at);
      formats.append(range);
    }
    at = lineEnd + 1;
  }
  if (!formats.isEmpty())
    block.layout()->setFormats(formats);
}

void TLogPage::KeepLineCounts() {
  qsizetype left = static_cast<qsizetype>(FSources.size());
  if (left == 0)
    return;
  for (QTextBlock block = begin(); block.isValid(); block = block.next()) {
    const int lines = static_cast<int>(std::min<qsizetype>(left, kLinesPerParagraph));
    left -= lines;
    // A paragraph laid out knows its lines, also where a line wraps.
    if (block.layout()->lineCount() == 0 && block.lineCount() != lines)
      block.setLineCount(lines);
  }
}

TPageLine PageLineAt(const QTextDocument &Page, int Position) {
  const QTextBlock block = Page.findBlock(Position);
  if (!block.isValid())
    return {};
  const QString text = block.text();
  const qsizetype offset = std::clamp<qsizetype>(Position - block.position(), 0, text.size());
  const QStringView before = QStringView(text).first(offset);
  const qsizetype lineStart = before.lastIndexOf(QChar(QChar::LineSeparator)) + 1;
  return {block.firstLineNumber() + static_cast<int>(before.count(QChar(QChar::LineSeparator))),
          static_cast<int>(offset - lineStart)};
}

int PagePosition(const QTextDocument &Page, TPageLine Line) {
  Line.Line = std::clamp(Line.Line, 0, std::max(0, Page.lineCount() - 1));
  const QTextBlock block = Page.findBlockByLineNumber(Line.Line);
  if (!block.isValid())
    return 0;
  const QString text = block.text();
  qsizetype lineStart = 0;
  for (int line = block.firstLineNumber(); line < Line.Line; ++line) {
    const qsizetype separator = text.indexOf(QChar(QChar::LineSeparator), lineStart);
    if (separator < 0)
      break;
    lineStart = separator + 1;
  }
  qsizetype lineEnd = text.indexOf(QChar(QChar::LineSeparator), lineStart);
  if (lineEnd < 0)
    lineEnd = text.size();
  return block.position() +
         static_cast<int>(lineStart + std::clamp<qsizetype>(Line.Column, 0, lineEnd - lineStart));
}

qsizetype LogPieceEnd(QByteArrayView Text, qsizetype From, qsizetype Bytes) {
  const qsizetype size = Text.size();
  qsizetype at = From + Bytes;
  if (at >= size)
    return size;
  static const QByteArray endHead = QByteArrayLiteral("<!-- END LOG ");
  const qsizetype window = std::min(size, at + Bytes / 4);
  const qsizetype marker = Text.first(window).indexOf(endHead, at);
  if (marker >= 0)
    at = marker;
  const char *data = Text.data();
  while (at < size && data[at] != '\n' && data[at] != '\r')
    ++at;
  while (at < size && (data[at] == '\n' || data[at] == '\r'))
    ++at;
  return at;
}
