// Fills TWindowsVersionInfo from os-release and uname, and keeps the Windows
// version-index table as a pure function. No failure leaves the constructor:
// a missing or unreadable source only moves the name to the next source.
#include "shared/windows_version_info.h"

#include <QFile>
#include <QHash>

namespace {

// os-release is a few hundred bytes; anything far larger is not one.
constexpr qint64 kMaxOsReleaseSize = 64 * 1024;

// One value of an os-release line: shell-style quoting, backslash escapes
// inside double quotes.
QString UnquoteValue(const QString &Raw) {
  // The emptiness check must come first, because at(0) needs at least one character.
  if (Raw.isEmpty())
    return {};
  const QChar quote = Raw.at(0);
  // Unquoted text comes back whole, with its backslashes left as they are.
  if (quote != u'"' && quote != u'\'')
    return Raw;
  QString value;
  // Scanning starts behind the opening quote and ends at the matching one, so "ab" cd gives ab.
  // Without a closing quote the rest of the text is the value.
  for (qsizetype i = 1; i < Raw.size(); ++i) {
    const QChar c = Raw.at(i);
    if (c == quote)
      break;
    // The extra ++i consumes the escaped character, so an escaped quote cannot end the value:
    // "a\"b" gives a"b. Inside single quotes, or as the last character, a backslash is ordinary
    // text.
    if (quote == u'"' && c == u'\\' && i + 1 < Raw.size()) {
      value += Raw.at(++i);
      continue;
    }
    value += c;
  }
  return value;
}

// Yields an empty hash when the file cannot be opened, which DistributionName turns into an empty
// name and Detect into a move to the next source. When a key occurs twice, the later line replaces
// the earlier.
QHash<QString, QString> ReadOsRelease(const QString &FileName) {
  QHash<QString, QString> values;
  QFile file(FileName);
  if (!file.open(QIODevice::ReadOnly))
    return values;
  // A longer file is cut at the limit, not rejected; keys beyond it are not seen.
  const QString text = QString::fromUtf8(file.read(kMaxOsReleaseSize));
  for (const QString &rawLine : text.split(u'\n')) {
    const QString line = rawLine.trimmed();
    if (line.isEmpty() || line.startsWith(u'#'))
      continue;
    const qsizetype equals = line.indexOf(u'=');
    // Covers both a line without "=" (-1) and one with nothing before it (0).
    if (equals <= 0)
      continue;
    // Splits at the first "=", so A=b=c gives key A with value b=c. The value is trimmed before
    // unquoting, since UnquoteValue looks for the quote at position 0.
    values.insert(line.left(equals).trimmed(), UnquoteValue(line.mid(equals + 1).trimmed()));
  }
  return values;
}

// The distribution's display name from one os-release file, empty when it names none.
QString DistributionName(const QHash<QString, QString> &Values) {
  // Trimming makes a blank value count as absent, so the fallback to NAME still runs.
  const QString pretty = Values.value(QStringLiteral("PRETTY_NAME")).trimmed();
  if (!pretty.isEmpty())
    return pretty;
  const QString name = Values.value(QStringLiteral("NAME")).trimmed();
  if (name.isEmpty())
    return {};
  // With NAME=Foo and only VERSION_ID=12 the result is "Foo 12"; with neither version key it is
  // just "Foo".
  QString version = Values.value(QStringLiteral("VERSION")).trimmed();
  if (version.isEmpty())
    version = Values.value(QStringLiteral("VERSION_ID")).trimmed();
  return version.isEmpty() ? name : name + u' ' + version;
}

struct TArchitecture {
  TProcessorArchitecture Kind;
  QString Word;
};

// Matches regardless of case. A machine not listed, such as aarch64, gives paUnknown and an empty
// word, which adds nothing to the full name in Detect.
TArchitecture ArchitectureOf(const QString &Machine) {
  const QString m = Machine.toLower();
  if (m == QLatin1String("x86_64") || m == QLatin1String("amd64"))
    return {pax64, QStringLiteral("x64")};
  if (m == QLatin1String("i386") || m == QLatin1String("i486") || m == QLatin1String("i586") ||
      m == QLatin1String("i686") || m == QLatin1String("x86"))
    return {pax86, QStringLiteral("x86")};
  if (m == QLatin1String("ia64"))
    return {paIA64, QStringLiteral("IA64")};
  if (m == QLatin1String("alpha"))
    return {paAlpha, QStringLiteral("Alpha")};
  return {paUnknown, QString()};
}

TWindowsVersionName Named(TWindowsVersions Version, const QString &BaseName) {
  return {Version, BaseName, QString()};
}

// A service pack text shorter than two characters leaves a null letter, which matches no branch
// and so selects the plain release.
TWindowsVersionName DecodeWin9x(const TWindowsVersionQuery &Q) {
  // The release letter is the second character of the service pack text (" B", " C").
  const QChar letter = Q.CSDVersion.size() > 1 ? Q.CSDVersion.at(1).toUpper() : QChar();
  if (Q.Major == 4 && Q.Minor == 0) {
    if (letter == u'B')
      return Named(wvWin95OSR21, QStringLiteral("Microsoft Windows 95 B OSR2 "));
    if (letter == u'C')
      return Named(wvWin95OSR25, QStringLiteral("Microsoft Windows 95 C OSR2.5 "));
    return Named(wvWin95, QStringLiteral("Microsoft Windows 95 "));
  }
  if (Q.Major == 4 && Q.Minor == 10) {
    if (letter == u'A' || letter == u'B')
      return Named(wvWin98SE, QStringLiteral("Microsoft Windows 98 SE "));
    return Named(wvWin98, QStringLiteral("Microsoft Windows 98 "));
  }
  if (Q.Major == 4 && Q.Minor == 90)
    return Named(wvWinME, QStringLiteral("Microsoft Windows Millennium Edition "));
  return {};
}

TWindowsVersionName DecodeWinNT(const TWindowsVersionQuery &Q) {
  const QString nt = QStringLiteral("Microsoft Windows NT ");
  switch (Q.Major) {
  case 3:
    if (Q.Minor == 10)
      return Named(wvWinNT31, nt);
    if (Q.Minor == 50)
      return Named(wvWinNT35, nt);
    if (Q.Minor == 51)
      return Named(wvWinNT351, nt);
    return {};
  case 4:
    // Unlike major 3, the minor number is not checked here.
    return Named(wvWinNT4, nt);
  case 5:
    if (Q.Minor == 0)
      return Named(wvWin2000, QStringLiteral("Microsoft Windows 2000 "));
    if (Q.Minor == 1)
      return Named(wvWinXP, QStringLiteral("Microsoft Windows XP "));
    if (Q.Minor == 2) {
      // Order matters: the R2 flag wins over the workstation test, and a 5.2 query matching
      // neither falls through to Server 2003.
      if (Q.ServerR2)
        return Named(wvWin2003R2, QStringLiteral("Microsoft Windows Server 2003 R2 "));
      if (Q.Workstation && Q.IsX64)
        return Named(wvWinXP64, QStringLiteral("Microsoft Windows XP Professional x64 Edition "));
      return Named(wvWin2003, QStringLiteral("Microsoft Windows Server 2003 "));
    }
    return {};
  case 6:
    switch (Q.Minor) {
    case 0:
      // Workstations are split by build (5048 is still Longhorn, 5049 is Vista), servers by build
      // revision. A query that leaves BuildRevision at its default 0xFFFFFFFF passes the server
      // test and gives Server 2008.
      if (Q.Workstation)
        return Q.Build > 5048 ? Named(wvWinVista, QStringLiteral("Windows Vista "))
                              : Named(wvWinLonghorn, QStringLiteral("Microsoft Windows "));
      return Q.BuildRevision > 16605
                 ? Named(wvWinServer2008, QStringLiteral("Microsoft Windows Server 2008 "))
                 : Named(wvWinLHS, QStringLiteral("Microsoft Windows Server "));
    case 1:
      if (Q.Workstation)
        return Named(wvWindows7, QStringLiteral("Windows 7 "));
      // Both server branches share one index; only the name differs.
      if (Q.Build == 6608)
        return Named(wvWinServer2008R2, QStringLiteral("Microsoft Windows 7 Server (M2) "));
      return Named(wvWinServer2008R2, QStringLiteral("Microsoft Windows Server 2008 R2"));
    case 2:
      // Without the workstation flag and product information, 6.2 stays unidentified; 6.3 follows
      // the same rule.
      if (Q.Workstation && Q.ProductInfoKnown)
        return Named(wvWindows8, QStringLiteral("Windows 8 "));
      return {};
    case 3:
      if (Q.Workstation && Q.ProductInfoKnown) {
        TWindowsVersionName result = Named(wvWindows81, QStringLiteral("Windows 8.1 "));
        if (Q.Build == 9600)
          result.BuildLabel = QStringLiteral("(Update 1)");
        return result;
      }
      return {};
    default:
      return {};
    }
  // Only the major number counts; minor, build and workstation flag are not consulted.
  case 10:
    return Named(wvWindows10, QStringLiteral("Windows 10 "));
  default:
    return {};
  }
}

} // namespace

// The platform picks the table. Win32s has a name but keeps wvUnknown, so an unknown index does
// not imply an empty BaseName.
TWindowsVersionName DecodeWindowsVersion(const TWindowsVersionQuery &Query) {
  switch (Query.Platform) {
  case wtWin32s:
    return Named(wvUnknown, QStringLiteral("Microsoft Win32s"));
  case wtWin9x:
    return DecodeWin9x(Query);
  case wtWinNT:
    return DecodeWinNT(Query);
  case wtUnknown:
    break;
  }
  return {};
}

// Only Uname is filled here; the file list keeps its default members.
TOsIdentitySources TOsIdentitySources::System() {
  TOsIdentitySources sources;
  sources.Uname = platform::ReadUname();
  return sources;
}

TWindowsVersionInfo::TWindowsVersionInfo() : TWindowsVersionInfo(TOsIdentitySources::System()) {}

TWindowsVersionInfo::TWindowsVersionInfo(const TOsIdentitySources &Sources) {
  try {
    Detect(Sources);
  } catch (...) {
    // Detection never raises; an allocation failure leaves the defaults.
  }
}

// Tries the os-release files, then uname, then a fixed word for the name. FBuild, FBuildRev and
// FServicePack are not assigned, so they keep their initial values (0xFFFFFFFF twice, and empty).
void TWindowsVersionInfo::Detect(const TOsIdentitySources &Sources) {
  QString name;
  for (const QString &fileName : Sources.OsReleaseFiles) {
    const QHash<QString, QString> values = ReadOsRelease(fileName);
    name = DistributionName(values);
    // The codename is taken from the file that gave the name, so the two belong together. If that
    // file has none, the codename stays empty and later files are not asked.
    if (!name.isEmpty()) {
      FCodename = values.value(QStringLiteral("VERSION_CODENAME")).trimmed();
      break;
    }
  }
  // Trimming removes the joining blank when either part is missing, and leaves an empty string
  // when both are, which leads to the last fallback.
  if (name.isEmpty())
    name = (Sources.Uname.SysName + u' ' + Sources.Uname.Release).trimmed();
  if (name.isEmpty())
    name = QStringLiteral("Linux");

  const TArchitecture architecture = ArchitectureOf(Sources.Uname.Machine);
  FProcessorArchitecture = architecture.Kind;
  FProcessorArchitectureEx = architecture.Word;
  // For an unknown architecture the word is empty, and trimming drops the blank before it: "Foo
  // 12" rather than "Foo 12 ".
  FFullName = (name + u' ' + architecture.Word).trimmed();

  // The newest index: the program's "newer than" tests all take the modern paths.
  FWindowsVersion = wvWindows10;
  // Platform and major version are set to agree with the wvWindows10 index above.
  FWinType = wtWinNT;
  FEdition = weUnknown;
  FMajorVersion = 10;
  FMinorVersion = 0;
  FServicePackMajor = 0;
  FServicePackMinor = 0;
  FIsBeta = false;
  // The build texts carry the kernel's release and version strings from uname, even when the name
  // came from os-release.
  FBuildLab = Sources.Uname.Release;
  FBuildLabEx = Sources.Uname.Version;
}
