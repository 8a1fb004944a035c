// Path clean-up in the Linux path model. The steps keep the order in which
// typed paths have always been cleaned (relative paths first, separators,
// characters, environment, folder separator), with the Linux meaning of each
// step: characters that are legal in Linux names stay, a trailing "." of a
// name stays (only "." segments go), and a Windows drive or device path, which
// would otherwise land relative to the working folder, cleans to nothing.
#include "store/cleanup_path.h"

#include "shared/paths_utils.h"
#include "shared/startup_state.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace {

const QChar kInvalidChars[] = {u'\\', u'/', u':', u'*', u'?', u'"', u'<', u'>', u'|'};

// A path split into the parts the clean-up keeps apart: a volume label
// ("[LABEL]", brackets included), a network prefix ("//") and the rest.
struct TPathParts {
  QString Label;
  QString Prefix;
  QString Rest;
};

bool IsLabelPath(const QString &Path) {
  return Path.startsWith(u'[') && Path.contains(u']');
}

// Path with "\" already read as "/". The Windows extended and device prefixes
// ("\\?\", "\\.\") mean nothing here and are dropped, so that what follows
// them is judged as it stands; "\\?\UNC\server\share" is the network path
// "//server/share".
TPathParts SplitSlashPath(const QString &Path) {
  TPathParts parts;
  if (IsLabelPath(Path)) {
    const int close = Path.indexOf(u']');
    parts.Label = Path.left(close + 1);
    parts.Rest = Path.mid(close + 1);
    if (parts.Rest.startsWith(u':'))
      parts.Rest.remove(0, 1);
    return parts;
  }
  QString rest = Path;
  if (rest.startsWith(QStringLiteral("//?/UNC/"), Qt::CaseInsensitive)) {
    parts.Prefix = QStringLiteral("//");
    rest = rest.mid(8);
  } else if (rest.startsWith(QStringLiteral("//?/")) || rest.startsWith(QStringLiteral("//./"))) {
    rest = rest.mid(4);
  } else if (rest.startsWith(QStringLiteral("//"))) {
    parts.Prefix = QStringLiteral("//");
    rest = rest.mid(2);
  }
  if (!parts.Prefix.isEmpty())
    while (rest.startsWith(u'/'))
      rest.remove(0, 1);
  parts.Rest = rest;
  return parts;
}

// The prefix of Path (in either separator form) that CleanupInvalidChars
// leaves untouched: the label or the network/extended prefix.
int ProtectedPrefixLength(const QString &Path) {
  if (IsLabelPath(Path))
    return static_cast<int>(Path.indexOf(u']')) + 1;
  QString slashed = Path.left(8);
  slashed.replace(u'\\', u'/');
  if (slashed.startsWith(QStringLiteral("//?/UNC/"), Qt::CaseInsensitive))
    return 8;
  if (slashed.startsWith(QStringLiteral("//?/")) || slashed.startsWith(QStringLiteral("//./")))
    return 4;
  if (slashed.startsWith(QStringLiteral("//")))
    return 2;
  return 0;
}

// Rest without doubled separators, "." segments or trailing separators; a
// leading "/" stays when the rest had one.
QString FoldSegments(const QString &Rest, bool KeepRoot) {
  // A path as it is mostly stored, without a doubled separator or a "."
  // segment, folds to itself without its outer separators: one look at it
  // spares the split.
  QStringView body(Rest);
  if (body.startsWith(u'/'))
    body = body.sliced(1);
  if (body.endsWith(u'/'))
    body = body.chopped(1);
  if (!body.isEmpty() && !body.startsWith(u'/') && !body.endsWith(u'/') && !body.contains(u"//") &&
      body != u"." && !body.startsWith(u"./") && !body.endsWith(u"/.") && !body.contains(u"/./"))
    return KeepRoot ? u'/' + body.toString() : body.toString();
  QStringList segments = Rest.split(u'/', Qt::SkipEmptyParts);
  segments.removeAll(QStringLiteral("."));
  const QString joined = segments.join(u'/');
  if (KeepRoot && !joined.isEmpty())
    return u'/' + joined;
  return joined;
}

bool IsControl(QChar C) {
  return C.category() == QChar::Other_Control;
}

QString ProgramFolder() {
  QString folder = StartUpState().ProgramFolder;
  if (folder.isEmpty())
    folder = QCoreApplication::applicationDirPath();
  return WithTrailingSlash(folder);
}

// Paths that become absolute only later: a volume label resolves to a mount
// point, a leading token to a folder of the profile.
bool BecomesAbsoluteLater(const QString &Path) {
  return IsLabelPath(Path) || TPathsUtils::StartsWithPlaceholderToken(Path);
}

// Whether a trimmed path is in the form the clean-up gives: absolute, not a
// network path, printable ASCII without blanks, "\" or "%", and without
// doubled separators or "." segments. Each step of the clean-up gives such
// a path back as it is, but for the trailing separator, which only the kind
// decides: the paths a profile's load sets are mostly of this form.
bool IsCleanAlready(const QString &Path) {
  if (Path.size() < 2 || Path[0] != u'/' || Path[1] == u'/')
    return false;
  for (const QChar c : Path)
    if (c.unicode() <= 0x20 || c.unicode() >= 0x7F || c == u'\\' || c == u'%')
      return false;
  return !Path.contains(u"//") && !Path.contains(u"/./") && !Path.endsWith(u"/.");
}

} // namespace

QString TCleanupPathFunctions::CleanupPath(const QString &Path, int PathKind) {
  QString p = Path.trimmed();
  if (IsCleanAlready(p)) {
    const bool slash = p.endsWith(u'/');
    if (PathKind == PathKindFolder)
      return slash ? p : p + u'/';
    if (slash)
      p.chop(1);
    return p;
  }
  if (!p.isEmpty()) {
    p.replace(u'\\', u'/');
    if (TPathsUtils::IsRelativePath(p))
      p = TPathsUtils::ExpandRelativePath(p, ProgramFolder());
    p = CleanupSeparators(p, PathKind);
    p = CleanupInvalidChars(p, false, QString(), PathKind, true);
    const QString expanded = TPathsUtils::ExpandEnvironmentPath(p);
    if (expanded != p)
      p = CleanupInvalidChars(CleanupSeparators(expanded, PathKind), false, QString(), PathKind,
                              true);
    // A drive path such as "C:/Data" or an unknown "%NAME%" would otherwise
    // be taken relative to whatever the working folder is at run time.
    if (!p.startsWith(u'/') && !BecomesAbsoluteLater(p))
      p.clear();
  }
  if (PathKind == PathKindFolder) {
    p = WithTrailingSlash(p);
    if (p == u"/")
      p.clear();
  }
  return p.trimmed();
}

QString TCleanupPathFunctions::CleanupSeparators(const QString &Path, int PathKind) {
  // The kind decides only whether a drive root named as a file stands for its
  // parent; a mount point is an ordinary folder here, so it plays no part.
  Q_UNUSED(PathKind);
  QString p = Path.trimmed();
  if (p.isEmpty())
    return p;
  p.replace(u'\\', u'/');
  const TPathParts parts = SplitSlashPath(p);
  QString result;
  if (!parts.Label.isEmpty())
    result = parts.Label + FoldSegments(parts.Rest, true);
  else if (!parts.Prefix.isEmpty())
    result = parts.Prefix + FoldSegments(parts.Rest, false);
  else
    result = FoldSegments(parts.Rest, parts.Rest.startsWith(u'/'));
  if (result == QStringLiteral("//"))
    result.clear();
  return result.trimmed();
}

QString TCleanupPathFunctions::CleanupInvalidChars(const QString &Path, bool AllChars,
                                                   const QString &Replacement, int PathKind,
                                                   bool ThenCleanSeparators) {
  if (Path.isEmpty())
    return Path;
  const int keep = ProtectedPrefixLength(Path);
  QString rest = Path.mid(keep);
  // A path names what the file system holds, where every character but NUL
  // belongs to a name, a control character too (U+0081, the second half of
  // a doubly encoded letter): without it, it would name another folder. A
  // name built from text loses its control characters.
  if (AllChars)
    rest = ReplaceInvalidChars(RemoveControlChars(rest, Replacement), true, Replacement);
  else
    rest.replace(QChar(0), Replacement);
  QString result = (Path.left(keep) + rest).trimmed();
  if (ThenCleanSeparators)
    result = CleanupSeparators(result, PathKind);
  return result;
}

QString TCleanupPathFunctions::ReplaceInvalidChars(const QString &Text, bool AllChars,
                                                   const QString &Replacement) {
  QString result = Text;
  for (const QChar c : kInvalidChars) {
    if (!AllChars && (c == u'\\' || c == u'/'))
      continue;
    result.replace(c, Replacement);
  }
  return result.trimmed();
}

QString TCleanupPathFunctions::StripToPrintableAscii(const QString &Text) {
  QString result;
  result.reserve(Text.size());
  bool afterAmpersand = false;
  for (const QChar c : Text) {
    const char16_t code = c.unicode();
    if (code < 32 || code > 127)
      continue;
    if (c == u'&' && !afterAmpersand) {
      afterAmpersand = true;
      continue;
    }
    afterAmpersand = false;
    result += c;
  }
  return result.trimmed();
}

QString TCleanupPathFunctions::RemoveControlChars(const QString &Text, const QString &Replacement) {
  // Most texts hold no control character and are given back as they are;
  // printable ASCII is told apart without the character table.
  const auto control = [](QChar C) {
    return (C.unicode() < 0x20 || C.unicode() >= 0x7F) && IsControl(C);
  };
  if (std::none_of(Text.begin(), Text.end(), control))
    return Text;
  QString result;
  result.reserve(Text.size());
  for (const QChar c : Text) {
    if (IsControl(c))
      result += Replacement;
    else
      result += c;
  }
  return result;
}
