// A small HTML reader for the help pages: it walks a fragment once, skips
// tags (with quoted attribute values, which may hold ">"), comments and the
// content of style and script elements, and yields the visible characters
// with the span of raw text each came from. Search, highlighting and the copy
// links all work on that list, so none of them ever looks into markup.
#include "help/help_html.h"

#include <QList>
#include <QRegularExpression>

namespace {

// One visible character. Begin and End delimit the raw text it came from
// (a character reference or a run of blanks spans several raw characters);
// a break between blocks has no raw text (Begin == End == -1).
struct TTextUnit {
  QChar Char;
  qsizetype Begin = -1;
  qsizetype End = -1;
};

struct TTag {
  QString Name; // lower case, without "/"
  bool Closing = false;
  qsizetype Begin = 0; // at "<"
  qsizetype End = 0;   // after ">"
};

const QChar kBreak = QLatin1Char('\n');

bool IsBlank(QChar C) {
  return C == QLatin1Char(' ') || C == QLatin1Char('\t') || C == QLatin1Char('\r') ||
         C == QLatin1Char('\n') || C == QLatin1Char('\f');
}

// Tags after which a browser starts a new line: a hit never spans them.
bool IsBreakingTag(const QString &Name) {
  static const QStringList names{"address", "blockquote", "br", "caption", "dd",  "div",   "dl",
                                 "dt",      "h1",         "h2", "h3",      "h4",  "h5",    "h6",
                                 "hr",      "li",         "ol", "p",       "pre", "table", "tbody",
                                 "td",      "tfoot",      "th", "thead",   "tr",  "ul"};
  return names.contains(Name);
}

// Reads the tag that starts at Pos ("<" followed by a letter, "/" or "!").
// False when Pos does not start a tag.
bool ReadTag(const QString &Html, qsizetype Pos, TTag &Tag) {
  const qsizetype n = Html.size();
  if (Pos + 1 >= n)
    return false;
  qsizetype i = Pos + 1;
  Tag.Closing = Html[i] == QLatin1Char('/');
  if (Tag.Closing)
    ++i;
  if (i >= n || !(Html[i].isLetter() || Html[i] == QLatin1Char('!') || Html[i] == QLatin1Char('?')))
    return false;
  const qsizetype nameBegin = i;
  while (i < n &&
         (Html[i].isLetterOrNumber() || Html[i] == QLatin1Char('!') || Html[i] == QLatin1Char('?')))
    ++i;
  Tag.Name = Html.mid(nameBegin, i - nameBegin).toLower();
  QChar quote;
  for (; i < n; ++i) {
    const QChar c = Html[i];
    if (!quote.isNull()) {
      if (c == quote)
        quote = QChar();
    } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
      quote = c;
    } else if (c == QLatin1Char('>')) {
      break;
    }
  }
  Tag.Begin = Pos;
  Tag.End = i < n ? i + 1 : n;
  return true;
}

// Decodes the character reference at Pos ("&..."); Length receives its raw
// length. A null character when it is none.
QChar ReadReference(const QString &Html, qsizetype Pos, qsizetype &Length) {
  const qsizetype semicolon = Html.indexOf(QLatin1Char(';'), Pos + 1);
  if (semicolon < 0 || semicolon - Pos > 10)
    return QChar();
  const QString name = Html.mid(Pos + 1, semicolon - Pos - 1);
  Length = semicolon - Pos + 1;
  if (name.startsWith(QLatin1Char('#'))) {
    bool ok = false;
    const uint code = name.startsWith(QLatin1String("#x"), Qt::CaseInsensitive)
                          ? name.mid(2).toUInt(&ok, 16)
                          : name.mid(1).toUInt(&ok, 10);
    return ok && code > 0 && code <= 0xFFFF ? QChar(char16_t(code)) : QChar();
  }
  static const QList<QPair<QString, QChar>> named{
      {"amp", QLatin1Char('&')},  {"lt", QLatin1Char('<')},    {"gt", QLatin1Char('>')},
      {"quot", QLatin1Char('"')}, {"apos", QLatin1Char('\'')}, {"nbsp", QChar(0x00A0)},
      {"copy", QChar(0x00A9)},    {"reg", QChar(0x00AE)},      {"raquo", QChar(0x00BB)},
      {"laquo", QChar(0x00AB)},   {"ndash", QChar(0x2013)},    {"mdash", QChar(0x2014)},
      {"hellip", QChar(0x2026)},  {"rarr", QChar(0x2192)},     {"larr", QChar(0x2190)},
      {"bull", QChar(0x2022)},    {"middot", QChar(0x00B7)},   {"times", QChar(0x00D7)}};
  for (const auto &entry : named)
    if (entry.first == name)
      return entry.second;
  return QChar();
}

// The visible characters of Html in order. Tags is filled with every tag met
// outside skipped elements (the copy links need them).
QList<TTextUnit> ReadText(const QString &Html, QList<TTag> *Tags = nullptr) {
  QList<TTextUnit> units;
  const qsizetype n = Html.size();
  int preDepth = 0;
  auto addBreak = [&units] {
    if (!units.isEmpty() && units.last().Char != kBreak)
      units.append({kBreak, -1, -1});
  };
  qsizetype i = 0;
  while (i < n) {
    const QChar c = Html[i];
    if (c == QLatin1Char('<')) {
      if (Html.mid(i, 4) == QLatin1String("<!--")) {
        const qsizetype end = Html.indexOf(QLatin1String("-->"), i + 4);
        i = end < 0 ? n : end + 3;
        continue;
      }
      TTag tag;
      if (ReadTag(Html, i, tag)) {
        i = tag.End;
        if (Tags)
          Tags->append(tag);
        if (!tag.Closing &&
            (tag.Name == QLatin1String("style") || tag.Name == QLatin1String("script"))) {
          const qsizetype end =
              Html.indexOf(QLatin1String("</") + tag.Name, i, Qt::CaseInsensitive);
          i = end < 0 ? n : end;
          continue;
        }
        if (tag.Name == QLatin1String("pre"))
          preDepth = qMax(0, preDepth + (tag.Closing ? -1 : 1));
        if (IsBreakingTag(tag.Name))
          addBreak();
        continue;
      }
    }
    if (c == QLatin1Char('&')) {
      qsizetype length = 0;
      const QChar decoded = ReadReference(Html, i, length);
      if (!decoded.isNull()) {
        units.append({decoded, i, i + length});
        i += length;
        continue;
      }
    }
    if (IsBlank(c) && preDepth == 0) {
      qsizetype end = i + 1;
      while (end < n && IsBlank(Html[end]))
        ++end;
      units.append({QLatin1Char(' '), i, end});
      i = end;
      continue;
    }
    units.append({c, i, i + 1});
    ++i;
  }
  return units;
}

// The form in which characters are compared: case folded, every kind of
// blank the same.
QChar Comparable(QChar C) {
  if (C == QChar(0x00A0) || C == QLatin1Char('\t') || C == QLatin1Char('\r') ||
      C == QLatin1Char('\n'))
    return QLatin1Char(' ');
  return C.toCaseFolded();
}

// Start indexes (in Units) of the non-overlapping hits of Term.
QList<qsizetype> FindHits(const QList<TTextUnit> &Units, const QString &Term) {
  QList<qsizetype> hits;
  if (Term.isEmpty())
    return hits;
  QString term;
  for (const QChar c : Term)
    term += Comparable(c);
  const qsizetype m = term.size();
  for (qsizetype i = 0; i + m <= Units.size();) {
    qsizetype k = 0;
    while (k < m && Units[i + k].Char != kBreak && Comparable(Units[i + k].Char) == term[k])
      ++k;
    if (k == m) {
      hits.append(i);
      i += m;
    } else {
      ++i;
    }
  }
  return hits;
}

QString Simplified(const QList<TTextUnit> &Units) {
  QString text;
  for (const TTextUnit &unit : Units)
    text += unit.Char == kBreak || unit.Char == QChar(0x00A0) ? QLatin1Char(' ') : unit.Char;
  return text.simplified();
}

// The visible text that came from the raw range [Begin, End).
QString RawRangeText(const QList<TTextUnit> &Units, qsizetype Begin, qsizetype End) {
  QList<TTextUnit> inside;
  for (const TTextUnit &unit : Units)
    if (unit.Begin >= Begin && unit.Begin < End)
      inside.append(unit);
  return Simplified(inside);
}

} // namespace

bool HtmlTextContains(const QString &Html, const QString &Term) {
  return !Term.isEmpty() && !FindHits(ReadText(Html), Term).isEmpty();
}

QString HighlightHtmlText(const QString &Html, const QString &Term) {
  if (Term.trimmed().isEmpty())
    return Html;
  const QList<TTextUnit> units = ReadText(Html);
  const QList<qsizetype> hits = FindHits(units, Term);
  if (hits.isEmpty())
    return Html;
  // Raw pieces to wrap: consecutive characters of a hit whose raw texts
  // touch form one piece; a tag between them starts the next piece.
  QList<QPair<qsizetype, qsizetype>> pieces;
  for (const qsizetype hit : hits) {
    for (qsizetype k = hit; k < hit + Term.size(); ++k) {
      const TTextUnit &unit = units[k];
      if (!pieces.isEmpty() && pieces.last().second == unit.Begin && k > hit)
        pieces.last().second = unit.End;
      else
        pieces.append({unit.Begin, unit.End});
    }
  }
  static const QString open = QStringLiteral("<span class=\"highlight-frame\">");
  static const QString close = QStringLiteral("</span>");
  QString result;
  result.reserve(Html.size() + pieces.size() * (open.size() + close.size()));
  qsizetype at = 0;
  for (const auto &piece : pieces) {
    result += QStringView(Html).mid(at, piece.first - at);
    result += open;
    result += QStringView(Html).mid(piece.first, piece.second - piece.first);
    result += close;
    at = piece.second;
  }
  result += QStringView(Html).mid(at);
  return result;
}

TCopyLinks NumberCopyLinks(const QString &Html) {
  static const QRegularExpression href(
      QStringLiteral("\\bhref\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s>]+))"),
      QRegularExpression::CaseInsensitiveOption);
  static const QString copyPrefix = QStringLiteral("#copy=");

  QList<TTag> tags;
  const QList<TTextUnit> units = ReadText(Html, &tags);
  TCopyLinks links;
  QString html;
  qsizetype at = 0;
  for (qsizetype t = 0; t < tags.size(); ++t) {
    const TTag &tag = tags[t];
    if (tag.Closing || tag.Name != QLatin1String("a"))
      continue;
    const QString tagText = Html.mid(tag.Begin, tag.End - tag.Begin);
    const QRegularExpressionMatch match = href.match(tagText);
    if (!match.hasMatch())
      continue;
    int group = 1;
    while (group < 3 && match.capturedStart(group) < 0)
      ++group;
    if (!match.captured(group).startsWith(copyPrefix))
      continue;
    // The link's text runs up to the next "</a>" (links do not nest).
    qsizetype textEnd = Html.size();
    for (qsizetype e = t + 1; e < tags.size(); ++e)
      if (tags[e].Closing && tags[e].Name == QLatin1String("a")) {
        textEnd = tags[e].Begin;
        break;
      }
    const QString text = RawRangeText(units, tag.End, textEnd);
    const qsizetype valueBegin = tag.Begin + match.capturedStart(group);
    html += QStringView(Html).mid(at, valueBegin - at);
    html += copyPrefix + QString::number(links.Texts.size());
    at = valueBegin + match.capturedLength(group);
    links.Texts.append(text);
  }
  html += QStringView(Html).mid(at);
  links.Html = html;
  return links;
}
