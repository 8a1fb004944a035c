// Waits that keep the main thread's event loop alive. Callers of the waits
// must accept that slots, timers and posted events run (re-entrantly) during
// the wait. Off the main thread the waits never process events; they just
// sleep.
#pragma once

// Waits Milliseconds; on the main thread with ProcessMessages the event loop
// keeps running. Returns at once for 0 or a negative time, and early when
// ProgramExiting is set or the application is asked to quit.
void DelayWithMessages(int Milliseconds, bool ProcessMessages = true);
