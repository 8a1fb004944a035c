// The main thread: which thread it is, and work handed to it from other
// threads. Nothing here waits: a wait of the main thread is a continuation
// (a timer, a signal, a worker's callback), never an event loop of its own.
#pragma once

#include <functional>

// True on the thread that owns the application object.
bool IsMainThread();
// Runs Work on the main thread: at once when called there or when no
// application exists, else queued to the main thread's event loop (in the
// order of the calls).
void RunOnMainThread(std::function<void()> Work);
