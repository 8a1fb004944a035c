// The main thread's side of a run's progress: the message numbers the
// progress display is organised by, the views that show it (the main
// window's bar, the tray, the details window, the taskbar entry register
// themselves), and the handler that turns each message into view updates.
// Workers never call a view: the progress timers on the main thread read
// the run state and call the handler, and texts travel by value.
#pragma once

#include "shared/diff_enums_types.h"
#include "shared/profiles_types.h"

#include <QList>
#include <QString>

#include <atomic>
#include <functional>

class TCopyProcessVars;
class TProfileData;
class TFileEntry_CopyProcess;

// The numbers by which the progress display is organised. 1030 to 1032 are
// bar codes that accompany the bar messages, never messages of their own.
enum class TProgressMessage : int {
  pmMainBar = 1026,
  pmProfileList = 1027,
  pmDetailsBar = 1028,
  pmTrayBar = 1029,
  pmBarValue = 1030,
  pmBarMarquee = 1031,
  pmBarNormal = 1032,
  pmCurrentFileName = 1033,
  pmMainFormShown = 1034,
  pmTrayHint = 1035,
  pmTaskbar = 1036,
  pmSplittingArchive = 1037,
  pmTimeLeftExpanded = 1038,
  pmCaptionExpanded = 1039,
  pmSpeed = 1040,
  pmRemaining = 1041,
  pmElapsed = 1042,
  pmTimeLeftCollapsed = 1043,
  pmCaptionCollapsed = 1044,
  pmSplashGauge = 2022,
  pmFinalising = 2023,
  pmCurrentItemChanged = 2289,
};

// What a run's display is prepared with.
struct TProgressRunInfo {
  QString ProfileName;
  TCopyModes CopyMode = TCopyModes::_SimpleCopy;
  bool CompressMode = false;
  qint64 PlannedCount = 0;
  qint64 BytesToCopy = 0;
  // Link texts of source and destination, with and without the path.
  QString SourceLink;
  QString DestinationLink;
  QString SourceLinkShort;
  QString DestinationLinkShort;
};

// One place that shows progress. Each view overrides what it shows; the
// rest does nothing.
class TProgressView {
public:
  virtual ~TProgressView() = default;
  // A bar message (main, profile list, details or tray bar). Code is the
  // bar code; any other code only moves the bar.
  virtual void ProgressBar(TProgressMessage Bar, int Percent, int Code);
  virtual void ResetBar(TProgressMessage Bar);
  // A text for a place: the current file name, the tray hint, a label or
  // the caption of the details window, the finalising hint.
  virtual void ProgressText(TProgressMessage Place, const QString &Text);
  // Taskbar progress: a value 0..100, or an open-ended stretch.
  virtual void TaskbarProgress(int Percent, bool Indeterminate);
  virtual void TaskbarReset();
  // A status line for a run of the given display type.
  virtual void StatusText(TProcessTypes Type, const QString &Text);
  // Before the copy thread starts, at its end, and the reset of a type.
  virtual void PrepareRun(TProcessTypes Type, const TProgressRunInfo &Info);
  virtual void HideRun(TProcessTypes Type);
  virtual void ResetRun(TProcessTypes Type);
  // The run has finished: the main window hides its bar and the run's
  // panels and clears the bars' hints.
  virtual void EndRun();
  virtual void SplashGauge(int Percent);
  // The state shown over the program's taskbar entry; psActive clears it.
  virtual void TaskbarOverlay(TProfileNodeState State);
};

class TProgressHandler {
public:
  TProgressHandler();

  void AddView(TProgressView *View);
  void RemoveView(TProgressView *View);
  const QList<TProgressView *> &Views() const { return FViews; }

  // The display type of the current run; the run sets it when it starts.
  void SetProgressType(TProcessTypes Type) { FProgressType = Type; }
  TProcessTypes ProgressType() const { return FProgressType; }
  // The running profile's name.
  QString CurrentProfileName() const;

  // --- The messages
  // 1026 to 1029 with a percent and a bar code.
  void HandleBar(TProgressMessage Bar, int Percent, int Code);
  // 1033: the name part of the item's source, empty in compress mode.
  void HandleCurrentFileName(const TFileEntry_CopyProcess *Item, bool CompressMode);
  // 1035: "<profile> running: N%".
  void HandleTrayPercent(int Percent);
  // 1036: taskbar value; the marquee code also makes it open-ended.
  void HandleTaskbar(int Percent, int Code);
  // 1037: "Splitting archive ..." as the status text.
  void HandleSplittingArchive();
  // 1038, 1039, 1040, 1041, 1042, 1043, 1044: ready texts for the details.
  void HandleDetailsText(TProgressMessage Place, const QString &Text);
  // 2022: the splash gauge.
  void HandleSplashGauge(int Percent);
  // 2023: "<profile> is being finalised ...".
  void HandleFinalising();
  // The marquee start of a stretch of open length on the run's bars.
  void PostMarqueeStart();
  // The run's bars back from the marquee to showing their values (the
  // archive is written after its open-length preparation).
  void LeaveMarquee();

  // --- The progress display of a run
  void ShowStatusText(const QString &Text);
  // Figures: the run's progress figures. ArchiveFile: the compress run's
  // whole archive, linked as its destination.
  void PrepareProgress(const TProfileData &ProfileData, const TCopyProcessVars &Figures,
                       const QString &ArchiveFile = QString());
  void HideProgress(const TCopyProcessVars &Figures);
  void ResetProgress(TProcessTypes Type);
  // The taskbar entry back to no progress (the run's finish).
  void ResetTaskbar();
  // The display after the run's finish: the tray hint back to the product's
  // name, the main window's bar and panels hidden, no taskbar progress.
  void FinishProgress();
  void ShowTaskbarOverlay(TProfileNodeState State);
  const TProgressRunInfo &RunInfo() const { return FRunInfo; }

  // "<b><a:TARGET>NAME</a></b> (shortened path)" for the details window:
  // the target is a percent-encoded file address and every text escaped,
  // so a folder name can never open a tag or end the link early.
  static QString PathLinkText(const QString &Path, bool WithoutPath);
  // The link of an archive: the destination folder as target, the archive's
  // file name as text.
  static QString ArchiveLinkText(const QString &Folder, const QString &ArchiveFile);

private:
  // The run's bars of the current progress type in the style of Style.
  void SetBarsStyle(TProgressMessage Style);
  template <typename F> void ForEach(F Call) const {
    for (TProgressView *view : FViews)
      Call(view);
  }

  QList<TProgressView *> FViews;
  TProcessTypes FProgressType = ptNoProgress;
  TProgressRunInfo FRunInfo;
};

// The details window's state that the progress timers read: whether it
// shows its expanded area, whether it is animating between the two forms,
// and the current item it remembers.
struct TFormProgressDetails_ {
  std::atomic<bool> Animating{false};
  std::atomic<bool> Expanded{false};
  QString CurrentProcessingFile;
};
TFormProgressDetails_ &FormProgressDetails_();

// The one handler of the program.
TProgressHandler &ProgressHandler();
