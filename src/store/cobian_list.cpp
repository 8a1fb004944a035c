// Conversion of Cobian Rizero task lists. The first pass rewrites the list
// line by line into profile key lines, one section per task; the second pass
// reads that INI file and adds each task's GUID and its path lists in the
// export file's meta-section form, so the import treats the result like an
// export file. Paths stay as the list gives them (Windows forms such as
// "C:\Data\" included): a profile stores the path as written, and the user
// sees it and corrects it in the editor.
#include "store/cobian_list.h"

#include "platform/atomic_file.h"
#include "shared/diff_enums_types.h"
#include "shared/diff_variables.h"
#include "shared/files_utils.h"
#include "shared/ini_file.h"
#include "shared/logs.h"
#include "shared/profiles_types.h"
#include "shared/text_encoding.h"
#include "store/cleanup_path.h"
#include "store/mapped_line_reader.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QUuid>
#include <algorithm>
#include <exception>
#include <vector>

namespace {

// The first line of every task block and the last one.
const QString BlockStart = QStringLiteral("{11//");
const QString BlockEnd = QStringLiteral("//11}");

// Lines dropped: settings that have no counterpart in a profile.
const QStringList &RemovedLineStarts() {
  static const QStringList starts = {
      QStringLiteral("{11//"),
      QStringLiteral("//11}"),
      QStringLiteral("Create separated backups"),
      QStringLiteral("Use attributes"),
      QStringLiteral("Use VSC"),
      QStringLiteral("Rizero type"),
      QStringLiteral("Select days of the week"),
      QStringLiteral("Order of Day of the week"),
      QStringLiteral("Day of the week"),
      QStringLiteral("Date/Time"),
      QStringLiteral("Day of the month"),
      QStringLiteral("Month"),
      QStringLiteral("Timer"),
      QStringLiteral("Timer from"),
      QStringLiteral("Timer to"),
      QStringLiteral("Full copies"),
      QStringLiteral("Differental copies"),
      QStringLiteral("One full every"),
      QStringLiteral("Use fixed day"),
      QStringLiteral("Fixed day"),
      QStringLiteral("Compress individually"),
      QStringLiteral("Comment"),
      QStringLiteral("Passphrase"),
      QStringLiteral("Mirror"),
      QStringLiteral("Absolute paths"),
      QStringLiteral("Always create top directory"),
      QStringLiteral("Include backup type"),
      QStringLiteral("Impersonate"),
      QStringLiteral("Abort if impersonation fails"),
      QStringLiteral("Run as User name"),
      QStringLiteral("Run as Domain"),
      QStringLiteral("Schedule type"),
      QStringLiteral("Split"),
      QStringLiteral("Pre backup events"),
      QStringLiteral("Post backup events"),
      QStringLiteral("Abort if pre-event fails"),
      QStringLiteral("Abort if post-event fails"),
      QStringLiteral("Run as Password"),
  };
  return starts;
}

// Trims every character up to the blank, as stored files are trimmed.
QString Trim(const QString &S) {
  qsizetype b = 0;
  qsizetype e = S.size();
  while (b < e && S[b].unicode() <= 0x20)
    ++b;
  while (e > b && S[e - 1].unicode() <= 0x20)
    --e;
  return S.mid(b, e - b);
}

bool IsRemovedLine(const QString &Trimmed) {
  for (const QString &start : RemovedLineStarts())
    if (Trimmed.startsWith(start, Qt::CaseSensitive))
      return true;
  return false;
}

// A whole number as the list writes it; Default for anything else.
int WholeNumber(const QString &Text, int Default) {
  bool ok = false;
  const int n = Text.toInt(&ok, 10);
  return ok ? n : Default;
}

QString Key(TIniProfileSettings Setting) {
  return ProfileSettingKey(Setting);
}

QString Line(TIniProfileSettings Setting, const QString &Value) {
  return Key(Setting) + QLatin1Char('=') + Value;
}

QString BoolText(const QString &Value) {
  return Value == QLatin1String("true") ? QStringLiteral("1") : QStringLiteral("0");
}

// The profile line that replaces a Cobian key line; empty when the key is
// none of the converted ones.
QString ConvertedLine(const QString &Key, const QString &Value) {
  using S = TIniProfileSettings;
  if (Key == QLatin1String("source"))
    return Line(S::sourcedir, ExtractCobianPath(Value));
  if (Key == QLatin1String("destination"))
    return Line(S::destinationdir, ExtractCobianPath(Value));
  if (Key == QLatin1String("enabled"))
    return Line(S::state, EnumToName(psActive));
  if (Key == QLatin1String("include subdirectories"))
    return Line(S::includesubdirecories, BoolText(Value));
  if (Key == QLatin1String("group"))
    return Line(S::group, Value);
  if (Key == QLatin1String("clear archive attribute"))
    return Line(S::resetarchivebit, BoolText(Value));
  if (Key == QLatin1String("compression"))
    return Line(S::copymode, EnumToName(Value == QLatin1String("1") ? TCopyModes::_Compress
                                                                    : TCopyModes::_SimpleCopy));
  if (Key == QLatin1String("encryption"))
    // Encrypted or not, AES-256 is the method (the default one, too).
    return Line(S::archiveencryptionmethod, EnumToName(emAes256));
  if (Key == QLatin1String("custom size")) {
    const int n = WholeNumber(Value, 0);
    const int size = n <= 0 ? 0 : (n < 1000 ? n : n / 1000);
    return Line(S::archivevolumesize, QString::number(size));
  }
  if (Key == QLatin1String("priority"))
    return Line(S::profilepriority,
                WholeNumber(Value, 0) == 1 ? QStringLiteral("2") : QStringLiteral("1"));
  if (Key == QLatin1String("delete empty directories"))
    return Line(S::deleteemptyfoldersfromdest, BoolText(Value));
  return QString();
}

// One task of the list: its name and its converted lines.
struct TCobianTask {
  bool HasName = false;
  QString Name;
  QStringList Lines;
};

// A task name as a section name: control characters (a line break would
// split the section line) become blanks, and the ends are trimmed because a
// section name is read back trimmed.
QString SectionNameOf(const QString &Name) {
  return Trim(TCleanupPathFunctions::RemoveControlChars(Name, QStringLiteral(" ")));
}

// The first pass: the tasks of the list, in file order. A task begins at
// "{11//" and ends at "//11}", so keys written before "Name" stay with their
// own task; a second "Name" inside one block begins the next task.
std::vector<TCobianTask> SplitIntoTasks(const QStringList &Lines) {
  std::vector<TCobianTask> tasks;
  bool open = false;
  auto begin = [&] {
    tasks.emplace_back();
    open = true;
  };
  for (const QString &raw : Lines) {
    const QString trimmed = Trim(raw);
    if (trimmed.startsWith(BlockStart)) {
      begin();
      continue;
    }
    if (trimmed.startsWith(BlockEnd)) {
      open = false;
      continue;
    }
    if (IsRemovedLine(trimmed))
      continue;
    const qsizetype eq = trimmed.indexOf(QLatin1Char('='));
    QString key;
    QString value;
    if (eq >= 0) {
      key = Trim(trimmed.left(eq)).toLower();
      value = Trim(trimmed.mid(eq + 1));
    }
    if (!open || (key == QLatin1String("name") && tasks.back().HasName))
      begin();
    TCobianTask &task = tasks.back();
    if (key == QLatin1String("name")) {
      task.HasName = true;
      task.Name = SectionNameOf(value);
      continue;
    }
    const QString converted = eq >= 0 ? ConvertedLine(key, value) : QString();
    task.Lines.append(converted.isEmpty() ? raw : converted);
  }
  return tasks;
}

// Section names are matched without case: a second task of the same name
// gets " (copy N)" instead of merging into the first one's section. A task
// without a name is named after the list file.
QString FirstPassText(std::vector<TCobianTask> &Tasks, const QString &FallbackName) {
  QSet<QString> used;
  QStringList out;
  for (TCobianTask &task : Tasks) {
    if (!task.HasName)
      continue;
    QString base = task.Name.isEmpty() ? FallbackName : task.Name;
    QString name = base;
    for (int n = 1; used.contains(name.toLower()); ++n)
      name = base + QStringLiteral(" (copy %1)").arg(n);
    used.insert(name.toLower());
    out.append(QLatin1Char('[') + name + QLatin1Char(']'));
    out.append(task.Lines);
  }
  return out.isEmpty() ? QString() : out.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

struct TListTarget {
  QLatin1StringView Suffix;
  QString ListFileName;
  bool FromInclusions;
};

// Cobian "Inclusions" are what a run takes and "Exclusions" what it leaves
// out: the first feed the include lists, the second the exclude lists.
std::vector<TListTarget> ListTargets() {
  using namespace DiffVariables;
  return {
      {ExportSuffixSourceInclude, SourceIncludeListBaseName + IncludeListExtension, true},
      {ExportSuffixSourceExclude, SourceExcludeListBaseName + ExcludeListExtension, false},
      {ExportSuffixDestinationInclude, DestinationIncludeListBaseName + IncludeListExtension, true},
      {ExportSuffixDestinationExclude, DestinationExcludeListBaseName + ExcludeListExtension,
       false},
  };
}

void WriteList(TMemIniFile &Ini, const QString &MetaSection, const QString &ListFileName,
               const QStringList &Entries, const QString &BaseFolder) {
  if (Entries.isEmpty())
    return;
  Ini.WriteString(MetaSection, QStringLiteral("0"), ListFileName);
  for (qsizetype i = 0; i < Entries.size(); ++i) {
    QString entry = Entries[i];
    if (!BaseFolder.isEmpty())
      entry.remove(BaseFolder, Qt::CaseSensitive);
    Ini.WriteString(MetaSection, QString::number(i + 1), entry);
  }
}

// The second pass over the converted file: Reader sees the Cobian keys as the
// first pass left them, Writer receives the additions.
void AddGuidsAndLists(const TMemIniFile &Reader, TMemIniFile &Writer) {
  QStringList sections = Reader.ReadSections();
  if (Trim(sections.join(QStringLiteral("\r\n"))).isEmpty())
    return;
  std::sort(sections.begin(), sections.end(), [](const QString &A, const QString &B) {
    return A.compare(B, Qt::CaseInsensitive) < 0;
  });
  for (const QString &section : sections) {
    const QString guid = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
    Writer.WriteString(section, Key(TIniProfileSettings::guid), guid);
    Writer.WriteBool(section, Key(TIniProfileSettings::setup), true);

    QString base = Reader.ReadString(section, Key(TIniProfileSettings::sourcedir), QString());
    // The entries keep their leading separator ("/keep", "\\Reports").
    if (base.endsWith(QLatin1Char('\\')) || base.endsWith(QLatin1Char('/')))
      base.chop(1);
    const QStringList inclusions =
        ParseCobianItemList(Trim(Reader.ReadString(section, QStringLiteral("Inclusions"), {})));
    const QStringList exclusions =
        ParseCobianItemList(Trim(Reader.ReadString(section, QStringLiteral("Exclusions"), {})));
    for (const TListTarget &target : ListTargets())
      WriteList(Writer,
                section + target.Suffix + QLatin1Char('-') + guid + DiffVariables::ExportMetaMarker,
                target.ListFileName, target.FromInclusions ? inclusions : exclusions, base);
  }
}

QStringList SplitLines(const QString &Text) {
  QStringList lines;
  qsizetype pos = 0;
  while (pos < Text.size()) {
    qsizetype end = pos;
    while (end < Text.size() && Text[end] != QLatin1Char('\r') && Text[end] != QLatin1Char('\n'))
      ++end;
    lines.append(Text.mid(pos, end - pos));
    if (end < Text.size() && Text[end] == QLatin1Char('\r') && end + 1 < Text.size() &&
        Text[end + 1] == QLatin1Char('\n'))
      ++end;
    pos = end + 1;
  }
  return lines;
}

} // namespace

bool IsCobianListFile(const QString &FileName) {
  if (!TFilesUtils::FileExists(FileName))
    return false;
  try {
    TNvMmfFileReader reader(FileName, true);
    QString line;
    if (reader.Position() < reader.Size()) {
      reader.ReadLn(line);
      return Trim(line) == BlockStart;
    }
  } catch (const std::exception &e) {
    TLogsExceptions::WriteExceptionLog(QStringLiteral("[IsCobianListFile] %1: %2")
                                           .arg(FileName, QString::fromStdString(e.what())));
  }
  return false;
}

QString ExtractCobianPath(const QString &Value) {
  if (Value.size() < 3 || !Value[1].isDigit() || Value[1].unicode() > '9' ||
      Value[2] != QLatin1Char(','))
    return Value;
  // The path runs from the fourth character to the closing double quote.
  const qsizetype quote = Value.indexOf(QLatin1Char('"'), 3);
  return quote < 0 ? Value.mid(3) : Value.mid(3, quote - 3);
}

QStringList ParseCobianItemList(const QString &Text) {
  const QString separator = QStringLiteral("\",\"");
  const QStringList items = Text.contains(separator) ? Text.split(separator) : QStringList{Text};
  QStringList paths;
  for (const QString &item : items) {
    QString rest = item.mid(1);
    const qsizetype comma = rest.indexOf(QLatin1Char(','));
    if (comma >= 0)
      rest = rest.mid(comma + 1);
    const qsizetype flags = rest.indexOf(QStringLiteral(",0,"));
    if (flags >= 0)
      rest = rest.left(flags);
    if (!Trim(rest).isEmpty())
      paths.append(rest);
  }
  return paths;
}

bool ConvertCobianListToProfiles(QString &FileName) {
  QString text;
  try {
    text = TFilesUtils::ReadTextFromFile(FileName);
  } catch (const std::exception &e) {
    TLogsExceptions::WriteExceptionLog(
        QStringLiteral("[ConvertCobianListToProfiles] %1").arg(QString::fromStdString(e.what())));
    return false;
  }
  std::vector<TCobianTask> tasks = SplitIntoTasks(SplitLines(text));
  const QString converted = FileName + DiffVariables::ImportConvertedExtension;
  QString fallbackName = SectionNameOf(QFileInfo(FileName).completeBaseName());
  if (fallbackName.isEmpty())
    fallbackName = DiffVariables::OtherProductName;
  const QString firstPass = FirstPassText(tasks, fallbackName);
  if (!platform::AtomicWriteFile(converted, EncodingPreamble(TEncoding::UTF8) +
                                                EncodeText(firstPass, TEncoding::UTF8))) {
    TLogsExceptions::WriteExceptionLog(
        QStringLiteral("[ConvertCobianListToProfiles] cannot write %1").arg(converted), true);
    return false;
  }
  try {
    const TMemIniFile reader(converted, true);
    TMemIniFile writer(converted);
    AddGuidsAndLists(reader, writer);
    if (writer.Modified() && !writer.UpdateFile())
      return false;
  } catch (const std::exception &e) {
    TLogsExceptions::WriteExceptionLog(
        QStringLiteral("[ConvertCobianListToProfiles] %1").arg(QString::fromStdString(e.what())));
    return false;
  }
  FileName = converted;
  return true;
}
