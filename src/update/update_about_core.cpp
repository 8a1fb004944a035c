// The about window's states follow the run's calls; every state ends in a
// display with a way out (a button or the retry link), also when the
// service closes during the run.
#include "update/update_about_core.h"

#include "language/general_strings.h"
#include "language/message_dialogs.h"
#include "language/text_format.h"
#include "language/updater_strings.h"
#include "shared/clock.h"
#include "shared/date_format.h"
#include "shared/diff_variables.h"
#include "shared/directories_utils.h"
#include "shared/paths_utils.h"
#include "shared/process_utils.h"
#include "shared/startup_state.h"
#include "shared/strings_utils.h"
#include "store/option_records.h"
#include "store/temp_work_folder.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The interval, in milliseconds, at which the main thread looks whether an ended run's thread can
// be freed.
constexpr int kFreeRunPollMs = 100;

QString SizeText(qint64 Bytes) {
  return FormatByteSize(Bytes, 2, true);
}

// False for an empty path too, so SetFinish removes nothing and goes on to its ordinary display
// when no staging folder has been set.
bool StagingFolderEmpty(const QString &Folder) {
  return !Folder.isEmpty() && IsDirectoryEmpty(Folder);
}

} // namespace

// The timer does not run yet: RunFinished starts it. A run cannot free its own thread object while
// it is still inside it, so each tick looks whether the thread has finished, and only then is it
// freed and RunFreed emitted. Until that moment Button2Click refuses to start another run.
TUpdateAboutCore::TUpdateAboutCore(QObject *Parent) : QObject(Parent) {
  FFreeTimer.setInterval(kFreeRunPollMs);
  connect(&FFreeTimer, &QTimer::timeout, this, [this] {
    TUpdateVars &vars = UpdateVars();
    if (vars.updateThread() == nullptr || vars.updateThread()->Finished()) {
      FFreeTimer.stop();
      vars.FreeUpdateThread();
      emit RunFreed();
    }
  });
  FDisplay.Button2 = UpdaterStrings()->CheckForUpdates;
}

TUpdateAboutCore::~TUpdateAboutCore() = default;

void TUpdateAboutCore::Emit() {
  emit Changed();
}

// Whole numbers of a TDateTime are days, so equal DateOf values mean the same calendar day. At
// 00:10, a check made at 23:50 is thus "Yesterday", although only twenty minutes have passed.
QString TUpdateAboutCore::LastDateText(TDateTime Value) {
  const TDateTime now = Clock::Now();
  // Zero stands for a date that was never set. A date after now, for example after the clock was
  // put back, is not shown either.
  if (Value <= 0 || Value > now)
    return QStringLiteral("-");
  const auto texts = GeneralStrings();
  const TFormatSettings &settings = FormatSettings();
  const QString time = FormatDateTime(settings.LongTimeFormat, Value);
  const TDateTime day = DateTimeValue::DateOf(Value);
  const TDateTime today = DateTimeValue::DateOf(now);
  QString when;
  if (day == today)
    when = texts->Today;
  else if (day == today - 1)
    when = texts->Yesterday;
  else
    when = FormatDateTime(settings.ShortDateFormat, Value);
  return when + QLatin1Char(' ') + texts->At + QLatin1Char(' ') + time;
}

// The local state goes before the importance: a security update ("s") of a file that is missing
// reads as missing. The importance shows only when the state is neither "modified" nor "missing",
// which is the case when GetUpdateFileList leaves it empty for an older release.
QString TUpdateAboutCore::DetailsTypeText(const TUpdateFileEntry &Entry) {
  const auto texts = UpdaterStrings();
  QString kind;
  if (Entry.Kind == QLatin1String("0"))
    kind = texts->ProgramUpdate;
  else if (Entry.Kind == QLatin1String("1"))
    kind = texts->AdditionalUpdate;
  else
    return QStringLiteral("-");
  QString state;
  if (Entry.LocalState == QLatin1String("modified"))
    state = texts->FileModified;
  else if (Entry.LocalState == QLatin1String("missing"))
    state = texts->FileMissing;
  else if (Entry.Importance == QLatin1String("s"))
    state = texts->SecurityUpdate;
  else if (Entry.Importance == QLatin1String("r"))
    state = texts->RecommendedUpdate;
  else if (Entry.Importance == QLatin1String("i"))
    state = texts->ImportantUpdate;
  else if (Entry.Importance == QLatin1String("o"))
    state = texts->OptionalUpdate;
  else
    state = GeneralStrings()->Unknown.toLower();
  return kind + QStringLiteral(" (") + state + QLatin1Char(')');
}

// The leading :: picks the free function of the same name; without it this method would call
// itself.
QString TUpdateAboutCore::UpdateRefusalText(const QString &Refusal, const QString &Cause) {
  return ::UpdateRefusalText(Refusal, Cause);
}

QString TUpdateAboutCore::CheckAnswerText(TUpdateCheckResponse Response, bool ListRefused) {
  const auto texts = UpdaterStrings();
  const QString fullStop = QStringLiteral(".");
  // A refused list has to be tested first: GetUpdateFileList reports it as updServerNotAvailable
  // as well, which would otherwise read as being offline.
  if (ListRefused)
    return texts->UpdateDiscarded + fullStop;
  switch (Response) {
  case updUpdateAvailable:
    return QString();
  case updIsUpToDate:
    return QString(DiffVariables::ProductTitle) + QLatin1Char(' ') + texts->IsCurrent + fullStop;
  case updUpdatesClosed:
    return texts->UpdatesCurrentlyDisabled + fullStop;
  default:
    return texts->Offline + fullStop;
  }
}

void TUpdateAboutCore::Retranslate() {
  FDisplay.Button2 =
      FButtonInstalls ? UpdaterStrings()->InstallUpdates : UpdaterStrings()->CheckForUpdates;
  GetArchitecture();
  ShowLastCheckAndInstallation();
}

void TUpdateAboutCore::GetArchitecture() {
  const auto texts = GeneralStrings();
  // The index comes from the options and is bounded to the two entries used here, so a stored 7
  // reads entry 1 and a stored -1 reads entry 0.
  const int architecture = qBound(0, UpdateOptions.FAppArchitectureIndex, 1);
  const int channel = UpdateOptions.FAppUpdateChannel == ucPreview ? 1 : 0;
  FDisplay.Label20 = texts->ArchitectureList[architecture] + QStringLiteral(", ") +
                     texts->UpdateChannelList[channel];
  Emit();
}

void TUpdateAboutCore::ShowUpdateInfoLabels(bool Visible) {
  FDisplay.InfoLabelsVisible = Visible;
  Emit();
}

void TUpdateAboutCore::ShowLastCheckAndInstallation() {
  FDisplay.Label6 = LastDateText(UpdateOptions.FUpdateLastCheck);
  FDisplay.Label18 = LastDateText(UpdateOptions.FUpdateLastInstallation);
  Emit();
}

// Works in two steps. A staged update on disk, recognised by its list file, first switches the
// window to installing; after that the idle display is restored, but only if there is nothing to
// install and no run is under way. Called during a run, it therefore refreshes little more than
// the architecture label and leaves the run's status alone.
void TUpdateAboutCore::FormShowCode(bool CheckUpdateFilesExist) {
  TUpdateVars &vars = UpdateVars();
  const QString staging = WithTrailingSlash(UpdateOptions.FUpdateFilePath);
  if (CheckUpdateFilesExist && !staging.isEmpty() &&
      QFileInfo(staging + DiffVariables::FilesToUpdateFileName).isFile()) {
    FButtonInstalls = true;
    FDisplay.Button2 = UpdaterStrings()->InstallUpdates;
    // Has to be set before the test further down, which would otherwise reset the button and clear
    // the download path again.
    vars.bInstallUpdates = true;
    FDisplay.KvLabel3Visible = true;
    vars.SetUpdateDownloadPath(staging);
  }
  GetArchitecture();
  if (!vars.bInstallUpdates && !vars.bUpdating) {
    ShowLastCheckAndInstallation();
    vars.bInstallUpdates = false;
    FDisplay.Label4.clear();
    FDisplay.Label4Visible = true;
    FButtonInstalls = false;
    FDisplay.Button2 = UpdaterStrings()->CheckForUpdates;
    FDisplay.Button2Visible = true;
    FDisplay.KvLabel4Visible = false;
    FDisplay.KvLabel3Visible = false;
    FDisplay.InfoLabelsVisible = true;
    vars.SetUpdateDownloadPath(QString());
  }
  Emit();
}

// One button serves two purposes, and bInstallUpdates decides which. A check starts only if no
// thread object is left from the previous run and neither the updater nor the command client is
// running in the program folder.
void TUpdateAboutCore::Button2Click(bool WindowVisible) {
  TUpdateVars &vars = UpdateVars();
  if (vars.bInstallUpdates) {
    InstallUpdates();
    return;
  }
  if (vars.updateThread() != nullptr)
    return;
  // A window that is not on screen has not prepared its display, so this is done before the run
  // begins to change it.
  if (!WindowVisible)
    FormShowCode(true);
  const QString folder = StartUpState().ProgramFolder;
  QString refusal;
  if (IsProgramRunningIn(folder, DiffVariables::UpdaterProgramFileName))
    refusal = MessageDialogs()->StopUpdater;
  if (IsProgramRunningIn(folder, DiffVariables::CommandClientProgramFileName))
    refusal += QStringLiteral("\r\n\r\n") + MessageDialogs()->StopCMDClient;
  // Removes the blank lines in front when only the command client is running; when both programs
  // run, the blank lines between the two texts stay.
  refusal = refusal.trimmed();
  if (!refusal.isEmpty()) {
    if (Hooks.ShowMessage)
      Hooks.ShowMessage(refusal, TUpdateDialogueKind::Information);
    return;
  }
  // The settings are read from the options here, on the main thread, and handed to the run.
  vars.StartUpdateThread(*this, TUpdateRunSettings::FromOptions());
}

// Forgets the stored path before the folder is removed, so that FormShowCode at the end finds no
// staged update and restores the idle display.
void TUpdateAboutCore::DiscardClick() {
  TUpdateVars &vars = UpdateVars();
  if (!vars.bInstallUpdates)
    return;
  DeleteUpdateFilesPath();
  UpdateOptions.FUpdateFilePath.clear();
  if (Hooks.HideNotice)
    Hooks.HideNotice();
  const QString staging = vars.UpdateDownloadPath();
  if (!staging.isEmpty())
    RemoveTempWorkDirectory(staging);
  // With the count at zero ShowInstallState takes its branch without a staged update even if some
  // files could not be removed. That clears bInstallUpdates and bUpdating, which FormShowCode
  // needs to have cleared for its reset.
  vars.iUpdateCnt = 0;
  ShowInstallState(false);
  FormShowCode(true);
}

// Requests that arrive while the program is closing are dropped, so no run starts during the
// shutdown.
void TUpdateAboutCore::CheckerRequest(int Tag, bool WindowVisible) {
  if (Hooks.ProgramExiting && Hooks.ProgramExiting())
    return;
  switch (Tag) {
  case 0:
    Button2Click(WindowVisible);
    break;
  case 1:
    if (!(Hooks.SilentMode && Hooks.SilentMode()) && Hooks.ShowNotice)
      Hooks.ShowNotice(0);
    break;
  default:
    // Done here instead of in Button2Click, because a staged update found now sets bInstallUpdates
    // and the click then installs it instead of checking again. Passing true keeps the click from
    // preparing the display a second time.
    if (!WindowVisible)
      FormShowCode(true);
    Button2Click(true);
    break;
  }
}

// Starts the selection afresh. AddDetailsRow only appends, so rows of an earlier run would stay in
// the list if this did not come before the new ones.
void TUpdateAboutCore::ShowLookingForUpdates() {
  FDetails = TUpdateDetailsModel();
  FDisplay.Label4 = UpdaterStrings()->LookingForUpdates;
  FDisplay.Label4Visible = true;
  FDisplay.KvLabel4Visible = false;
  FDisplay.Button2Visible = false;
  FDisplay.InfoLabelsVisible = false;
  Emit();
}

// Does nothing once bUpdating is cleared, so a second finish cannot overwrite the display of the
// first. An empty staging folder means that nothing was downloaded; it is removed and the program
// is shown as current.
void TUpdateAboutCore::SetFinish(bool UpdateInfoLabelsVisible, TUpdateCheckResponse Response) {
  TUpdateVars &vars = UpdateVars();
  if (!vars.bUpdating)
    return;
  const QString staging = vars.UpdateDownloadPath();
  if (StagingFolderEmpty(staging)) {
    QDir().rmdir(staging);
    ShowUpdateInfoLabels(UpdateInfoLabelsVisible);
    vars.bInstallUpdates = false;
    // bUpdating is still set here, so this call skips the idle reset; ShowIsCurrent clears the
    // flag afterwards.
    FormShowCode(false);
    ShowIsCurrent();
    FDisplay.Button2Visible = false;
    Emit();
    return;
  }
  // The status line with its retry link and the button exclude each other. For
  // updServerNotAvailable the link and "Offline" show and the button hides; for updNone the button
  // shows and the status line hides.
  FDisplay.KvLabel4Visible = Response == updServerNotAvailable || Response == updUpdatesClosed;
  if (FDisplay.KvLabel4Visible) {
    FDisplay.Label4 = Response == updServerNotAvailable
                          ? UpdaterStrings()->Offline
                          : UpdaterStrings()->UpdatesCurrentlyDisabled;
    vars.bUpdating = false;
  }
  // A service under maintenance was reached: what the rows say still holds.
  FDisplay.InfoLabelsVisible = UpdateInfoLabelsVisible || Response == updUpdatesClosed;
  FDisplay.Button2Visible = !FDisplay.KvLabel4Visible;
  FDisplay.Label4Visible = !FDisplay.Button2Visible;
  Emit();
}

void TUpdateAboutCore::ShowIsCurrent() {
  FDisplay.Label4 =
      QString(DiffVariables::ProductTitle) + QLatin1Char(' ') + UpdaterStrings()->IsCurrent;
  FDisplay.Label4Visible = true;
  UpdateVars().bUpdating = false;
  Emit();
}

void TUpdateAboutCore::AddDetailsRow(const TUpdateFileEntry &Entry, qint64 LocalSize) {
  TUpdateDetailsRow row;
  row.Caption = Entry.LocalName;
  // A kind that is not a number becomes 0, so such a row lands in group 0 while its type column
  // shows "-".
  row.Group = Entry.Kind.toInt();
  row.Type = DetailsTypeText(Entry);
  row.UpdateSize = SizeText(Entry.Size);
  row.LocalSize = SizeText(LocalSize);
  FDetails.Rows.append(row);
}

// Ticks and enables a choice only if it has something to download. With sizes 5000 and 0 the
// program updates are ticked and the additional ones are disabled. A silent run has no window to
// change the ticks, so ConfirmUpdates takes them as they are set here.
void TUpdateAboutCore::PrepareDetails(qint64 ProgramUpdateSize, qint64 AdditionalUpdateSize) {
  FDetails.ProgramUpdates = FDetails.ProgramUpdatesEnabled = ProgramUpdateSize > 0;
  FDetails.AdditionalUpdates = FDetails.AdditionalUpdatesEnabled = AdditionalUpdateSize > 0;
  FDetails.ProgramUpdateSize = SizeText(ProgramUpdateSize);
  FDetails.AdditionalUpdateSize = SizeText(AdditionalUpdateSize);
}

// Waits for the user's answer where one is needed. Without a hook to ask, the answer is no; a
// silent offer needs a question only when the release is older than the program.
TUpdateConfirmation TUpdateAboutCore::ConfirmUpdates(const TUpdateOffer &Offer) {
  TUpdateConfirmation answer;
  bool accepted = false;
  if (!Offer.Silent) {
    const auto general = GeneralStrings();
    QString release = QStringLiteral("<b>") + Offer.ReleaseVersion + QStringLiteral("</b>");
    if (Offer.ReleaseOlder)
      release = QStringLiteral("<fc:clRed>") + release + QStringLiteral("</fc>");
    FDetails.KvHTMLLabel1 = general->CurrentVersion + QLatin1Char(' ') + release;
    FDetails.KvHTMLLabel2 = general->YourVersion + QStringLiteral(" <b>") + Offer.ProgramVersion +
                            QStringLiteral("</b>");
    FDetails.ReleaseOlder = Offer.ReleaseOlder;
    FDetails.SwitchToSilent = false;
    FDetails.DownloadAllowed = Offer.DownloadAllowed;
    FDetails.Label4 = Offer.DownloadAllowed  ? QString()
                      : Offer.PackageManaged ? UpdaterStrings()->UpdatedByPackageManager
                                             : UpdaterStrings()->ProgramFolderNotWritable;
    // The window writes the choices into FDetails itself, which is why they are read from there
    // afterwards. OK alone is not enough when the program folder cannot be written.
    accepted = Hooks.ShowDetails && Hooks.ShowDetails(FDetails) && Offer.DownloadAllowed;
    answer.SwitchToSilent = FDetails.SwitchToSilent;
  } else {
    accepted = !Offer.ReleaseOlder ||
               (Hooks.AskYesNo && Hooks.AskYesNo(MessageDialogs()->ClientNewerThanUpdate));
  }
  answer.ProgramUpdates = accepted && FDetails.ProgramUpdates;
  answer.AdditionalUpdates = accepted && FDetails.AdditionalUpdates;
  // OK with both boxes unticked confirms nothing.
  answer.Confirmed = answer.ProgramUpdates || answer.AdditionalUpdates;
  return answer;
}

void TUpdateAboutCore::ShowDownloading() {
  FDisplay.Label4 = UpdaterStrings()->DownloadingUpdates;
  FDisplay.Label4Visible = true;
  Emit();
}

void TUpdateAboutCore::ClearStatus() {
  FDisplay.Label4.clear();
  Emit();
}

// Decides from the disk and the count together whether an update waits to be installed: the folder
// must exist, hold something, and iUpdateCnt must be above zero. Otherwise the display says that
// the updates are installed. ShowFinish is false where no run is ending, as in DiscardClick.
void TUpdateAboutCore::ShowInstallState(bool ShowFinish) {
  TUpdateVars &vars = UpdateVars();
  const QString staging = vars.UpdateDownloadPath();
  const bool staged = !staging.isEmpty() && QFileInfo(staging).isDir() &&
                      !IsDirectoryEmpty(staging) && vars.iUpdateCnt > 0;
  if (staged) {
    FButtonInstalls = true;
    FDisplay.Button2 = UpdaterStrings()->InstallUpdates;
    if (!(Hooks.SilentMode && Hooks.SilentMode()) && Hooks.ShowNotice)
      Hooks.ShowNotice(1);
    vars.bInstallUpdates = true;
    FDisplay.KvLabel3Visible = true;
    Emit();
    if (ShowFinish)
      SetFinish(true, updNone);
    return;
  }
  vars.bInstallUpdates = false;
  FDisplay.KvLabel3Visible = false;
  FDisplay.Label4 = UpdaterStrings()->UpdatesInstalled;
  Emit();
  if (ShowFinish)
    SetFinish(true, updNone);
  // Cleared only after SetFinish, which returns at once when the flag is already false.
  vars.bUpdating = false;
}

void TUpdateAboutCore::ShowMessage(TUpdateMessage Message) {
  if (!Hooks.ShowMessage)
    return;
  switch (Message) {
  case TUpdateMessage::ReinstallNeeded:
    Hooks.ShowMessage(MessageDialogs()->ReinstallNeeded, TUpdateDialogueKind::Confirmation);
    break;
  case TUpdateMessage::UpdaterNotFound:
    Hooks.ShowMessage(MessageDialogs()->UpdaterNotFound, TUpdateDialogueKind::Error);
    break;
  case TUpdateMessage::UpdatedByPackageManager:
    Hooks.ShowMessage(UpdaterStrings()->UpdatedByPackageManager, TUpdateDialogueKind::Information);
    break;
  case TUpdateMessage::ProgramFolderNotWritable:
    Hooks.ShowMessage(UpdaterStrings()->ProgramFolderNotWritable, TUpdateDialogueKind::Information);
    break;
  }
}

void TUpdateAboutCore::ShowUpdateDiscarded() {
  // The idle display, with the check button for another try, says why.
  TUpdateVars &vars = UpdateVars();
  // Both flags must be false before FormShowCode, or it would skip its idle reset. The text
  // follows after it, because that reset empties the status line.
  vars.bUpdating = false;
  vars.bInstallUpdates = false;
  FormShowCode(false);
  FDisplay.Label4 = UpdaterStrings()->UpdateDiscarded;
  Emit();
}

void TUpdateAboutCore::StopUpdateChecker() {
  if (Hooks.StopUpdateChecker)
    Hooks.StopUpdateChecker();
}

// The run calls this while its thread is still ending, so the thread is not freed here but by the
// timer. During the program's close the timer is not started.
void TUpdateAboutCore::RunFinished() {
  if (!(Hooks.ProgramExiting && Hooks.ProgramExiting()))
    FFreeTimer.start();
}
