// Work of the log viewer split into parts that run at once: the text of a
// long page is made in pieces on a few threads. A part that throws ends only
// its own work; the caller gets the exception once every part has returned,
// so none crosses a thread's edge.
#pragma once

#include <functional>

// The threads a split piece of work runs on: a few, never more than the
// processors.
int PartThreads();

// Runs Part(0) to Part(Count - 1) at once, Part(0) on the calling thread and
// each other one on a thread of its own (on the calling thread after Part(0)
// where no thread can be started: Part(0) must never need a later part to
// run), and
// returns when all have returned; the first exception a part threw is thrown
// again then.
void RunParts(int Count, const std::function<void(int Part)> &Part);
