// A profile's list files in its meta folder: the include and exclude path
// lists (".ifl", ".efl") and the programs run before and after it (".rbp",
// ".rap"). They are read in whatever encoding they were written in and always
// written as UTF-8 with a byte-order mark, so non-Latin paths survive, and
// each file is replaced atomically: a crash leaves the old list or the new one.
#include "store/profile_data.h"

#include "platform/atomic_file.h"
#include "shared/file_errors.h"
#include "shared/files_utils.h"
#include "shared/logs.h"
#include "shared/text_encoding.h"
#include "store/cleanup_path.h"
#include "store/list_entry.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {

// A missing file, a directory, an empty name and a failed read (which is logged) all give an empty
// list, so callers cannot tell these apart from a file with no lines.
QStringList ReadLines(const QString &FileName) {
  if (FileName.isEmpty() || !QFileInfo(FileName).isFile())
    return {};
  try {
    QString text = TFilesUtils::ReadTextFromFile(FileName);
    // Pairs go first: were lone CRs replaced before them, each CR LF would become two LFs and put
    // an empty line after every entry.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace('\r', '\n');
    QStringList lines = text.split('\n');
    // The line end after the last entry leaves one empty piece: "a\r\nb\r\n" splits into "a", "b"
    // and "". Only that piece is dropped; empty lines further up stay, and the callers skip them.
    if (!lines.isEmpty() && lines.last().isEmpty())
      lines.removeLast();
    return lines;
  } catch (const EFileError &e) {
    TLogsExceptions::LogException(e);
    return {};
  }
}

// Lines joined with CR LF after each one, UTF-8 with a byte-order mark.
bool WriteLines(const QString &FileName, const QStringList &Lines) {
  QString text;
  for (const QString &line : Lines)
    text += line + QStringLiteral("\r\n");
  const QByteArray bytes = EncodingPreamble(TEncoding::UTF8) + EncodeText(text, TEncoding::UTF8);
  // Every profile save writes its lists again; an unchanged file is left as
  // it is, which spares a flush to disk per list.
  QByteArray existing;
  // The cheap size test comes first, so the old file is read only when it could match. A missing
  // file has size 0 and the byte-order mark makes the new bytes longer than that, so a first save
  // goes on to the write.
  if (QFileInfo(FileName).size() == bytes.size() &&
      TFilesUtils::ReadFileBytes(FileName, existing) && existing == bytes)
    return true;
  if (platform::AtomicWriteFile(FileName, bytes))
    return true;
  TLogsExceptions::WriteExceptionLog(
      QStringLiteral("Could not save the list file \"%1\".").arg(FileName), true);
  return false;
}

void DeleteListFile(const QString &FileName) {
  if (!FileName.isEmpty() && QFileInfo::exists(FileName))
    TFilesUtils::DeleteFile(FileName, false);
}

// Empty while no application object exists; the load of the run lists then skips its comparison
// with this path.
QString OwnExecutable() {
  return QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString();
}

// Only an integer 0..2147483647 is a delay.
int ParseDelay(const QString &Text) {
  bool ok = false;
  // Parsed as 64 bits so that a value just past the limit is still a number and is turned down by
  // the range test: "2147483648", "-5" and "abc" all give 0.
  const qint64 value = Text.trimmed().toLongLong(&ok);
  return (ok && value >= 0 && value <= 2147483647) ? static_cast<int>(value) : 0;
}

} // namespace

// Blank paths are dropped, but duplicates are kept. An unmarked " C:\Data " is trimmed and becomes
// "C:/Data" before its separators are cleaned up.
void TProfileData::AddPathToList(QStringList &List, const QString &Path) {
  // A marked entry names its bytes exactly and is kept as it is.
  if (IsRawListEntry(Path)) {
    List.append(Path);
    return;
  }
  QString p = Path.trimmed();
  if (p.isEmpty())
    return;
  p.replace('\\', '/');
  p = TCleanupPathFunctions::CleanupSeparators(p, PathKindAutomatic);
  if (!p.isEmpty())
    List.append(p);
}

QStringList TProfileData::ReadListFile(const QString &FileName) const {
  return ListFolderMissing ? QStringList() : ReadLines(FileName);
}

// Appends to what the list already holds, so a second load without a clear doubles the entries.
// The changed flags stay untouched: loading alone never makes a save write.
void TProfileData::LoadOnePathList(QStringList &List, const QString &FileName) {
  for (const QString &line : ReadListFile(FileName))
    AddPathToList(List, line);
}

// An unchanged list returns early, which also keeps a list that was never loaded from deleting its
// file. A changed list without entries removes the file, and a missing file reads back as an empty
// list.
void TProfileData::SaveOnePathList(const QStringList &List, const QString &FileName, bool Changed) {
  if (!Changed || FileName.isEmpty())
    return;
  QStringList lines;
  for (const QString &entry : List)
    if (!entry.isEmpty())
      lines.append(entry);
  if (lines.isEmpty())
    DeleteListFile(FileName);
  else
    WriteLines(FileName, lines);
}

void TProfileData::IncludeListLoadSource() {
  LoadOnePathList(IncludeListSource, IncludeListFileSource);
}
void TProfileData::ExcludeListLoadSource() {
  LoadOnePathList(ExcludeListSource, ExcludeListFileSource);
}
void TProfileData::IncludeListLoadDestination() {
  LoadOnePathList(IncludeListDestination, IncludeListFileDestination);
}
void TProfileData::ExcludeListLoadDestination() {
  LoadOnePathList(ExcludeListDestination, ExcludeListFileDestination);
}

// The source and destination lists share one flag per kind. Editing one side therefore writes the
// other side's file from memory too, so both sides must hold their entries before a save.
void TProfileData::IncludeListSaveSource() {
  SaveOnePathList(IncludeListSource, IncludeListFileSource, FIncludeListChanged);
}
void TProfileData::ExcludeListSaveSource() {
  SaveOnePathList(ExcludeListSource, ExcludeListFileSource, FExcludeListChanged);
}
void TProfileData::IncludeListSaveDestination() {
  SaveOnePathList(IncludeListDestination, IncludeListFileDestination, FIncludeListChanged);
}
void TProfileData::ExcludeListSaveDestination() {
  SaveOnePathList(ExcludeListDestination, ExcludeListFileDestination, FExcludeListChanged);
}

// The flag is set even if the path turns out blank and is not added.
void TProfileData::IncludeListAddPathSource(const QString &Path) {
  FIncludeListChanged = true;
  AddPathToList(IncludeListSource, Path);
}
void TProfileData::ExcludeListAddPathSource(const QString &Path) {
  FExcludeListChanged = true;
  AddPathToList(ExcludeListSource, Path);
}
void TProfileData::IncludeListAddPathDestination(const QString &Path) {
  FIncludeListChanged = true;
  AddPathToList(IncludeListDestination, Path);
}
void TProfileData::ExcludeListAddPathDestination(const QString &Path) {
  FExcludeListChanged = true;
  AddPathToList(ExcludeListDestination, Path);
}

// Marks the list changed as well, so a save with nothing added afterwards deletes the file.
void TProfileData::IncludeListClearSource() {
  FIncludeListChanged = true;
  IncludeListSource.clear();
}
void TProfileData::ExcludeListClearSource() {
  FExcludeListChanged = true;
  ExcludeListSource.clear();
}
void TProfileData::IncludeListClearDestination() {
  FIncludeListChanged = true;
  IncludeListDestination.clear();
}
void TProfileData::ExcludeListClearDestination() {
  FExcludeListChanged = true;
  ExcludeListDestination.clear();
}

void TProfileData::LoadRunBeforeAfterLists(bool ForceLoad) {
  Q_UNUSED(ForceLoad);
  // Always a full load: an inactive or recycled profile with lists left
  // unloaded would otherwise lose its files at the next save.
  RunAppBeforeAfterList.clear();
  // Both calls are forced because the first sets the loaded flag, which would turn the second into
  // a no-op. The empty list makes each read its own file.
  RunBeforeAfterListLoad(raBeforeProfile, {}, true);
  RunBeforeAfterListLoad(raAfterProfile, {}, true);
}

void TProfileData::RunBeforeAfterListClear(bool ForceClear) {
  if (ForceClear || (!FRunFilesListLoaded && IsActive()))
    RunAppBeforeAfterList.clear();
}

void TProfileData::RunBeforeListLoad(const QStringList &List, bool ForceLoad) {
  if (ForceLoad || (!FRunFilesListLoaded && IsActive()))
    RunBeforeAfterListLoad(raBeforeProfile, List, ForceLoad);
}

void TProfileData::RunAfterListLoad(const QStringList &List, bool ForceLoad) {
  if (ForceLoad || (!FRunFilesListLoaded && IsActive()))
    RunBeforeAfterListLoad(raAfterProfile, List, ForceLoad);
}

// Appends the programs of one kind to the list both kinds share; clearing it beforehand is up to
// the caller. A malformed line is skipped without failing the rest.
void TProfileData::RunBeforeAfterListLoad(TRunAppOn ListType, const QStringList &List,
                                          bool ForceLoad) {
  if (!(ForceLoad || (!FRunFilesListLoaded && IsActive())))
    return;
  QStringList lines;
  for (const QString &entry : List)
    if (!entry.trimmed().isEmpty())
      lines.append(entry);
  // Tests the list passed in, not the filtered lines: an empty list means "read the file", while
  // one holding only blank entries means no programs.
  if (List.isEmpty())
    lines = ReadListFile(ListType == raBeforeProfile ? RunBeforeListFile : RunAfterListFile);
  // Both kinds hold path, parameters, delay, wait, show command and stop-on-error; the after kind
  // has the force flag following the delay. "C:/a.exe,-x,5,-1,1,0" is thus a valid before line and
  // is skipped as an after line.
  const int fieldCount = ListType == raBeforeProfile ? 6 : 7;
  const QString own = OwnExecutable();
  for (const QString &line : lines) {
    if (line.trimmed().isEmpty())
      continue;
    const QStringList fields = line.split(',');
    if (fields.size() != fieldCount)
      continue;
    const QString path = fields[0].trimmed();
    // An entry naming this very program is left out, whatever its letter case, so a profile does
    // not start it again.
    if (path.isEmpty() || (!own.isEmpty() && path.compare(own, Qt::CaseInsensitive) == 0))
      continue;
    auto entry = std::make_unique<TRunAppBeforeAfter>();
    entry->ProfileData = this;
    entry->SetFilePath(path);
    if (entry->FilePath().isEmpty())
      continue;
    entry->SetParam(fields[1]);
    entry->iDelay = ParseDelay(fields[2]);
    // Index of the wait flag: 3 for a before line, 4 for an after line. The show command and the
    // stop flag follow it.
    int next = 3;
    if (ListType == raAfterProfile) {
      entry->bForceExecution = fields[3] == QLatin1String("-1");
      next = 4;
    }
    // Flags are compared untrimmed, so only an exact "-1" is true.
    entry->bWaitForCompletion = fields[next] == QLatin1String("-1");
    bool ok = false;
    const int show = fields[next + 1].trimmed().toInt(&ok);
    entry->iShowCommand = ok ? show : 0;
    entry->bStopExecutionOnError = fields[next + 2] == QLatin1String("-1");
    entry->aRunAppOnType = ListType;
    RunAppBeforeAfterList.push_back(std::move(entry));
  }
  // Set even if no entry was accepted, so the save then takes an empty list as meant and deletes
  // the files.
  FRunFilesListLoaded = true;
}

// The counterpart of the load: field order and the "-1"/"0" flags must match what it parses, or
// the line is dropped or misread next time.
QString TProfileData::RunAppLine(const TRunAppBeforeAfter &Entry) {
  const auto flag = [](bool Value) { return Value ? QStringLiteral("-1") : QStringLiteral("0"); };
  QStringList fields{Entry.FilePath_RAW(), Entry.Param_RAW(), QString::number(Entry.iDelay)};
  if (Entry.aRunAppOnType == raAfterProfile)
    fields << flag(Entry.bForceExecution);
  fields << flag(Entry.bWaitForCompletion) << QString::number(Entry.iShowCommand)
         << flag(Entry.bStopExecutionOnError);
  return fields.join(',');
}

bool TProfileData::RunBeforeAfterListSave() {
  // Lists never read cannot be told from empty ones: leave their files alone.
  if (!FRunFilesListLoaded || RunBeforeListFile.isEmpty())
    return true;
  if (RunAppBeforeAfterList.empty()) {
    DeleteListFile(RunBeforeListFile);
    DeleteListFile(RunAfterListFile);
    return true;
  }
  // If only one kind has entries, the other kind's file is still written, without lines, which
  // replaces any old entries in it.
  QStringList before, after;
  for (const auto &entry : RunAppBeforeAfterList)
    (entry->aRunAppOnType == raBeforeProfile ? before : after).append(RunAppLine(*entry));
  // Both writes run before the results are combined, so a failure of the first does not keep the
  // second from being saved.
  const bool a = WriteLines(RunBeforeListFile, before);
  const bool b = WriteLines(RunAfterListFile, after);
  return a && b;
}
