// The save-file-list mode: instead of copying, the run writes the planned
// entries into the list file the profile names, one line each.
#include "engine/run_profile.h"

#include "engine/copy_process_vars.h"
#include "engine/run_log.h"
#include "engine/run_session.h"
#include "language/balloon_hints.h"
#include "language/general_strings.h"
#include "language/text_format.h"
// by path: the file list the profile names
#include "shared/by_path.h"
#include "shared/paths_utils.h"
#include "store/profile_data.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

} // namespace

QString FileListPath(const QString &SettingsFolder, const QString &Path) {
  if (Path.contains(QLatin1Char('/')))
    return Path;
  // The program folder is not writable in an installed suite.
  return WithTrailingSlash(SettingsFolder) + Path;
}

QString FileListLine(const TProfileData &Profile, const TFileEntry_CopyProcess &Entry) {
  const bool folder = Entry.aDataType == dtDirectory;
  const QString source =
      WithoutTrailingSlash(folder ? Entry.sSourceDirPath() : Entry.sSourceDirItem());
  const QString dest = WithoutTrailingSlash(folder ? Entry.sDestDirPath() : Entry.sDestDirItem());
  QString line;
  switch (Profile.SaveFileToFileListType()) {
  case ltfExtended:
    line = source + QLatin1Char(',') + dest;
    break;
  case ltfCustom:
    line = Profile.SaveFileListToFileCustomFormat;
    line.replace(QLatin1String("{sourcefilename}"), QFileInfo(source).fileName(),
                 Qt::CaseInsensitive);
    line.replace(QLatin1String("{destinationfilename}"), QFileInfo(dest).fileName(),
                 Qt::CaseInsensitive);
    line.replace(QLatin1String("{sourcepath}"), source, Qt::CaseInsensitive);
    line.replace(QLatin1String("{destinationpath}"), dest, Qt::CaseInsensitive);
    break;
  default:
    line = source;
    break;
  }
  line = line.trimmed();
  if (line.endsWith(QLatin1Char('/')) && line.size() > 1) {
    line.chop(1);
    line = line.trimmed() + QLatin1Char('/');
  }
  return line;
}

bool TProfileRun::SaveFileList() {
  TCopyProcessVars &v = FSession->Progress();
  Debug(QStringLiteral("preparing list to save file names into"));
  const QString path = FProfile.SaveFileListToFilePath();
  // by path: the file list the profile names, outside the run's folders
  if (!IsFolderWritable(QFileInfo(path).absolutePath())) {
    FSession->SetError(ppeCanNotWriteToFileListDir);
    return false;
  }
  FCopyJobStarted = true;
  if (v.iProgressType.load() != ptNoProgress)
    v.iProgressType = ptProgressOnlyOnMainForm;
  const auto texts = GeneralStrings();
  QStringList lines;
  for (const auto &entry : *FSession->FileList) {
    const QString line = FileListLine(FProfile, *entry);
    if (line.isEmpty())
      continue;
    lines << line;
    const bool folder = entry->aDataType == dtDirectory;
    const QString source =
        WithoutTrailingSlash(folder ? entry->sSourceDirPath() : entry->sSourceDirItem());
    TLogFunctions::AddProfileLogLine(texts->AddedEntryToFileList + texts->SpaceColon +
                                         QLatin1Char(' ') + HtmlEscape(source) +
                                         QStringLiteral("  =>  ") + HtmlEscape(path),
                                     lkAction, *FSession);
    v.iCopyCnt += 1;
  }
  v.iAllFilesProcessedCnt = v.iCopyCnt.load();
  if (lines.isEmpty())
    return true;
  Debug(QStringLiteral("saving file list"));
  // by path: the file list the profile names, outside the run's folders
  QDir().mkpath(QFileInfo(path).absolutePath());
  const QByteArray data = (lines.join(kCrLf) + kCrLf).toUtf8();
  // by path: the file list the profile names, outside the run's folders
  if (!platform::AtomicWriteFile(path, data)) {
    TLogFunctions::AddProfileLogLine(
        RedTag() + QLatin1Char(' ') +
            FormatText(BalloonHints()->ErrorCanNotWriteToFileListDir, {FProfile.ProfileName()}),
        lkError, *FSession, -1, false, false);
    return false;
  }
  return true;
}
