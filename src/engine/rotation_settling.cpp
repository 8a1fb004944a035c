// The settling of the rotations earlier runs left: by the profile's record
// at its next run's start, by the retired oldest's note in any run that
// rotates in the same base.
#include "engine/rotation_settling.h"

#include "engine/copy_paths.h"
#include "engine/copy_routines.h"
#include "engine/retired_folder_note.h"
#include "engine/run_folders.h"
#include "engine/run_log.h"
#include "engine/run_session.h"
#include "language/general_strings.h"
#include "language/listing_strings.h"
#include "language/text_format.h"
#include "platform/last_error.h"
#include "platform/raw_names.h"
#include "platform/remove_tree.h"
#include "shared/long_path.h"
#include "shared/paths_utils.h"
#include "shared/startup_state.h"
#include "store/profile_data.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

using namespace CopyPaths;

namespace {

// Base (raw) named without "." or "..".
bool WithoutDotParts(const QByteArray &Base) {
  for (const QByteArray &part : Base.split('/'))
    if (part == "." || part == "..")
      return false;
  return true;
}

// Whether Base (raw, with a trailing "/") is the profile's version folder or
// a folder below it (its tokens' part), named without "." or "..": only
// there does a run of the profile rotate.
bool InProfileVersionFolder(const QByteArray &Base, const TProfileData &Profile) {
  if (Profile.RizeroDirectory().trimmed().isEmpty())
    return false;
  const QByteArray root = Raw(WithTrailingSlash(Profile.RizeroDirectory()));
  return root.startsWith('/') && Base.startsWith(root) && WithoutDotParts(Base);
}

// Removes the retired oldest once Session's run's files are on disk (a
// crash before that point must not have cost it). True when it is gone, or
// what holds its name is no longer it (nothing of the rotation's is left to
// settle); false when a later run may try again.
bool RemoveRetired(TRunSession &Session, const TRetiredRizeroFolder &Retired) {
  const TRunPlace destination =
      Session.Folders().FolderAt(Raw(Session.Profile().DestinationDirectory()), false);
  if (destination.Ok())
    ::syncfs(destination.Dir());
  ::syncfs(Retired.Base->Fd());
  // It is removed in the base folder the rotation held, and only while the
  // base's path still leads there: a base replaced meanwhile (by a link to
  // a folder holding the same hidden name, say) is named and left alone.
  const QString retiredPath = Retired.BasePath + RawNameToString(Retired.Name);
  const TRunPlace base = Session.Folders().Recheck(Raw(Retired.BasePath), Retired.Base->Identity());
  if (!base.Ok()) {
    if (ReportUnenterable(Session, base))
      return true;
    ErrorLine(Session, GeneralStrings()->DirectoryNotDeleted, retiredPath);
    return false;
  }
  if (platform::RemoveTreeAt(Retired.Base->Fd(), Retired.Name, Retired.Identity))
    return true;
  const int code = platform::LastError();
  if (code == ENOENT)
    return true;
  // A link or another folder in its place: the retired folder was replaced.
  const bool replaced = code == ESTALE || code == ELOOP || code == ENOTDIR;
  if (replaced)
    platform::SetLastError(0);
  ErrorLine(Session,
            replaced ? ListingStrings()->FolderChanged : GeneralStrings()->DirectoryNotDeleted,
            retiredPath);
  return replaced;
}

// The one line of a rotation an earlier run left and this one settled:
// Other names the profile whose run it was when that is not this profile.
void SettledLine(TRunSession &Session, TRotationTakeBack Result,
                 const TRetiredRizeroFolder &Retired, const QString *Other) {
  const auto texts = ListingStrings();
  const auto title = [&](const QString &Own, const QString &OfOther) {
    return Other ? FormatText(OfOther, {HtmlEscape(*Other)}) : Own;
  };
  switch (Result) {
  case TRotationTakeBack::TakenBack:
    InformationLine(Session,
                    title(texts->InterruptedRotationTakenBack, texts->OtherRotationTakenBack),
                    Retired.BasePath);
    break;
  case TRotationTakeBack::Kept:
    InformationLine(Session, title(texts->InterruptedRotationKept, texts->OtherRotationKept),
                    Retired.BasePath + RawNameToString(RizeroName(Retired.Count)));
    break;
  case TRotationTakeBack::Failed:
    break;
  }
}

// The rotation Recorded (of a killed run of Session's profile) is settled
// as that run would have at its end, with one line. InVersionFolder: its
// base lies in the profile's version folder; elsewhere (the version folder
// was another one for that run) only an oldest whose note names this
// profile is settled.
void SettleRecordedRotation(TRunSession &Session, const TRecordedRotation &Recorded,
                            bool InVersionFolder) {
  const TProfileData &profile = Session.Profile();
  const TRunPlace base = Session.Folders().FolderAt(Recorded.Base, false);
  // A base not there now (a drive not connected) keeps the record for a run
  // that finds it; another folder in its place is none of the rotation's.
  if (!base.Ok() && base.Pin.Failure == platform::PinFailure::Missing)
    return;
  if (!base.Ok() && base.Pin.Failure == platform::PinFailure::Error) {
    platform::SetLastError(base.Pin.Error);
    ErrorLine(Session, ListingStrings()->RotationNotSettled,
              RawNameToString(Recorded.Base + Recorded.Name));
    return;
  }
  // Where the drive came back under another device number and its file
  // system cannot be recognised, the folder may be the rotation's: the
  // record is kept, and the user learns what lifts it. (A record forgotten
  // for a folder not found here loses nothing: the hidden oldest carries
  // its note, by which a run settles it wherever the drive comes back.)
  const auto unsure = [&] {
    platform::SetLastError(0);
    ErrorLine(Session, ListingStrings()->RotationUnrecognised,
              RawNameToString(Recorded.Base + Recorded.Name));
  };
  const platform::IdentityMatch baseMatch =
      base.Ok() ? Recorded.BaseIdentity.Judge(platform::LastingIdentityOf(base.Dir()))
                : platform::IdentityMatch::Other;
  if (baseMatch == platform::IdentityMatch::Other) {
    ForgetProfileRotation(profile);
    return;
  }
  // Only the folder the rotation retired is ever settled: gone, or another
  // entry in its place (one made since that took its inode too), it leaves
  // nothing to settle.
  struct stat st {};
  platform::IdentityMatch folderMatch = platform::IdentityMatch::Same;
  if (::fstatat(base.Dir(), Recorded.Name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
    folderMatch =
        S_ISDIR(st.st_mode)
            ? Recorded.Identity.Judge(platform::LastingFolderIdentityAt(base.Dir(), Recorded.Name))
            : platform::IdentityMatch::Other;
  } else if (errno == ENOENT) {
    folderMatch = platform::IdentityMatch::Other;
  } else {
    st = {};
  }
  if (folderMatch == platform::IdentityMatch::Other) {
    // A run killed before its rename leaves its note in the oldest.
    if (baseMatch == platform::IdentityMatch::Same)
      DropStrayNote(base.Dir());
    ForgetProfileRotation(profile);
    return;
  }
  // A folder known by its birth time and generation is the rotation's
  // whatever the base's file system; one that cannot be told from another
  // drive's is left as it is.
  if (folderMatch == platform::IdentityMatch::Unsure) {
    unsure();
    return;
  }
  bool busy = false;
  TRetiredRizeroFolder retired;
  retired.Lock = HoldRetired(OpenFolderAt(base.Dir(), Recorded.Name.constData()), busy);
  if (busy)
    return; // under way in another process: its own end settles it
  if (!InVersionFolder) {
    const std::optional<TRotationNote> note = retired.Lock ? ReadNote(*retired.Lock) : std::nullopt;
    if (!note || note->Profile != profile.GUID || !Recorded.Identity.Matches(note->Folder) ||
        !Recorded.BaseIdentity.Matches(note->Base)) {
      ForgetProfileRotation(profile);
      return;
    }
  }
  retired.Base = base.Folder;
  retired.BasePath = RawNameToString(Recorded.Base);
  retired.Name = Recorded.Name;
  // The folder as it is now: its device may not be the one recorded.
  retired.Identity = st.st_ino != 0 ? platform::FileIdentity{quint64(st.st_dev), quint64(st.st_ino)}
                                    : Recorded.Identity.Id;
  retired.Count = static_cast<quint8>(Recorded.Count);
  // Whether the killed run replaced or deleted anything is told by the
  // version folder it made: versions of what is no longer in place.
  SettledLine(Session, SettleRotation(Session, retired, true), retired, nullptr);
}

// Whether Name is a version folder's name, "N. Rizero" for N of 1 to 255.
bool IsRizeroFolderName(const QByteArray &Name) {
  for (int n = 1; n <= 255; ++n)
    if (Name == RizeroName(n))
      return true;
  return false;
}

// The version folder a killed run of Session's profile took without a
// rotation (Recorded) holds copies of what is still in place where that run
// was killed before it replaced what it kept versions of: they go, and the
// folder with them where that empties it (with one line), as the run would
// have done at its end. Only that very folder of the profile's version
// folder is pruned; a base not there now (a drive not connected) keeps the
// record for a run that finds it.
void SettleRecordedVersionFolder(TRunSession &Session, const TRecordedVersionFolder &Recorded) {
  const TProfileData &profile = Session.Profile();
  const TRunPlace base = Session.Folders().FolderAt(Recorded.Base, false);
  if (!base.Ok() && base.Pin.Failure == platform::PinFailure::Missing)
    return;
  if (base.Ok() && InProfileVersionFolder(Recorded.Base, profile) &&
      IsRizeroFolderName(Recorded.Name) &&
      Recorded.BaseIdentity.Matches(platform::LastingIdentityOf(base.Dir())) &&
      Recorded.Identity.Matches(platform::LastingFolderIdentityAt(base.Dir(), Recorded.Name)) &&
      PruneVersionFolder(base.Dir(), Recorded.Name, QByteArray(), Session.Folders()) ==
          TVersionCopy::Redundant)
    InformationLine(Session, ListingStrings()->InterruptedRotationTakenBack,
                    RawNameToString(Recorded.Base));
  ForgetProfileVersionFolder(profile);
}

} // namespace

TRotationTakeBack SettleRotation(TRunSession &Session, const TRetiredRizeroFolder &Retired,
                                 bool Own, TVersionsDropped *Dropped,
                                 const TKeptItself *KeptItself) {
  switch (TakeBackRizeroRotation(Retired, Session.Folders(), Dropped, KeptItself)) {
  case TRotationTakeBack::TakenBack:
    if (Own)
      ForgetProfileRotation(Session.Profile());
    return TRotationTakeBack::TakenBack;
  case TRotationTakeBack::Failed:
    // Stopped where it failed: every version is kept, the oldest under its
    // hidden name, and the user learns where.
    platform::SetLastError(errno);
    ErrorLine(Session, ListingStrings()->RotationNotSettled,
              Retired.BasePath + RawNameToString(Retired.Name));
    return TRotationTakeBack::Failed;
  case TRotationTakeBack::Kept:
    break;
  }
  if (!RemoveRetired(Session, Retired))
    return TRotationTakeBack::Failed;
  if (Own)
    ForgetProfileRotation(Session.Profile());
  return TRotationTakeBack::Kept;
}

std::vector<std::pair<QByteArray, QString>> SettleOtherRotations(TRunSession &Session,
                                                                 const QString &Base) {
  std::vector<std::pair<QByteArray, QString>> unsettled;
  const TRunPlace folder = Session.Folders().FolderAt(Raw(Base), false);
  if (!folder.Ok())
    return unsettled;
  const TProfileData &profile = Session.Profile();
  const auto texts = ListingStrings();
  const std::optional<TRecordedRotation> mine = RecordedProfileRotation(profile);
  for (const TRetiredFolderFound &found : RetiredFoldersIn(folder.Dir())) {
    const QByteArray &name = found.Name;
    const TRotationNote &note = found.Note;
    // The profile's own record settles its own rotation (or keeps it).
    if (mine && mine->Name == name)
      continue;
    const QString who = HtmlEscape(note.ProfileName);
    if (!found.Sure) {
      unsettled.emplace_back(name, FormatText(texts->OtherRotationUnrecognised, {who}));
      continue;
    }
    bool busy = false;
    TRetiredRizeroFolder retired;
    retired.Lock = HoldRetired(OpenFolderAt(folder.Dir(), name.constData()), busy);
    if (busy) {
      unsettled.emplace_back(name, FormatText(texts->RotationUnderWay, {who}));
      continue;
    }
    if (!retired.Lock)
      continue; // gone meanwhile
    // Its copies are judged by the entries in place of that run's roots:
    // where those are not the folders it copied between (a drive not
    // connected), nothing can be judged, and nothing is given up.
    if (!note.DestinationFolder.Matches(RootIdentity(Session, note.Destination)) ||
        !note.SourceFolder.Matches(RootIdentity(Session, note.Source))) {
      unsettled.emplace_back(name, FormatText(texts->RotationRootsUnreachable, {who}));
      continue;
    }
    retired.Base = folder.Folder;
    retired.BasePath = Base;
    retired.Name = name;
    retired.Identity = found.Identity;
    retired.Count = static_cast<quint8>(note.Count);
    const TRotationTakeBack result = SettleRotation(Session, retired, false);
    if (result == TRotationTakeBack::Failed) {
      unsettled.emplace_back(name, texts->RotationOverUnsettled);
      continue;
    }
    SettledLine(Session, result, retired,
                note.Profile == profile.GUID ? nullptr : &note.ProfileName);
  }
  return unsettled;
}

platform::LastingIdentity RootIdentity(const TRunSession &Session, const QByteArray &Root) {
  const TRunPlace place = Session.Folders().FolderAt(Root, false);
  if (!place.Ok())
    return {};
  platform::LastingIdentity identity = platform::LastingIdentityOf(place.Dir());
  identity.HasBirth = false;
  identity.BirthSeconds = 0;
  identity.BirthNanoseconds = 0;
  identity.HasGeneration = false;
  identity.Generation = 0;
  return identity;
}

QByteArray RootOf(const QString &Path) {
  return Raw(WithoutTrailingSlash(RemoveLongPathPrefix(Path)));
}

void BeginRunVersions(TRunSession &Session, bool PreviewOnly) {
  if (PreviewOnly || StartUpState().ReadOnlyMode)
    return;
  const TProfileData &profile = Session.Profile();
  std::optional<TRecordedRotation> recorded = RecordedProfileRotation(profile);
  // A record that names nothing whole, or anything but a hidden oldest
  // named without "." or "..", was not written by a run of this profile as
  // it is: nothing is done by it.
  if (!recorded || !IsRetiredRizeroName(recorded->Name) || !WithoutDotParts(recorded->Base)) {
    ForgetProfileRotation(profile);
    recorded.reset();
  }
  std::optional<TRecordedVersionFolder> folder = RecordedProfileVersionFolder(profile);
  if (!folder || !WithoutDotParts(folder->Base)) {
    ForgetProfileVersionFolder(profile);
    folder.reset();
  }
  if (!recorded && !folder)
    return;
  TCopyProcessUtilsCore::ResetPreparedFolders(Session, profile.DestinationDirectory(),
                                              profile.SourceDirectory(), profile.RizeroDirectory());
  if (recorded)
    SettleRecordedRotation(Session, *recorded, InProfileVersionFolder(recorded->Base, profile));
  if (folder)
    SettleRecordedVersionFolder(Session, *folder);
  Session.Folders().Clear();
}
