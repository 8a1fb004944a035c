// The texts of a run's listing, planning and copying that are our own:
// folders that could not be read, special files left out, destination
// entries kept because their source folder could not be read or because
// another file system is mounted there, copies refused because a folder of
// the destination path is a symbolic link, names whose two sides hold
// entries of different kinds, a folder replaced while the run worked in it
// or mounted into itself, versions that could not be rotated (or put in
// order after a rotation), a rotation an interrupted run left and how it was
// settled (or why not: a drive whose file system cannot be recognised),
// versions not kept because the backup directory is on another drive, a
// source that is no longer a regular file, a drive without a trash that a
// move needs (or whose trash folder is in the way), a run that never ended
// and a log file that could not be written, a thread the system did not
// allow, the errors of our own codes, whether a run copies from a snapshot,
// and the result of a run whose source held nothing.
#pragma once

#include "language/text_record.h"

// clang-format off
#define KV_TEXTS_TListingStrings(TEXT, BUILT, LIST, ITEM) \
  TEXT(FolderNotReadable, "Could not read directory") \
  TEXT(EntryDetailsNotReadable, "Could not read the details of this entry; it was neither copied nor deleted") \
  TEXT(SpecialFileSkipped, "Skipped (socket, pipe or device file)") \
  TEXT(NotDeletedSourceNotReadable, "Not deleted because its source directory could not be read") \
  TEXT(MountPointNotEntered, "Not entered and nothing deleted in it: another file system is mounted here") \
  TEXT(LinkInDestinationPath, "Not written through a symbolic link in the destination path") \
  TEXT(KindConflict, "An entry of another type is in the way (file, directory or symbolic link); neither side was changed") \
  TEXT(SpecialInTheWay, "An entry of another type is in the way (%s); neither side was changed") \
  TEXT(PipeKind, "pipe") \
  TEXT(SocketKind, "socket") \
  TEXT(DeviceKind, "device file") \
  TEXT(SpecialKind, "socket, pipe or device file") \
  TEXT(FolderChanged, "Directory replaced while the profile ran; nothing more is done in it") \
  TEXT(FolderLoop, "Not entered again: this directory is %s, which holds it (a directory mounted into itself)") \
  TEXT(VersionsOffDriveName, "No versions are kept in this run: the backup directory is not on the drive named \"%s\" (its drive is named \"%s\")") \
  TEXT(VersionRotationFailed, "The backup directories could not be rotated; no file that needs a backup was replaced or deleted") \
  TEXT(RotationNotSettled, "The backup directories could not be put in order after a rotation (a later run tries again); the oldest backup is kept in") \
  TEXT(RotationOverUnsettled, "The backup directories were not rotated because a rotation in them is not settled; no file that needs a backup was replaced or deleted. Its oldest backup is kept in") \
  TEXT(InterruptedRotationTakenBack, "The backup directories were put back as they were before an interrupted run of this profile") \
  TEXT(InterruptedRotationKept, "The backups an interrupted run of this profile kept stay, and the oldest backup was given up for them") \
  TEXT(OtherRotationTakenBack, "The backup directories were put back as they were before an interrupted run of the profile \"%s\"") \
  TEXT(OtherRotationKept, "The backups an interrupted run of the profile \"%s\" kept stay, and the oldest backup was given up for them") \
  TEXT(RotationUnderWay, "The backup directories were not rotated because a run of the profile \"%s\" that is still under way rotates them; no file that needs a backup was replaced or deleted. Run this profile again once that run has ended. Its oldest backup is kept in") \
  TEXT(RotationRootsUnreachable, "The backup directories were not rotated because an interrupted run of the profile \"%s\" left a rotation in them that can be settled only while the directories that profile copied can be reached; no file that needs a backup was replaced or deleted. Run this profile again once they can be reached; if that profile no longer exists or no longer copies them, move the folder named here out of the backup directories (it holds that profile's oldest backup), and later runs go on. Its oldest backup is kept in") \
  TEXT(RotationUnrecognised, "An interrupted run of this profile left a rotation in the backup directories that was not settled: the drive they lie on is known by another device number now, and its file system cannot be recognised as the one that run used. Nothing was given up, and this profile keeps no versions until it is settled: connect the drive as before, or move the folder named here (it holds the oldest backup) out of the backup directories. Its oldest backup is kept in") \
  TEXT(OtherRotationUnrecognised, "The backup directories were not rotated because an interrupted run of the profile \"%s\" left a rotation in them on a drive that is known by another device number now, and whose file system cannot be recognised as the one that run used; no file that needs a backup was replaced or deleted. Connect the drive as before, or move the folder named here (it holds that profile's oldest backup) out of the backup directories, and later runs go on. Its oldest backup is kept in") \
  TEXT(VersionsDropped, "%d file(s) kept in the backup directory were removed again, as the files they kept are still in place unchanged") \
  TEXT(PreviousRunNotEnded, "The previous run of this profile, started at %s, did not end") \
  TEXT(LogNotWritten, "The log file %s could not be written: %s") \
  TEXT(FileNotSaved, "The file %s could not be saved, the previous one is kept: %s") \
  TEXT(SourceChanged, "The source file changed while it was copied") \
  TEXT(DestinationWriteProtected, "The destination file is write-protected") \
  TEXT(NameTaken, "A symbolic link or a directory already has this name and is never replaced") \
  TEXT(TargetChanged, "Someone else changed this file while the profile ran; it was not replaced") \
  TEXT(TargetMade, "Someone else made an entry of this name while the profile ran; it was kept") \
  TEXT(LeftoverFileRemoved, "Removed a temporary file that an interrupted run of this profile left") \
  TEXT(LeftoverFolderRemoved, "Removed a directory that an interrupted run of this profile left unfinished, with the copies in it") \
  TEXT(LeftoverKeptUnrecognised, "Not removed, though an interrupted run of this profile left it: the drive it lies on is known by another device number now, and its file system cannot be recognised as the one that run used") \
  TEXT(SourceNotRegular, "The source is no longer a regular file: a socket, pipe or device file is in its place") \
  TEXT(NoTrashForMove, "No trash can be used on the drive of %s (a tmpfs or a system drive): a move sends the files it takes away or replaces there to the trash and never deletes them, so they stay where they are") \
  TEXT(NoTrashForDelete, "No trash can be used on the drive of %s (a tmpfs or a system drive): the files this run deletes there go to the trash only and are never deleted for good, so they stay where they are; turn off \"Move deleted files to the trash\" in the options to delete them") \
  TEXT(TrashUnusable, "The trash %s at the top of this drive cannot be used: it is no folder of this user's (it belongs to another user, or is a file). The files this run deletes or replaces on this drive go to the trash only and are never deleted for good, so they stay where they are: move that entry away if nobody needs it (a trash is then made in its place), or turn off \"Move deleted files to the trash\" in the options to delete them") \
  TEXT(SnapshotUsed, "Copying from a snapshot of the source directory") \
  TEXT(SnapshotNotUsed, "No snapshot of the source directory could be made; copying from the live files") \
  TEXT(SnapshotNotUsedInMode, "A snapshot of the source directory is not used in this copy mode; copying from the live files") \
  TEXT(SourceFolderEmpty, "Profile \"%s\" has not been executed because its source directory is empty: nothing was copied or deleted.") \
  TEXT(RunThreadRefused, "The profile could not be run: the system did not allow another thread (is the number of processes limited?)") \
  TEXT(AfterProgramsThreadRefused, "The programs to run after the profile were not started: the system did not allow another thread (is the number of processes limited?)") \
  TEXT(CloseWaitsForAfterProgram, "{ProductTitle} closes once the program %s, to run after the profile \"%s\", has started: its delay ends in %s. \"-exit force\", SIGTERM or the end of the session close {ProductTitle} at once, without starting it.") \
  TEXT(AfterProgramNotStarted, "The program %s, to run after the profile, was not started: {ProductTitle} was closed before its delay had passed")
// clang-format on

struct TListingStrings {
  KV_TEXT_RECORD(TListingStrings)
};

inline std::shared_ptr<const TListingStrings> ListingStrings() {
  return TTextRecordHolder<TListingStrings>::Current();
}
