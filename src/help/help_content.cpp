// Resources live under ":/help/" with the names the index and the viewer use
// ("EN_INDEX", "EN_profile_interval"); Qt's resource names are
// case-sensitive, so a name is looked up in a table of the folder's names
// compared without case.
#include "help/help_content.h"

#include "shared/strings_utils.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>

static void InitHelpResources() {
  Q_INIT_RESOURCE(help);
}

namespace {

const QHash<QString, QString> &ResourcePaths() {
  static const QHash<QString, QString> paths = [] {
    InitHelpResources();
    QHash<QString, QString> table;
    const QDir folder(QStringLiteral(":/help"));
    for (const QString &name : folder.entryList(QDir::Files))
      table.insert(name.toLower(), folder.filePath(name));
    return table;
  }();
  return paths;
}

} // namespace

QString LoadResourceText(const QString &Name) {
  const QString path = ResourcePaths().value(Name.toLower());
  if (path.isEmpty())
    return QString();
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return QString();
  QString text = QString::fromUtf8(file.readAll());
  if (text.startsWith(QChar(0xFEFF)))
    text.remove(0, 1);
  if (text.isEmpty())
    return text;
  static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
  QStringList lines = text.split(lineBreak);
  // A final line break ends the last line; it does not open another.
  if (lines.last().isEmpty())
    lines.removeLast();
  QString result;
  for (const QString &line : lines)
    result += line + QLatin1String("\r\n");
  return result;
}

QString PageResourceName(const QString &Language, const QString &PageId) {
  return Language + QLatin1Char('_') + PageId;
}

QString AssembleHelpPage(const QString &Content, const QString &Language,
                         const THelpTextLoader &Load) {
  QString page = Load(QString(HelpContent::TemplateResource));
  page = FastStringReplace(page, QString(HelpContent::StylePlaceholder),
                           Load(QString(HelpContent::StyleResource)), rfReplaceAll);
  page = FastStringReplace(page, QString(HelpContent::ContentPlaceholder), Content, rfReplaceAll);
  return FastStringReplace(page, QString(HelpContent::FooterPlaceholder),
                           Load(Language + HelpContent::FooterSuffix), rfReplaceAll);
}
