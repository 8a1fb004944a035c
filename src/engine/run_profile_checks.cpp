// The checks of a run's paths before it holds them: the names the drives
// must bear, and whether the roots exist on a drive that is ready.
#include "engine/run_profile.h"

#include "engine/run_log.h"
#include "engine/run_session.h"
#include "language/listing_strings.h"
#include "language/text_format.h"
#include "platform/raw_names.h"
// by path: the drives of the roots before the run holds them
#include "shared/by_path.h"
#include "shared/copy_mode_facts.h"
#include "shared/volume_utils.h"
#include "store/profile_data.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

#include <sys/stat.h>

void TProfileRun::CheckPathObligations() {
  TProfileData &p = FProfile;
  auto check = [&](bool Obligation, const QString &Name, int Case, const QString &Path,
                   TProcessPreparingError Error) {
    if (!Obligation || Name.isEmpty() || HasError())
      return;
    if (!TVolumeUtils::DriveNameMatches(Case, Name, Path)) {
      FSession->Prepare.sDirObligationNameFound = TVolumeUtils::GetPathDriveName(Case, Path);
      FSession->Prepare.sDirObligationNameNeeded = Name;
      FSession->SetError(Error);
    }
  };
  check(p.SourceDirObligation, p.SourceDirObligationName(), p.SourceDirObligationCase(),
        p.SourceDirectory(), ppeSourceDirNameDoesNotMatch);
  check(p.DestinationDirObligation, p.DestinationDirObligationName(),
        p.DestinationDirObligationCase(), p.DestinationDirectory(),
        ppeDestinationDirNameDoesNotMatch);
  if (!FPreviewOnly && !HasError()) {
    p.RizeroDirectoryEnabled = !p.RizeroDirectory().isEmpty() && p.RizeroCount() > 0;
    // A backup folder on the wrong volume only switches versions off, but
    // never silently: what the run overwrites or deletes is then gone for
    // good, and the user asked for its versions.
    if (p.RizeroDirectoryEnabled && p.RizeroDirObligation && !p.RizeroDirObligationName().isEmpty())
      p.RizeroDirectoryEnabled = TVolumeUtils::DriveNameMatches(
          p.RizeroDirObligationCase(), p.RizeroDirObligationName(), p.RizeroDirectory());
    if (!p.RizeroDirectoryEnabled && p.RizeroDirObligation &&
        !p.RizeroDirObligationName().isEmpty() && !p.RizeroDirectory().isEmpty() &&
        p.RizeroCount() > 0 && !std::exchange(FVersionsOffNoted, true))
      TLogFunctions::AddProfileLogLine(
          TLogFunctions::AdviceTag() + QLatin1Char(' ') +
              TLogFunctions::ItemText(
                  FormatText(ListingStrings()->VersionsOffDriveName,
                             {HtmlEscape(p.RizeroDirObligationName()),
                              HtmlEscape(TVolumeUtils::GetPathDriveName(p.RizeroDirObligationCase(),
                                                                        p.RizeroDirectory()))}),
                  p.RizeroDirectory()),
          lkAdvice, *FSession, -1, false, false);
    // The list's profile shows whether its last run kept versions.
    FLive.RizeroDirectoryEnabled = p.RizeroDirectoryEnabled;
  }
}

void TProfileRun::CheckSourceAndDrives() {
  if (HasError())
    return;
  const QString source = FProfile.SourceDirectory();
  const QString dest = FProfile.DestinationDirectory();
  // A synchronised source may be missing: the copy back fills it. The
  // roots are looked at by their bytes: a name that is not UTF-8 is found.
  // by path: the roots the user named, before the run holds them
  if (!CopyModeFacts(FProfile.CopyMode).CopiesBack && !TDirectoriesUtils::IsDirectory(source))
    FSession->SetError(ppeSourceDirDoesNotExist);
  auto isRoot = [](const QString &Path) {
    return Path.isEmpty() || QDir::cleanPath(Path) == QLatin1String("/");
  };
  // A folder that does not exist yet lies on the drive of its nearest
  // existing parent.
  auto driveReady = [](QString Path) {
    struct stat st {};
    // by path: the roots the user named, before the run holds them
    while (!Path.isEmpty() && ::stat(StringToRawName(Path).constData(), &st) != 0) {
      const QString parent = QFileInfo(Path).path();
      if (parent == Path)
        break;
      Path = parent;
    }
    // by path: the roots the user named, before the run holds them
    return TDirectoriesUtils::IsDriveReady(Path);
  };
  if (isRoot(source) || isRoot(dest) || !driveReady(source) || !driveReady(dest))
    FSession->SetError(ppeCanNotWriteToSourceOrDest);
}
