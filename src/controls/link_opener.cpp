// Links in labels come from the program's texts, but some of them carry
// folder names and addresses from settings and downloads; the opener checks
// the target instead of trusting the caption.
#include "controls/link_opener.h"

#include "shared/desktop_services.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {

// Suffixes of files that a desktop would run or install when "opened".
bool IsLaunchable(const QFileInfo &Info) {
  static const QStringList suffixes{
      "desktop", "sh",  "bash", "run", "bin", "appimage", "jar", "py",         "pl",  "rb",
      "exe",     "msi", "bat",  "cmd", "com", "deb",      "rpm", "flatpakref", "snap"};
  return Info.isExecutable() || suffixes.contains(Info.suffix().toLower());
}

QUrl LocalUrl(const QString &Path) {
  const QFileInfo info(Path);
  if (!info.isAbsolute() || !info.exists())
    return QUrl();
  if (info.isDir())
    return QUrl::fromLocalFile(info.absoluteFilePath());
  if (!info.isFile())
    return QUrl();
  if (IsLaunchable(info))
    return QUrl::fromLocalFile(info.absolutePath());
  return QUrl::fromLocalFile(info.absoluteFilePath());
}

} // namespace

QUrl SafeLinkUrl(const QString &Target) {
  const QString target = Target.trimmed();
  if (target.isEmpty())
    return QUrl();
  if (target.startsWith(u'/'))
    return LocalUrl(target);
  const QUrl url(target, QUrl::StrictMode);
  if (!url.isValid())
    return QUrl();
  const QString scheme = url.scheme().toLower();
  if (scheme == QLatin1String("file"))
    return LocalUrl(url.toLocalFile());
  if ((scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
      !url.host().isEmpty())
    return url;
  if (scheme == QLatin1String("mailto") && !url.path().isEmpty())
    return url;
  return QUrl();
}

bool OpenLinkTarget(const QString &Target) {
  const QUrl url = SafeLinkUrl(Target);
  return !url.isEmpty() && OpenUrlOnDesktop(url);
}
