// Work of the log viewer split into parts that run at once: the text of a
// long page is made in pieces on a few threads (platform::RunParts). A part
// that throws ends only its own work; the caller gets the exception once
// every part has returned, so none crosses a thread's edge.
#pragma once

#include "platform/threads.h"

// The threads a split piece of work runs on: a few, never more than the
// processors.
int PartThreads();
