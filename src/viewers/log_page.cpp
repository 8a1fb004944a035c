// The page is built line by line; only lines with a style attribute are
// looked at for their colours, and each distinct style is worked out once
// per piece, so a long day costs little more than its text.
#include "viewers/log_page.h"

#include "ui/colour_contrast.h"

#include <QFont>
#include <QHash>
#include <QTextCursor>
#include <QTextOption>

#include <algorithm>

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

// The viewer keeps every message on one line, as the run log asks.
const QString kUnbrokenStyleSheet =
    QStringLiteral(".action, .summary, .error, .information, .advice { white-space: nowrap; }");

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
// page moves towards the page's text colour until it reads. A printed page
// drops "white-space: nowrap".
QString PageStyle(QStringView Style, const TLogPageLook &Look) {
  QList<TDeclaration> declarations = Declarations(Style);
  if (Look.Wrap)
    declarations.removeIf([](const TDeclaration &Declaration) {
      return Declaration.Name == QLatin1String("white-space") &&
             Declaration.Value.compare(QLatin1String("nowrap"), Qt::CaseInsensitive) == 0;
    });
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
  QString style;
  for (const TDeclaration &declaration : declarations) {
    style += declaration.Name;
    if (!declaration.Value.isEmpty())
      style += QLatin1Char(':') + declaration.Value;
    style += QLatin1Char(';');
  }
  return style;
}

// The line with each style attribute in its page form.
void AppendPageLine(QString &Html, QStringView Line, const TLogPageLook &Look,
                    QHash<QString, QString> &Styles) {
  static const QString opening = QStringLiteral("style=\"");
  qsizetype from = 0;
  while (true) {
    const qsizetype at = Line.indexOf(opening, from, Qt::CaseInsensitive);
    const qsizetype start = at + opening.size();
    const qsizetype end = at < 0 ? -1 : Line.indexOf(u'"', start);
    if (end < 0)
      break;
    Html += Line.sliced(from, start - from);
    const QString style = Line.sliced(start, end - start).toString();
    auto known = Styles.constFind(style);
    if (known == Styles.cend())
      known = Styles.insert(style, PageStyle(style, Look));
    Html += *known;
    from = end;
  }
  Html += Line.sliced(from);
}

} // namespace

QVariant TLogDocument::loadResource(int, const QUrl &) {
  // An empty answer that is not null: the document then looks nowhere else.
  return QVariant(QByteArray());
}

QString LogPageHtml(QByteArrayView Lines, const TLogPageLook &Look) {
  const QString text = QString::fromUtf8(Lines);
  QString html;
  html.reserve(text.size() + 16);
  QHash<QString, QString> styles;
  const QChar *data = text.constData();
  const qsizetype size = text.size();
  qsizetype from = 0;
  while (from <= size) {
    qsizetype end = from;
    while (end < size && data[end] != u'\n' && data[end] != u'\r')
      ++end;
    QStringView line(data + from, end - from);
    // A "<br />" that ends a line becomes a paragraph end (U+2029), other
    // lines end in a blank as before.
    const bool paragraphEnd = line.endsWith(u"<br />", Qt::CaseInsensitive) ||
                              line.endsWith(u"<br/>", Qt::CaseInsensitive) ||
                              line.endsWith(u"<br>", Qt::CaseInsensitive);
    if (paragraphEnd)
      line = line.first(line.lastIndexOf(u'<'));
    AppendPageLine(html, line, Look, styles);
    if (paragraphEnd)
      html += QChar(QChar::ParagraphSeparator);
    if (end >= size)
      break;
    html += kLineEnd;
    from = end + (data[end] == u'\r' && end + 1 < size && data[end + 1] == u'\n' ? 2 : 1);
  }
  return html;
}

void AppendLogPage(QTextCursor &Cursor, QByteArrayView Lines, const TLogPageLook &Look) {
  Cursor.movePosition(QTextCursor::End);
  Cursor.insertHtml(LogPageHtml(Lines, Look));
}

QTextDocument *NewLogDocument(const QFont &Font, const TLogPageLook &Look) {
  auto *document = new TLogDocument;
  document->setUndoRedoEnabled(false);
  document->setDefaultFont(Font);
  if (Look.Wrap) {
    QTextOption option = document->defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document->setDefaultTextOption(option);
  } else {
    document->setDefaultStyleSheet(kUnbrokenStyleSheet);
  }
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
