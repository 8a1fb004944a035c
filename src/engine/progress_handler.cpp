// The progress handler: every message of the progress display turned into
// calls on the registered views. A view that does not exist yet (the main
// window and the tray come later in start-up) simply is not registered.
#include "engine/progress_handler.h"

#include "engine/copy_process_vars.h"
#include "engine/gen_functions.h"
#include "engine/progress_texts.h"
#include "engine/run_session.h"
#include "language/general_strings.h"
#include "language/text_format.h"
#include "shared/copy_mode_facts.h"
#include "shared/diff_variables.h"
#include "shared/logs.h"
#include "shared/paths_utils.h"
#include "store/profile_data.h"
#include "store/profile_tree_utils.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

// Progress messages are clamped or formatted once here and then passed to the registered views in
// the order they were added. The empty bodies below let a view override just what it shows. The
// display type held by the handler decides which bars change style and whether a run's display is
// prepared or hidden, so it has to be set before those calls. A run goes from PrepareProgress
// through the message calls to HideProgress and FinishProgress, and its link texts are built by
// the static helpers at the end.
void TProgressView::ProgressBar(TProgressMessage, int, int) {}
void TProgressView::ResetBar(TProgressMessage) {}
void TProgressView::ProgressText(TProgressMessage, const QString &) {}
void TProgressView::TaskbarProgress(int, bool) {}
void TProgressView::TaskbarReset() {}
void TProgressView::StatusText(TProcessTypes, const QString &) {}
void TProgressView::PrepareRun(TProcessTypes, const TProgressRunInfo &) {}
void TProgressView::HideRun(TProcessTypes) {}
void TProgressView::ResetRun(TProcessTypes) {}
void TProgressView::EndRun() {}
void TProgressView::SplashGauge(int) {}
void TProgressView::TaskbarOverlay(TProfileNodeState) {}

TProgressHandler::TProgressHandler() = default;

// The state is created on the first call and shared by all callers, so the window that writes it
// and the timers that read it need no reference to each other.
TFormProgressDetails_ &FormProgressDetails_() {
  static TFormProgressDetails_ state;
  return state;
}

TProgressHandler &ProgressHandler() {
  static TProgressHandler handler;
  return handler;
}

void TProgressHandler::AddView(TProgressView *View) {
  // A view added twice would otherwise get its updates twice. The list keeps plain pointers and
  // owns nothing, so a view has to be removed before it is destroyed.
  if (View && !FViews.contains(View))
    FViews.append(View);
}

void TProgressHandler::RemoveView(TProgressView *View) {
  FViews.removeAll(View);
}

QString TProgressHandler::CurrentProfileName() const {
  const TRunSession *session = ActiveRunSession();
  // Without an active session the name is empty, and texts built from it simply lack it.
  return session ? ProfileShownName(session->Profile()) : QString();
}

void TProgressHandler::HandleBar(TProgressMessage Bar, int Percent, int Code) {
  // Only the percentage is clamped; the bar code goes through unchanged for the view to interpret.
  const int percent = qBound(0, Percent, 100);
  ForEach([&](TProgressView *v) { v->ProgressBar(Bar, percent, Code); });
}

void TProgressHandler::HandleCurrentFileName(const TFileEntry_CopyProcess *Item,
                                             bool CompressMode) {
  try {
    QString name;
    if (!CompressMode && Item) {
      QString source = Item->sSourceDirItem();
      // A folder's trailing slash has to go first, or the name would come out empty: "/home/docs/"
      // becomes "/home/docs" and then "docs". Without any slash lastIndexOf gives -1, and the
      // whole text is the name.
      if (source.endsWith(u'/'))
        source.chop(1);
      name = source.mid(source.lastIndexOf(u'/') + 1);
    }
    // An empty name is sent too, in compress mode or without an item, so the views do not keep the
    // previous file's name.
    ForEach([&](TProgressView *v) { v->ProgressText(TProgressMessage::pmCurrentFileName, name); });
  } catch (const std::exception &e) {
    TLogsExceptions::WriteExceptionLog(QStringLiteral("TMessageHandlerThreads.WndProc: ") +
                                       QString::fromUtf8(e.what()));
  }
}

void TProgressHandler::HandleTrayPercent(int Percent) {
  const QString text = TProgressTexts::TrayPercent(CurrentProfileName(), qBound(0, Percent, 100));
  ForEach([&](TProgressView *v) { v->ProgressText(TProgressMessage::pmTrayHint, text); });
}

void TProgressHandler::HandleTaskbar(int Percent, int Code) {
  // Just the marquee code makes the taskbar open-ended; with any other code the percentage is
  // shown as a value.
  const bool indeterminate = Code == static_cast<int>(TProgressMessage::pmBarMarquee);
  const int percent = qBound(0, Percent, 100);
  ForEach([&](TProgressView *v) { v->TaskbarProgress(percent, indeterminate); });
}

void TProgressHandler::HandleSplittingArchive() {
  ShowStatusText(GeneralStrings()->SplittingArchive + QStringLiteral(" ..."));
}

void TProgressHandler::HandleDetailsText(TProgressMessage Place, const QString &Text) {
  ForEach([&](TProgressView *v) { v->ProgressText(Place, Text); });
}

void TProgressHandler::HandleSplashGauge(int Percent) {
  const int percent = qBound(0, Percent, 100);
  ForEach([&](TProgressView *v) { v->SplashGauge(percent); });
}

void TProgressHandler::HandleFinalising() {
  // The name comes from the active session, so this has to be called before that session ends.
  const QString text = FormatText(GeneralStrings()->FinishingProfile, {CurrentProfileName()});
  ForEach([&](TProgressView *v) { v->ProgressText(TProgressMessage::pmFinalising, text); });
}

void TProgressHandler::SetBarsStyle(TProgressMessage Style) {
  const int code = static_cast<int>(Style);
  // The details window has a bar of its own, while the main window and tray types both drive the
  // main and the tray bar. Other types, ptNoProgress among them, have no bar to style.
  switch (FProgressType) {
  case ptProgressWithDetails:
    HandleBar(TProgressMessage::pmDetailsBar, 0, code);
    break;
  case ptProgressOnlyOnMainForm:
  case ptProgressInSystemTray:
    HandleBar(TProgressMessage::pmMainBar, 0, code);
    HandleBar(TProgressMessage::pmTrayBar, 0, code);
    break;
  default:
    break;
  }
}

void TProgressHandler::PostMarqueeStart() {
  SetBarsStyle(TProgressMessage::pmBarMarquee);
  // Code 0 is not the marquee code, so the taskbar entry restarts at a plain 0 percent while the
  // bars run open-ended.
  HandleTaskbar(0, 0);
}

void TProgressHandler::LeaveMarquee() {
  SetBarsStyle(TProgressMessage::pmBarNormal);
}

void TProgressHandler::ShowStatusText(const QString &Text) {
  ForEach([&](TProgressView *v) {
    v->StatusText(FProgressType, Text);
    v->ProgressText(TProgressMessage::pmTrayHint, Text);
  });
}

void TProgressHandler::PrepareProgress(const TProfileData &ProfileData,
                                       const TCopyProcessVars &Figures,
                                       const QString &ArchiveFile) {
  const TCopyProcessVars &vars = Figures;
  if (FProgressType != ptNoProgress)
    ForEach([](TProgressView *v) { v->TaskbarProgress(0, false); });

  // The counters are read once into a copy, so all views get the same figures even if the run
  // changes them meanwhile.
  TProgressRunInfo info;
  info.ProfileName = ProfileShownName(ProfileData);
  info.CopyMode = ProfileData.CopyMode;
  info.CompressMode = IsCompressMode(ProfileData.CopyMode);
  // The run sets the count of its session's plan before it prepares the
  // display; the archive step, which works from the same plan, starts later.
  info.PlannedCount = vars.iAllFilesCnt.load();
  info.BytesToCopy = vars.iBytesToCopy.load();
  info.SourceLink = PathLinkText(ProfileData.SourceDirectory(), false);
  info.SourceLinkShort = PathLinkText(ProfileData.SourceDirectory(), true);
  // A compress run links its destination folder under the archive's name. That text holds no path,
  // so the long and short forms are the same.
  if (info.CompressMode) {
    info.DestinationLink = ArchiveLinkText(ProfileData.DestinationDirectory(), ArchiveFile);
    info.DestinationLinkShort = info.DestinationLink;
  } else {
    info.DestinationLink = PathLinkText(ProfileData.DestinationDirectory(), false);
    info.DestinationLinkShort = PathLinkText(ProfileData.DestinationDirectory(), true);
  }
  // Stored before the check below, so RunInfo() describes this run even when no view is prepared
  // for it.
  FRunInfo = info;

  const bool show = vars.bShowProgress.load();
  // With ptNoProgress the views are prepared regardless of the flag; the other types need
  // bShowProgress.
  if (FProgressType == ptNoProgress || show)
    ForEach([&](TProgressView *v) { v->PrepareRun(FProgressType, info); });
  const QString title = DiffVariables::ProductTitle;
  ForEach([&](TProgressView *v) { v->ProgressText(TProgressMessage::pmTrayHint, title); });
}

void TProgressHandler::HideProgress(const TCopyProcessVars &Figures) {
  const bool show = Figures.bShowProgress.load();
  // Mirrors the condition in PrepareProgress except for the details type, which gets no HideRun
  // from here.
  if (FProgressType == ptNoProgress || (show && FProgressType != ptProgressWithDetails))
    ForEach([&](TProgressView *v) { v->HideRun(FProgressType); });
  const QString title = DiffVariables::ProductTitle;
  ForEach([&](TProgressView *v) { v->ProgressText(TProgressMessage::pmTrayHint, title); });
}

void TProgressHandler::ResetProgress(TProcessTypes Type) {
  ForEach([&](TProgressView *v) { v->ResetRun(Type); });
}

void TProgressHandler::ResetTaskbar() {
  ForEach([](TProgressView *v) { v->TaskbarReset(); });
}

void TProgressHandler::FinishProgress() {
  const QString title = DiffVariables::ProductTitle;
  ForEach([&](TProgressView *v) {
    v->ProgressText(TProgressMessage::pmTrayHint, title);
    v->EndRun();
  });
  ResetTaskbar();
}

void TProgressHandler::ShowTaskbarOverlay(TProfileNodeState State) {
  ForEach([&](TProgressView *v) { v->TaskbarOverlay(State); });
}

namespace {

QString EscapedLink(const QString &Target, const QString &Text) {
  const QUrl url = Target.startsWith(u'/') ? QUrl::fromLocalFile(Target) : QUrl(Target);
  QString encoded = QString::fromLatin1(url.toEncoded(QUrl::FullyEncoded));
  // The target ends at the first ">", so none may be left in it.
  encoded.replace(u'<', QStringLiteral("%3C")).replace(u'>', QStringLiteral("%3E"));
  // Both values go into one arg call because it replaces the markers in a single pass. With
  // chained calls, a percent sequence such as "%20" in the encoded target could be taken for a
  // marker.
  return QStringLiteral("<b><a:%1>%2</a></b>").arg(encoded, Text.toHtmlEscaped());
}

bool IsDriveRoot(const QString &Path) {
  // After both levels of escaping the pattern matches one letter, a colon and one backslash, so
  // "C:\" is a root and "C:\Data" is not.
  static const QRegularExpression root(QStringLiteral("^[A-Za-z]:\\\\$"));
  return Path == QStringLiteral("/") || root.match(Path).hasMatch();
}

} // namespace

QString TProgressHandler::PathLinkText(const QString &Path, bool WithoutPath) {
  // A root has no last folder to name, so the path itself is the link text and no suffix follows,
  // even in the long form.
  if (IsDriveRoot(Path))
    return EscapedLink(Path, Path);
  QString suffix;
  if (!WithoutPath)
    suffix = QStringLiteral(" (") + TPathsUtils::ShortenPathByParts(Path, 2, 2).toHtmlEscaped() +
             QLatin1Char(')');
  return EscapedLink(Path, TGenFunctions::GetLastFolderName(Path)) + suffix;
}

QString TProgressHandler::ArchiveLinkText(const QString &Folder, const QString &ArchiveFile) {
  // Only the part after the last slash is shown: "/backup/set.zip" reads "set.zip" and opens the
  // folder. An empty ArchiveFile, the default in PrepareProgress, leaves the link text empty.
  return EscapedLink(Folder, QFileInfo(ArchiveFile).fileName());
}
