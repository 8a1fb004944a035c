// Every thread of the suite starts here. The system may refuse a thread (a
// process limit of the user, as containers and `ulimit -u` set, or no memory
// for its stack): that is an answer the caller handles, either by doing the
// work on the calling thread or by ending its work with an error, never an
// exception that ends the program. A started thread is joined on every
// path, also when an exception unwinds.
#pragma once

#include <functional>
#include <thread>

namespace platform {

// Starts Body on a new thread held by Thread, which holds none. False, with
// errno set (EAGAIN where the system refused it), when no thread could be
// started: Body is not run, and Thread stays empty.
bool StartThread(std::thread &Thread, std::function<void()> Body);

// Runs Part(0) to Part(Count - 1) at once: Part(0) on the calling thread and
// each other one on a thread of its own, or on the calling thread after
// Part(0) where no thread can be started (so Part(0) must never wait for a
// later part). Returns once every part has returned and every thread it
// started is joined; the first exception a part threw is thrown again then.
void RunParts(int Count, const std::function<void(int Part)> &Part);

} // namespace platform
