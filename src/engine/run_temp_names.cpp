// The run's side of the record of temporary names: where it lies, and the
// log lines of what an earlier run left and this one removed.
#include "engine/run_temp_names.h"

#include "engine/archive_in_progress.h"
#include "engine/run_log.h"
#include "engine/run_session.h"
#include "language/listing_strings.h"
#include "platform/raw_names.h"
#include "platform/temp_files.h"
#include "shared/long_path.h"
#include "shared/startup_state.h"
#include "store/profile_data.h"

#include <QDir>

namespace {

// The temporary names the records of the other profiles name that are
// still what their runs made (platform::TempNameRecord::NamesStillMade):
// the folder each lies in and its name.
std::set<std::tuple<quint64, quint64, QByteArray>> OtherRunsNames(const QString &OwnFile) {
  std::set<std::tuple<quint64, quint64, QByteArray>> names;
  // The profiles' meta folders lie side by side.
  const QString own = OwnFile.left(OwnFile.lastIndexOf(QLatin1Char('/')));
  const QString metaFolders = own.left(own.lastIndexOf(QLatin1Char('/')));
  // by path: the profiles' meta folders in the settings folder
  const QStringList folders = QDir(metaFolders).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  for (const QString &folder : folders) {
    const QString path = metaFolders + QLatin1Char('/') + folder;
    if (path == own)
      continue;
    // by path: another profile's record, and the folders it names (only
    // looked at: nothing of them is changed)
    for (const platform::TempNameRecord::NameIn &name : platform::TempNameRecord::NamesStillMade(
             path + QLatin1Char('/') + QLatin1String(RunTempNamesFileName)))
      names.insert({name.Folder.Device, name.Folder.Inode, name.Name});
  }
  return names;
}

} // namespace

void BeginRunTempNames(TRunSession &Session, bool PreviewOnly) {
  Session.TempNames.reset();
  const QString file = ProfileRecordFile(Session.Profile(), RunTempNamesFileName);
  if (file.isEmpty())
    return;
  // What other profiles' runs made under temporary names is none of this
  // run's data, in a dry run too.
  Session.OtherRunsTempNames = OtherRunsNames(file);
  if (PreviewOnly || StartUpState().ReadOnlyMode)
    return;
  auto record = std::make_shared<platform::TempNameRecord>(file);
  const auto texts = ListingStrings();
  // Only below the profile's own roots: the record is a file a user can
  // edit, and a line naming any other folder is never acted on.
  const TProfileData &profile = Session.Profile();
  std::vector<QByteArray> roots;
  for (const QString &root :
       {profile.SourceDirectory(), profile.DestinationDirectory(), profile.RizeroDirectory()})
    if (!root.trimmed().isEmpty())
      roots.push_back(StringToRawName(RemoveLongPathPrefix(root)));
  // by path: each name the record holds is reached by its folder's path
  // (checked to be the folder the name was made in); no run holds it yet
  std::vector<QByteArray> unrecognised;
  const std::vector<platform::TempNameRecord::Removed> removed =
      record->RemoveLeftovers(roots, &unrecognised);
  for (const platform::TempNameRecord::Removed &entry : removed)
    TLogFunctions::AddProfileLogLine(TLogFunctions::InformationTag() + QLatin1Char(' ') +
                                         TLogFunctions::ItemText(entry.Folder
                                                                     ? texts->LeftoverFolderRemoved
                                                                     : texts->LeftoverFileRemoved,
                                                                 RawNameToString(entry.Path)),
                                     lkInformation, Session);
  for (const QByteArray &path : unrecognised)
    TLogFunctions::AddProfileLogLine(
        TLogFunctions::InformationTag() + QLatin1Char(' ') +
            TLogFunctions::ItemText(texts->LeftoverKeptUnrecognised, RawNameToString(path)),
        lkInformation, Session);
  Session.TempNames = std::move(record);
}

void EndRunTempNames(TRunSession &Session) {
  if (Session.TempNames)
    Session.TempNames->Close();
}
