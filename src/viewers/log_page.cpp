// The page is built straight from the log's markup, without an HTML
// import: a run log holds only spans, a few inline elements (bold, italic,
// small), comments, entities and line breaks, so each line's text goes into
// the document at once and its looks become the formats of its paragraph's
// layout, as a highlighter gives them. Each distinct style is worked out
// once per piece. Nothing a page names is loaded (pictures, style sheets),
// and no link is kept: a run log carries file names from disk.
#include "viewers/log_page.h"

#include "ui/colour_contrast.h"

#include <QFont>
#include <QHash>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>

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
  static const QHash<QString, QChar> entities{
      {QStringLiteral("nbsp"), QChar(QChar::Nbsp)}, {QStringLiteral("raquo"), QChar(0xBB)},
      {QStringLiteral("laquo"), QChar(0xAB)},       {QStringLiteral("lt"), QChar(u'<')},
      {QStringLiteral("gt"), QChar(u'>')},          {QStringLiteral("amp"), QChar(u'&')},
      {QStringLiteral("quot"), QChar(u'"')},        {QStringLiteral("apos"), QChar(u'\'')},
      {QStringLiteral("copy"), QChar(0xA9)},        {QStringLiteral("reg"), QChar(0xAE)},
      {QStringLiteral("euro"), QChar(0x20AC)},      {QStringLiteral("hellip"), QChar(0x2026)},
      {QStringLiteral("ndash"), QChar(0x2013)},     {QStringLiteral("mdash"), QChar(0x2014)},
      {QStringLiteral("middot"), QChar(0xB7)},      {QStringLiteral("bull"), QChar(0x2022)},
      {QStringLiteral("deg"), QChar(0xB0)},         {QStringLiteral("times"), QChar(0xD7)}};
  return entities.value(Name.toString().toLower());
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

// Builds paragraphs at the end of the cursor's document from run-log
// markup: every line break ends a paragraph, other line ends are blanks,
// and runs of blanks show as one, as a browser shows them. The markup of
// one piece of text is read at a time.
class TPageBuilder {
public:
  TPageBuilder(QTextCursor &Cursor, const TLogPageLook &Look)
      : FCursor(Cursor), FLook(Look), FFont(Cursor.document()->defaultFont()) {
    FCursor.movePosition(QTextCursor::End);
    FCursor.setCharFormat(QTextCharFormat());
    FFirst = FCursor.document()->isEmpty();
    FCursor.beginEditBlock();
    FOpen.append({QStringView(), QTextCharFormat(), true, FNextId++});
  }
  ~TPageBuilder() { FCursor.endEditBlock(); }
  TPageBuilder(const TPageBuilder &) = delete;
  TPageBuilder &operator=(const TPageBuilder &) = delete;

  // Text stays in place while the builder reads it.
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

  // A last paragraph without a line break ends with the text; the
  // paragraphs go into the document at once, then their looks.
  void Finish() {
    if (!FLine.isEmpty())
      EndParagraph();
    if (FLooks.isEmpty())
      return;
    const int first = FCursor.blockNumber() + (FFirst ? 0 : 1);
    FCursor.insertText(FText);
    QTextBlock block = FCursor.document()->findBlockByNumber(first);
    for (const QList<QTextLayout::FormatRange> &looks : FLooks) {
      block.layout()->setFormats(looks);
      block = block.next();
    }
  }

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
      known = FStyles.insert(Style, StyleFormat(Style, FLook));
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
    if (!FFirst || !FLooks.isEmpty())
      FText += QChar(QChar::ParagraphSeparator);
    FText += FLine;
    FLooks.append(FFormats);
    // Both keep their room for the next paragraph.
    FLine.resize(0);
    FFormats.clear();
    FBlank = true;
  }

  QTextCursor &FCursor;
  const TLogPageLook &FLook;
  const QFont FFont;
  QList<TOpen> FOpen;
  int FNextId = 0;
  int FLastId = -1;
  QHash<QString, QTextCharFormat> FStyles;
  QString FLine;
  QList<QTextLayout::FormatRange> FFormats;
  // The paragraphs read so far, and the looks of each.
  QString FText;
  QList<QList<QTextLayout::FormatRange>> FLooks;
  // The paragraphs start the document.
  bool FFirst = true;
  // The last character was a blank (or none came yet in the paragraph).
  bool FBlank = true;
};

} // namespace

QVariant TLogDocument::loadResource(int, const QUrl &) {
  // An empty answer that is not null: the document then looks nowhere else.
  return QVariant(QByteArray());
}

void AppendLogPage(QTextCursor &Cursor, QByteArrayView Lines, const TLogPageLook &Look) {
  const QString text = QString::fromUtf8(Lines);
  TPageBuilder builder(Cursor, Look);
  builder.Add(text);
  builder.Finish();
}

QTextDocument *NewLogDocument(const QFont &Font, const TLogPageLook &Look) {
  auto *document = new TLogDocument;
  document->setUndoRedoEnabled(false);
  document->setDefaultFont(Font);
  QTextOption option = document->defaultTextOption();
  option.setWrapMode(Look.Wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
  document->setDefaultTextOption(option);
  return document;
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
