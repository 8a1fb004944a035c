// The progress timers: read the run state, tick the model, route what
// changed to the handler by the run's display type.
#include "engine/progress_timers.h"

#include "engine/copy_process_vars.h"
#include "engine/progress_handler.h"
#include "engine/progress_texts.h"
#include "shared/logs.h"
#include "shared/main_flags.h"

#include <QMetaObject>

#include <chrono>

namespace {

qint64 SteadyMs() {
  using namespace std::chrono;
  // A steady clock has no fixed starting date, so only differences between two readings mean
  // something; in return, setting the system time cannot make the measured time jump.
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

// Returns the pointer by reference so that the main program can assign to it. A TProgressTimers
// copies the pointer when it is made; a host installed later reaches it only through SetTrayHost.
TTrayProgressHost *&InstalledTrayProgressHost() {
  static TTrayProgressHost *host = nullptr;
  return host;
}

// Only sets the intervals and connects the slots; nothing ticks before Start. Handler and Vars are
// kept as references and must outlive this object.
TProgressTimers::TProgressTimers(TProgressHandler &Handler, TCopyProcessVars &Vars, TClock NowMs,
                                 QObject *Parent)
    : QObject(Parent), FHandler(Handler), FVars(Vars),
      FNowMs(NowMs ? std::move(NowMs) : TClock(SteadyMs)), FTrayHost(InstalledTrayProgressHost()) {
  FSetter.setInterval(SetterIntervalMs);
  FFileName.setInterval(FileNameIntervalMs);
  FTray.setInterval(TrayIntervalMs);
  connect(&FSetter, &QTimer::timeout, this, &TProgressTimers::SetterTick);
  connect(&FFileName, &QTimer::timeout, this, &TProgressTimers::FileNameTick);
  connect(&FTray, &QTimer::timeout, this, &TProgressTimers::TrayTick);
}

// Resets what belongs to a single run before the first timer starts, so no tick sees the model or
// the flags of the run before.
void TProgressTimers::Start(const QString &ProfileName, qint64 BytesToCopy) {
  FProfileName = ProfileName;
  FModel = ProgressModel(BytesToCopy);
  FRunEnded = false;
  FCompletionLogged = false;
  FInitialFileName = true;
  FLastGeneration = FVars.CurrentItemGeneration();
  FSetter.start();
  if (FHandler.ProgressType() == ptProgressWithDetails && !FVars.bIsCompressMode.load())
    FFileName.start();
  FTray.start();
}

void TProgressTimers::Stop() {
  const QString head = QStringLiteral("[PROFILE FINALISATION] Profile \"") + FProfileName;
  const std::pair<QTimer *, const char *> timers[] = {
      {&FSetter, "progress setter"}, {&FFileName, "file name timer"}, {&FTray, "tray watcher"}};
  for (const auto &[timer, name] : timers) {
    TLogsDebug::WriteDebugLog(head + QStringLiteral("\": freeing ") + QLatin1String(name), true);
    // Stopping a timer that was never started does nothing, so the file-name timer needs no test
    // of its own here.
    timer->stop();
    TLogsDebug::WriteDebugLog(head + QStringLiteral("\": ") + QLatin1String(name) +
                              QStringLiteral(" freed"));
    TLogsDebug::StopDebugStopwatch();
  }
}

namespace {

// No exception may leave a timer's slot: it is logged with the timer's tag.
template <typename F> void Guarded(const char *Tag, F Step) {
  // Qt's event loop does not support exceptions that leave a slot. A step that throws is given up
  // at that point, and the timer fires again at its next interval.
  try {
    Step();
  } catch (const std::exception &e) {
    TLogsExceptions::WriteExceptionLog(QStringLiteral("THREAD EXCEPTION [%1]: %2")
                                           .arg(QLatin1String(Tag), QString::fromUtf8(e.what())));
  }
}

} // namespace

// FRunEnded covers the time between WorkDone and Stop: the timers still tick then, but must no
// longer treat the run as working.
bool TProgressTimers::Stopping() const {
  return IsStopRequested(FStop) || FRunEnded;
}

TProgressSnapshot TProgressTimers::Snapshot() const {
  // The model works on this one copy for a whole tick instead of reading the live state again and
  // again while workers change it. What the run state doesn't hold, such as pause, idle and the
  // expanded window, is added here.
  TProgressSnapshot s = TProgressSnapshot::FromRunState(FVars);
  s.ProgressType = FHandler.ProgressType();
  s.Paused = PauseRequested.load();
  s.Idle = FIdle ? FIdle() : false;
  s.Stopping = Stopping();
  s.Expanded = FormProgressDetails_().Expanded.load();
  return s;
}

void TProgressTimers::SetterTick() {
  Guarded("progress setter", [this] { SetterStep(); });
}

void TProgressTimers::SetterStep() {
  const TProgressSnapshot snapshot = Snapshot();
  const TProgressViewState view = FModel.tick(snapshot, FNowMs());
  // Added rather than stored, because each tick reports only its own share of the pause.
  if (view.PausedUnits)
    FVars.iPausedTime.fetch_add(view.PausedUnits);
  if (view.Negative)
    TLogsExceptions::WriteExceptionLog(
        QStringLiteral("THREAD EXCEPTION [progress setter]: progress < 0, bytes to copy %1, "
                       "bytes copied %2, percent %3")
            .arg(view.Negative->BytesToCopy)
            .arg(view.Negative->BytesCopied)
            .arg(view.Negative->Percent),
        true);
  if (view.Completed && !FCompletionLogged) {
    // Once per run: the debug log would otherwise gain a line every second
    // until the run's end.
    FCompletionLogged = true;
    TLogsDebug::WriteDebugLog(QStringLiteral("[PROFILE PROGRESS SETTER] Profile \"") +
                              FProfileName + QStringLiteral("\": set progress to 100% (pos 1)"));
  }
  // PostedPercent is set only when the bars should move; the percentage in the run state below is
  // stored on each tick regardless.
  if (view.PostedPercent)
    ApplyPercent(*view.PostedPercent);
  FVars.SetProgressInPercent(view.Percent);
  FVars.iCurrentSpeed.store(view.CurrentSpeed);
  FVars.iThreadCntProgressDetailsTimer.store(view.DetailsThreadCount);
  // This has a guard of its own although SetterTick has one: a failure in the texts is logged
  // under its own tag, and by then the percentage and the speed are already stored.
  Guarded("progress details", [&] { ApplyDetails(view); });
}

void TProgressTimers::WorkDone() {
  // The order matters. The last snapshot is taken while FRunEnded is still false, so the run does
  // not yet count as ended in it. The guard keeps a failed reading from skipping the marquee and
  // the finalising hint that follow.
  Guarded("progress setter", [this] {
    if (const std::optional<int> percent = FModel.FinalPercent(Snapshot())) {
      ApplyPercent(*percent);
      FVars.SetProgressInPercent(*percent);
    }
  });
  FHandler.PostMarqueeStart();
  FHandler.HandleFinalising();
  FRunEnded = true;
}

// Sends the percentage to the one bar that suits the display type, then to the tray hint and the
// taskbar for each type, ptNoProgress included.
void TProgressTimers::ApplyPercent(int Percent) {
  const int value = static_cast<int>(TProgressMessage::pmBarValue);
  switch (FHandler.ProgressType()) {
  case ptProgressOnlyOnMainForm:
    FHandler.HandleBar(TProgressMessage::pmMainBar, Percent, value);
    break;
  case ptProgressInProfileList:
    FHandler.HandleBar(TProgressMessage::pmProfileList, Percent, value);
    break;
  case ptProgressWithDetails:
    FHandler.HandleBar(TProgressMessage::pmDetailsBar, Percent, value);
    break;
  case ptProgressInSystemTray:
    // An active tray window owns the bar. Otherwise the main bar gets it only while the main
    // window is neither minimised nor in the tray. With the window minimised and no tray window
    // active, no bar moves, but the tray hint and the taskbar below still do.
    if (FTrayHost && FTrayHost->TrayWindowActive()) {
      FHandler.HandleBar(TProgressMessage::pmTrayBar, Percent, value);
    } else {
      // The flag holds while the main window is shown, in spite of its name.
      const bool shown = FTrayHost && !FTrayHost->MainWindowMinimised();
      FVars.bIsMainFormMinimised.store(shown);
      if (shown && !(FTrayHost && FTrayHost->InTray()))
        FHandler.HandleBar(TProgressMessage::pmMainBar, Percent, value);
    }
    break;
  case ptNoProgress:
    break;
  }
  FHandler.HandleTrayPercent(Percent);
  FHandler.HandleTaskbar(Percent, 0);
  FVars.iProgressInPercentOld.store(Percent);
}

void TProgressTimers::ApplyDetails(const TProgressViewState &View) {
  // An empty optional means that the text on screen stays as it is. The expanded view shows the
  // bare duration in its label and the one with the remaining word in its caption.
  if (View.TimeLeftExpanded) {
    const TTimeLeftView &t = *View.TimeLeftExpanded;
    FHandler.HandleDetailsText(TProgressMessage::pmTimeLeftExpanded,
                               TProgressTexts::TimeLeft(t, false));
    // While the time is being calculated, the expanded caption keeps its last text.
    if (t.Kind != TTimeLeftView::tlCalculating)
      FHandler.HandleDetailsText(TProgressMessage::pmCaptionExpanded,
                                 TProgressTexts::TimeLeft(t, true));
  }
  if (View.Speed)
    FHandler.HandleDetailsText(TProgressMessage::pmSpeed, TProgressTexts::Speed(*View.Speed));
  if (View.Remaining)
    FHandler.HandleDetailsText(TProgressMessage::pmRemaining,
                               TProgressTexts::Remaining(*View.Remaining));
  if (View.ElapsedSeconds)
    FHandler.HandleDetailsText(TProgressMessage::pmElapsed,
                               TProgressTexts::Elapsed(*View.ElapsedSeconds));
  if (View.TimeLeftCollapsed) {
    const QString text = TProgressTexts::TimeLeft(*View.TimeLeftCollapsed, true);
    FHandler.HandleDetailsText(TProgressMessage::pmTimeLeftCollapsed, text);
    FHandler.HandleDetailsText(TProgressMessage::pmCaptionCollapsed, text);
  }
}

void TProgressTimers::FileNameTick() {
  Guarded("progress filename", [this] { FileNameStep(); });
}

void TProgressTimers::FileNameStep() {
  // This runs 40 times a second, so it leaves as early as it can.
  if (FHandler.ProgressType() != ptProgressWithDetails || Stopping() || PauseRequested.load())
    return;
  if (FIdle && FIdle())
    return;
  if (FVars.iBytesToCopy.load() == 0)
    return;
  const TFileEntry_CopyProcess *item = FVars.CurrentItemGlobal();
  const quint64 generation = FVars.CurrentItemGeneration();
  // The generation tells that the item changed. Start may record 7 while item 7 is already
  // current; FInitialFileName lets that one through once, and after it nothing is sent until the
  // generation differs from 7.
  if (!item || (!FInitialFileName && generation == FLastGeneration))
    return;
  FInitialFileName = false;
  FLastGeneration = generation;
  FHandler.HandleCurrentFileName(item, FVars.bIsCompressMode.load());
}

void TProgressTimers::TrayTick() {
  Guarded("progress tray", [this] { TrayStep(); });
}

void TProgressTimers::TrayStep() {
  // Tests the stop flag and not Stopping(), so the bar can still move between the windows after
  // WorkDone, while the finishing work runs.
  if (IsStopRequested(FStop) || (FIdle && FIdle()))
    return;
  if (FHandler.ProgressType() != ptProgressInSystemTray || !FTrayHost ||
      FTrayHost->TrayWindowSwitchedOff())
    return;
  // The user's closing of the tray window holds only until the main window is seen again; the next
  // time it is minimised, the tray window may come back. This must come before the test below.
  if (FTrayHost->MainWindowVisible())
    FTrayHost->ClearTrayWindowClosedByUser();
  if (FTrayHost->TrayWindowClosedByUser())
    return;
  const bool minimised = FTrayHost->MainWindowMinimised();
  const bool inTray = FTrayHost->InTray();
  const bool active = FTrayHost->TrayWindowActive();
  // Acts only when the place of the bar and the state of the window disagree. Minimised and not
  // active moves it to the tray; on the next tick, with active now true, neither branch applies.
  if ((minimised || inTray) && !active)
    FTrayHost->MoveProgressToTray(true);
  else if (!minimised && !inTray && active)
    FTrayHost->MoveProgressToTray(false);
}

// With this object as the context, the call runs in the thread the object lives in, and Qt drops
// it if the object is destroyed before its turn.
void TProgressTimers::PostSplittingArchive() {
  QMetaObject::invokeMethod(
      this, [this] { FHandler.HandleSplittingArchive(); }, Qt::QueuedConnection);
}

void TProgressTimers::PostMarqueeStart() {
  QMetaObject::invokeMethod(
      this, [this] { FHandler.PostMarqueeStart(); }, Qt::QueuedConnection);
}
