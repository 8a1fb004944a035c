// The process-wide flags of the main window that long work reads while it
// waits: the start-up phase, the program's end and the run controls. The main
// window sets them; waits and runs in the lower layers only read them, so
// they are plain atomics that every thread may read without a lock.
#pragma once

#include <atomic>

// The program is still starting (windows not yet shown).
extern std::atomic<bool> StartUpPhase;
// The program is closing: every wait returns early.
extern std::atomic<bool> ProgramExiting;
// Stop the current run (also the cancel flag of every running file copy).
extern std::atomic<bool> StopRequested;
// Stop the whole run queue.
extern std::atomic<bool> CancelAllRequested;
// Work waits in 25 ms steps while this is set.
extern std::atomic<bool> PauseRequested;
// The run queue is being worked off.
extern std::atomic<bool> QueueRunning;

// True when the current run or the whole queue was asked to stop.
bool IsStopRequested();
