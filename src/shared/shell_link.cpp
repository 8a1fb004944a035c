// ".desktop" launchers with the Desktop Entry quoting and escaping rules.
#include "shared/shell_link.h"
#include "shared/paths_utils.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// Slashes and control characters go first, so that dots behind them become leading dots and are
// dropped too: "/../a" becomes "..a", then "a".
QString CleanLinkFileName(const QString &LinkName) {
  QString name;
  name.reserve(LinkName.size());
  for (const QChar c : LinkName)
    if (c != QLatin1Char('/') && c.category() != QChar::Other_Control)
      name.append(c);
  int dots = 0;
  while (dots < name.size() && name.at(dots) == QLatin1Char('.'))
    ++dots;
  return name.mid(dots);
}

} // namespace

// Works in one pass over the source, so the backslashes added here are not escaped again. A blank
// becomes "\s" only at index 0.
QString EscapeDesktopEntryValue(const QString &Value) {
  QString out;
  out.reserve(Value.size() + 8);
  for (int i = 0; i < Value.size(); ++i) {
    const QChar c = Value.at(i);
    if (c == QLatin1Char('\\'))
      out += QLatin1String("\\\\");
    else if (c == QLatin1Char('\n'))
      out += QLatin1String("\\n");
    else if (c == QLatin1Char('\t'))
      out += QLatin1String("\\t");
    else if (c == QLatin1Char('\r'))
      out += QLatin1String("\\r");
    else if (c == QLatin1Char(' ') && i == 0)
      out += QLatin1String("\\s");
    else
      out += c;
  }
  return out;
}

QString ShellLinkPath(const QString &LinkName, const QString &LinkFolder) {
  const QString name = CleanLinkFileName(LinkName);
  // A name such as "..." cleans to nothing; the empty path makes CreateShellLink return false
  // before it writes.
  if (name.isEmpty())
    return {};
  return WithTrailingSlash(LinkFolder) + name + QLatin1String(".desktop");
}

QString QuoteDesktopExecArgument(const QString &Argument) {
  QString out = QStringLiteral("\"");
  for (const QChar c : Argument) {
    // The backslash goes in front of its character, while a percent sign is doubled after it: 5%
    // becomes "5%%", which readers don't take for a field code.
    if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
        c == QLatin1Char('\\'))
      out += QLatin1Char('\\');
    out += c;
    if (c == QLatin1Char('%'))
      out += QLatin1Char('%');
  }
  out += QLatin1Char('"');
  return out;
}

bool CreateShellLink(const QString &TargetFile, const QString &LinkName,
                     const QStringList &Arguments, const QString &LinkFolder) {
  const QString path = ShellLinkPath(LinkName, LinkFolder);
  if (path.isEmpty() || TargetFile.isEmpty())
    return false;
  QStringList exec{QuoteDesktopExecArgument(TargetFile)};
  for (const QString &argument : Arguments)
    exec << QuoteDesktopExecArgument(argument);
  QString text = QStringLiteral("[Desktop Entry]\nType=Application\nVersion=1.0\n");
  text += QStringLiteral("Name=%1\n").arg(EscapeDesktopEntryValue(LinkName));
  // Quoting comes first and value escaping second, because a reader undoes them in reverse: a$b is
  // quoted as "a\$b" and stored as "a\\$b".
  text += QStringLiteral("Exec=%1\n").arg(EscapeDesktopEntryValue(exec.join(QLatin1Char(' '))));
  // The cut keeps the slash: "/opt/app/run" gives "/opt/app/". A target without one gets no Path
  // line.
  const int slash = TargetFile.lastIndexOf(QLatin1Char('/'));
  if (slash >= 0)
    text += QStringLiteral("Path=%1\n").arg(EscapeDesktopEntryValue(TargetFile.left(slash + 1)));
  text += QStringLiteral("Terminal=false\n");

  // The text goes to a temporary file until commit(), so an earlier failure leaves an existing
  // launcher intact. A failed write makes commit() fail too.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly))
    return false;
  file.write(text.toUtf8());
  if (!file.commit())
    return false;
  // Desktops launch only executable launchers.
  return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                         QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                         QFile::ExeOther);
}
