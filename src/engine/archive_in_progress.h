// Each profile keeps its own record of the archive its run is writing, in
// its meta folder, for as long as the save runs. "settings.dat" names only
// the newest archive of all profiles, so a save the program did not live to
// finish would be forgotten as soon as another profile saved; the record of
// the profile stays until that profile's next compress run, or the I/O
// cleaner at the next start, has removed the temporary file it names.
//
// Only the exact temporary name of an archive of ours is ever removed:
// "<archive>.tmp" with the archive ending in ".7z" or ".zip", a regular
// file, never a link, never anything else in the folder.
#pragma once

#include <QString>

class TProfileData;
class TRunFolders;

// The file Name in Profile's meta folder, where a profile keeps its records
// of work under way; empty for a profile without one (or without a
// settings folder).
QString ProfileRecordFile(const TProfileData &Profile, const char *Name);
// Removes a record file, and the meta folder when that leaves it empty.
void RemoveProfileRecord(const QString &RecordFile);

// The record's file name in a profile's meta folder.
inline constexpr const char *ArchiveInProgressFileName = "archive-in-progress.txt";

// Records ArchiveName (a full path) as the archive Profile's run writes now;
// an empty name removes the record (and the meta folder when it is empty
// then). Nothing in read-only mode or for a profile without a meta folder.
void RecordProfileArchiveInProgress(const TProfileData &Profile, const QString &ArchiveName);

// The temporary file named by the record file RecordFile removed (deleted,
// or moved to the trash with ToTrash) and the record with it, reached
// through Folders (a run's, or NoRunFolders()). Answers the removed file's
// path, empty when none was removed; a record whose file is gone or is not
// ours goes all the same.
QString RemoveRecordedTemporaryArchive(const QString &RecordFile, bool ToTrash,
                                       const TRunFolders &Folders);

// The same for Profile's own record, in its run.
QString RemoveProfileStaleTemporaryArchive(const TProfileData &Profile, const TRunFolders &Folders);

// The same for the record of every profile meta folder in the settings
// folder, moving the files to the trash; answers the removed files.
QStringList RemoveStaleTemporaryArchivesOfAllProfiles();
