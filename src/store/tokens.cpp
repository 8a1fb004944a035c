// Token expansion walks the text once: every "{name}" found in the original
// text is looked up among the requested classes and replaced, and the values
// put in are never scanned again. A profile name or folder that happens to
// contain "{...}" therefore stays literal instead of being expanded by a
// later class. The clock is read once per expansion, so "{hh}" and "{nn}"
// always describe the same instant.
#include "store/tokens.h"

#include "platform/user_account.h"
#include "shared/clock.h"
#include "shared/date_format.h"
#include "shared/volume_utils.h"
#include "store/cleanup_path.h"

#include <QHash>
#include <QSysInfo>

namespace {

using TTokenValues = QHash<QString, QString>;

template <typename T> void AddClass(TTokenValues &Values, const QStringList &ClassValues) {
  for (int i = 0; i < EnumCount<T>() && i < ClassValues.size(); ++i)
    Values.insert(TokenText(static_cast<T>(i)), ClassValues.at(i));
}

void AddDateTimeClass(TTokenValues &Values) {
  const TDateTime now = Clock::Now();
  for (int i = 0; i < EnumCount<TTokens_DateTime>(); ++i) {
    const auto token = static_cast<TTokens_DateTime>(i);
    Values.insert(TokenText(token), FormatDateTime(TokenName(token), now));
  }
}

// Values of the extra class end up inside a single path part, so they lose
// the characters that would split or break it.
void AddExtraClass(TTokenValues &Values, const TTokenContext &Context) {
  const TDateTime now = Clock::Now();
  const TFormatSettings &settings = FormatSettings();
  const QString computer =
      Context.ComputerName.isNull() ? QSysInfo::machineHostName() : Context.ComputerName;
  const QString user = Context.UserName.isNull() ? platform::CurrentUserName() : Context.UserName;
  QStringList raw{Context.ProfileName,
                  computer,
                  user,
                  Context.CopyModeName,
                  FormatDateTime(settings.ShortDateFormat, now),
                  FormatDateTime(settings.LongTimeFormat, now)};
  QStringList clean;
  for (const QString &value : raw) {
    QString part = TCleanupPathFunctions::ReplaceInvalidChars(value, true);
    // "." and ".." are no names but steps: "{profilename}" of a profile
    // called ".." would put a mirror's destination in the parent folder.
    if (part == QLatin1String(".") || part == QLatin1String(".."))
      part = QStringLiteral("_");
    clean << part;
  }
  AddClass<TTokens_Extra>(Values, clean);
}

// The file-list path, its folder (with the trailing "/") and its file name.
void AddFileListClass(TTokenValues &Values, const TTokenContext &Context) {
  const QString path = Context.SaveFileListToFilePath;
  const int slash = static_cast<int>(path.lastIndexOf(u'/'));
  AddClass<TTokens_ExtendedPaths>(Values, {path, path.left(slash + 1), path.mid(slash + 1)});
}

void AddSourceDestClass(TTokenValues &Values, const TTokenContext &Context) {
  AddClass<TTokens_SourceDestData>(Values, {Context.SourceFileName, Context.DestinationFileName,
                                            Context.SourceDirectory, Context.DestinationDirectory});
}

QString ReplaceOnce(const QString &Text, const TTokenValues &Values) {
  QString result;
  result.reserve(Text.size());
  int i = 0;
  while (i < Text.size()) {
    const int open = static_cast<int>(Text.indexOf(u'{', i));
    if (open < 0) {
      result += Text.mid(i);
      break;
    }
    result += Text.mid(i, open - i);
    const int close = static_cast<int>(Text.indexOf(u'}', open + 1));
    if (close < 0) {
      result += Text.mid(open);
      break;
    }
    const auto found = Values.constFind(Text.mid(open, close - open + 1));
    if (found != Values.constEnd()) {
      result += found.value();
      i = close + 1;
    } else {
      // Not a token: keep the brace and look for one starting further on.
      result += u'{';
      i = open + 1;
    }
  }
  return result;
}

bool IsSeparator(QChar C) {
  return C == u'/' || C == u'\\';
}

// Blanks before a final separator are removed; when that leaves two
// separators (an empty token between them), the folder is named only once.
void TrimBeforeFinalSeparator(QString &Text) {
  if (Text.isEmpty() || !IsSeparator(Text.back()))
    return;
  int end = static_cast<int>(Text.size()) - 1;
  int start = end;
  while (start > 0 && Text.at(start - 1).isSpace())
    --start;
  if (start == end)
    return;
  Text.remove(start, end - start);
  if (start > 0 && IsSeparator(Text.at(start - 1)))
    Text.chop(1);
}

} // namespace

void ExpandTokens(QString &Text, const TTokenContext *Context, quint8 TokenClasses) {
  if (Text.isEmpty())
    return;
  if (TokenClasses == 0)
    TokenClasses = TokenClassesDefault;
  // Most paths hold no token: skip building the values (host and user
  // look-ups, every date format) for them.
  if (!Text.contains(u'{')) {
    Text = Text.trimmed();
    TrimBeforeFinalSeparator(Text);
    return;
  }
  TTokenValues values;
  if (TokenClasses & TokenClassDateTime)
    AddDateTimeClass(values);
  if (Context != nullptr) {
    if (TokenClasses & TokenClassExtra)
      AddExtraClass(values, *Context);
    if (TokenClasses & TokenClassFileList)
      AddFileListClass(values, *Context);
    if (TokenClasses & TokenClassSourceDestData)
      AddSourceDestClass(values, *Context);
  }
  Text = ReplaceOnce(Text.trimmed(), values).trimmed();
  TrimBeforeFinalSeparator(Text);
}

TPathParseResponse ReplaceTokens(QString &Text, int Flags, quint8 TokenClasses,
                                 const TTokenContext *Context) {
  // A blank path is no path: calling it a missing drive would mislead.
  if (Text.trimmed().isEmpty())
    return psNoPathGiven;
  if (Flags == 0)
    Flags = ReplaceTokensStepTokens | ReplaceTokensStepLabel;
  if (Flags & ReplaceTokensStepTokens)
    ExpandTokens(Text, Context, TokenClasses);
  if (!(Flags & ReplaceTokensStepLabel))
    return psNone;
  ResolveVolumeLabelPath(Text);
  return Text.trimmed().isEmpty() ? psDriveNotFound : psNone;
}

bool ResolveVolumeLabelPath(QString &Path) {
  if (!IsVolumeLabelPath(Path))
    return false;
  const QString mount = TVolumeUtils::DriveLetterByDisplayName(ExtractVolumeLabel(Path));
  if (mount.isEmpty()) {
    Path.clear();
    return true;
  }
  QString rest = Path.mid(Path.indexOf(u']') + 1);
  if (rest.startsWith(u':'))
    rest.remove(0, 1);
  rest.replace(u'\\', u'/');
  // The root filesystem's mount point is "/" itself: joined as it stands it
  // would give "//rest", which is a network path.
  QString base = mount;
  while (base.endsWith(u'/'))
    base.chop(1);
  if (rest.isEmpty())
    Path = base.isEmpty() ? QStringLiteral("/") : base;
  else if (rest.startsWith(u'/'))
    Path = base + rest;
  else
    Path = base + u'/' + rest;
  return true;
}

bool IsVolumeLabelPath(const QString &Path) {
  return Path.startsWith(u'[') && Path.contains(u']');
}

QString ExtractVolumeLabel(const QString &Path) {
  if (!IsVolumeLabelPath(Path))
    return QString();
  return Path.mid(1, Path.indexOf(u']') - 1);
}

QString LanguageCode(TLanguageList Language) {
  return EnumToName(Language);
}
