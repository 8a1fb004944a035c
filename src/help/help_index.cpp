// Index reading. The grammar is deliberately loose (unknown kinds and
// malformed parts are ignored rather than reported): the index is part of
// the program and a slip in it should cost one node, not the whole tree.
#include "help/help_index.h"

#include <QStringList>

namespace {

const QLatin1StringView kHeader{"HEADER"};

QString Field(const QStringList &Fields, int Number) {
  return Number <= Fields.size() ? Fields[Number - 1] : QString();
}

// The value of a "name:value" part, when the part is exactly that.
bool PartValue(const QString &Part, QLatin1StringView Name, QString &Value) {
  const QStringList pieces = Part.split(QLatin1Char(':'));
  if (pieces.size() != 2 || pieces[0] != Name)
    return false;
  Value = pieces[1];
  return true;
}

} // namespace

QList<THelpNode> ReadHelpIndex(const QString &IndexText, const QString &Language,
                               const THelpTextLoader &Load) {
  QList<THelpNode> roots;
  int group = -1;
  for (const QString &rawEntry : IndexText.split(QLatin1Char(';'))) {
    const QString entry = rawEntry.trimmed();
    if (entry.isEmpty() || entry.startsWith(QLatin1String("//")))
      continue;
    QStringList fields = entry.split(QLatin1Char('|'));
    for (QString &field : fields)
      field = field.trimmed();
    const QString kind = Field(fields, 1);

    THelpNode node;
    enum { Group, Page, Separator } type;
    if (kind == kHeader || Field(fields, 2) == kHeader) {
      type = Group;
      node.Data.Title = kind == QLatin1String("-") ? Field(fields, 3) : Field(fields, 2);
      node.Data.IsGroup = node.Data.ShowAsGroup = true;
    } else if (kind == QLatin1String("-")) {
      type = Page;
      node.Data.Title = Field(fields, 2);
    } else if (kind == QLatin1String("--")) {
      type = Separator;
      node.Data.Title = Field(fields, 2);
    } else {
      continue;
    }

    if (fields.size() >= 3)
      PartValue(fields[2], QLatin1StringView("tags"), node.Data.Tags);
    if (fields.size() >= 4 && PartValue(fields[3], QLatin1StringView("res"), node.Data.PageId))
      node.Data.Html = Load(PageResourceName(Language, node.Data.PageId));

    if (type == Page && group >= 0) {
      roots[group].Children.append(node);
    } else {
      roots.append(node);
      if (type == Group)
        group = static_cast<int>(roots.size()) - 1;
    }
  }
  return roots;
}
