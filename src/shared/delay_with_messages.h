// The main thread's event loop: waits that keep it alive, and work handed to
// it from other threads. Callers of the waits must accept that slots, timers
// and posted events run (re-entrantly) during the wait. Off the main thread
// the waits never process events; they just sleep.
#pragma once

#include <functional>

// Waits Milliseconds; on the main thread with ProcessMessages the event loop
// keeps running. Returns at once for 0 or a negative time, and early when
// ProgramExiting is set or the application is asked to quit.
void DelayWithMessages(int Milliseconds, bool ProcessMessages = true);

// True on the thread that owns the application object.
bool IsMainThread();
// Runs Work on the main thread: at once when called there or when no
// application exists, else queued to the main thread's event loop (in the
// order of the calls).
void RunOnMainThread(std::function<void()> Work);
