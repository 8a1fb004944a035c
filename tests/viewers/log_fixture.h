// Day logs in the engine's block format for the viewer tests: each line of a
// block is named, so the expected pages read as lists of those names.
#pragma once

#include "viewers/log_filter.h"

#include <QString>
#include <QStringList>

namespace logfixture {

// The lines a filter keeps of a day's text, as the viewer shows them.
inline QStringList FilteredLines(const QString &Text, const TLogFilter &Filter) {
  const QByteArray bytes = Text.toUtf8();
  return SplitLogLines(FilterLogBlocks(QByteArrayView(bytes), Filter));
}

inline QString Line(const QString &Class, const QString &Text) {
  return QStringLiteral("<span class=\"%1\">%2</span><br />").arg(Class, Text);
}

// The lines of one run block of the profile GUID.
struct TBlock {
  QString Guid;
  int Number = 1;
  QString Name;
  QStringList Inner;
  QString Date = QStringLiteral("20250102");

  QString StartMarker() const {
    return QStringLiteral("<!-- START LOG %1 \"%2\" #%3 -->").arg(Date, Guid).arg(Number);
  }
  QString EndMarker() const {
    return QStringLiteral("<!-- END LOG %1 \"%2\" #%3 -->").arg(Date, Guid).arg(Number);
  }
  QStringList Head() const {
    return {StartMarker(), QStringLiteral("<div style=\"white-space:nowrap;\">"),
            Line(QStringLiteral("summary"), QStringLiteral("Start: ") + Name)};
  }
  QStringList Closing() const {
    return {Line(QStringLiteral("summary"), QStringLiteral("Summary of ") + Name),
            QStringLiteral("<span class=\"summary\">End: %1</span><br /></span><br />").arg(Name)};
  }
  QStringList Tail() const {
    return Closing() + QStringList{QStringLiteral("</div>"), EndMarker()};
  }
  QStringList Lines() const { return Head() + Inner + Tail(); }
};

// Blocks joined as a queue writes them, CR LF after every line.
inline QString DayText(const QList<TBlock> &Blocks) {
  QStringList lines;
  for (const TBlock &block : Blocks)
    lines += block.Lines();
  return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

} // namespace logfixture
