// Folder size on the platform walker: sizes are summed while walking (no
// list of entries), symlinks are counted as files and never followed, and
// a folder already on the path is not entered twice.
#include "app/folder_size.h"

#include "language/general_strings.h"
#include "language/text_format.h"
#include "platform/dir_walker.h"
#include "platform/raw_names.h"
#include "shared/clock.h"
#include "shared/date_format.h"
#include "shared/main_flags.h"
#include "shared/strings_utils.h"
#include "store/profile_data.h"

// Counts a folder tree on a worker and hands the totals back to the profile and the panel row.
// Start clears the shared flag FolderSizeAllowed and launches Execute, whose counts go to Deliver;
// Stop sets the atomic the walk polls and waits. Either Deliver or Stop ends the measuring,
// whichever first takes FDone, and that one sets the flag again and emits Finished.
std::atomic<bool> FolderSizeAllowed{true};

// The path is copied here, so Execute reads no profile on the worker. A null profile gives an
// empty path, which is not walked.
TFolderSize::TFolderSize(TProfileData *Profile, const QString &DefaultText, QObject *Parent)
    : QObject(Parent), FProfileData(Profile), FsDefaultText(DefaultText),
      FSource(Profile ? Profile->SourceDirectory() : QString()) {}

TFolderSize::~TFolderSize() {
  Stop();
}

QString TFolderSize::ResultText(qint64 Bytes, qint64 Files, qint64 Folders) {
  const auto texts = GeneralStrings();
  return FormatByteSize(Bytes, 2, true) + QStringLiteral(" (") +
         FormatText(texts->FilesAndFoldersEx,
                    {FormatFloatN(double(Files), 0), FormatFloatN(double(Folders), 0)}) +
         QStringLiteral(")");
}

void TFolderSize::Start() {
  if (FTask.Started())
    return;
  FolderSizeAllowed = false;
  emit SetNodeText(GeneralStrings()->IsCalculating);
  FTask = RunOnWorker(
      this, [this] { return Execute(); },
      [this](const TCount &Count) {
        Deliver(Count.Bytes, Count.Files, Count.Folders, Count.Stopped);
      });
  // Without a thread nothing is counted: answered as a stopped count.
  if (FTask.Refused())
    Deliver(0, 0, 0, true);
}

void TFolderSize::Stop() {
  if (!FTask.Started())
    return;
  FStopGetFolderSize = true;
  FTask.WaitForFinished();
  // The exchange tells whether Deliver has already answered; if so, neither the text nor Finished
  // is sent a second time.
  if (!FStopped && !FDone.exchange(true)) {
    FStopped = true;
    if (!ProgramExiting)
      emit SetNodeText(FsDefaultText);
    FolderSizeAllowed = true;
    emit Finished(false);
  }
  FStopped = true;
}

TFolderSize::TCount TFolderSize::Execute() {
  class Visitor : public platform::DirVisitor {
  public:
    explicit Visitor(std::atomic<bool> &Stop) : FStop(Stop) {}
    platform::WalkAction OnEntry(const QByteArray &, const platform::DirEntry &Entry) override {
      if (FStop)
        return platform::WalkAction::Stop;
      if (Entry.Kind == platform::EntryKind::Directory) {
        ++Folders;
      } else {
        ++Files;
        // Sizes are added only for regular files whose stat is valid; a symlink raises Files by
        // one and Bytes by nothing.
        if (Entry.StatValid && Entry.Kind == platform::EntryKind::File)
          Bytes += Entry.Size;
      }
      return platform::WalkAction::Continue;
    }
    std::atomic<bool> &FStop;
    qint64 Bytes = 0, Files = 0, Folders = 0;
  };
  Visitor visitor(FStopGetFolderSize);
  const QString source = FSource;
  // An empty path or a bare root is not walked and yields zero counts.
  if (!source.isEmpty() && source != QLatin1String("/") && source != QLatin1String("\\"))
    platform::WalkDirectory(StringToRawName(source), visitor);
  return {visitor.Bytes, visitor.Files, visitor.Folders, FStopGetFolderSize || ProgramExiting};
}

void TFolderSize::Deliver(qint64 Bytes, qint64 Files, qint64 Folders, bool Stopped) {
  // A result that arrives after Stop has already answered is dropped.
  if (FStopped || FDone.exchange(true))
    return;
  bool stored = false;
  if (Stopped) {
    if (!ProgramExiting)
      emit SetNodeText(FsDefaultText);
  } else {
    emit SetNodeText(ResultText(Bytes, Files, Folders));
    // An empty tree is shown but not cached; one holding a single folder gives 0 + 1 and is cached
    // with size 0.
    if (Files + Folders > 0 && FProfileData) {
      FProfileData->SourceDirLastCalculated = Clock::Now();
      FProfileData->SourceDirSize = Bytes;
      stored = true;
    }
  }
  FolderSizeAllowed = true;
  emit Finished(stored);
}
