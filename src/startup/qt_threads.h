// Qt's own helper threads, started once at the start of every program of
// the suite. Qt starts a few threads of its own and waits for what it hands
// them: the painting of large areas and image conversions split their work
// over Qt's global thread pool, and D-Bus calls go through a connection
// thread. Where the system refuses such a thread (a process limit), Qt loses
// the work and waits for it forever: a window that paints, or a call on the
// bus, would hang the program. So both threads are made here, while nothing
// else runs, and kept for the program's life: the pool holds exactly one
// thread that never expires (a later split waits for it instead of asking
// for another), and the bus's thread stays until the end anyway. On a
// display the toolkit's own session bus connection is made then too, to the
// bus the entry settled on under the rules of platform/session_bus.h (no
// autolaunch, the whole handshake within a time limit).
#pragma once

// What the toolkit's start takes at the most before the program's own code
// runs, with room to spare: the display's connection, the wake-up of each
// event loop (the main thread's, the display reader's, the pool's and the
// bus's), the bus's sockets, the platform's files and plug-ins read while
// they load, and the start's own lock and signal sockets after them.
// DescriptorsForStart wants this many free.
inline constexpr long kStartDescriptors = 32;

// Raises the process's limit of open files as far as it may go, then tells
// whether the toolkit's start has the descriptors it needs: the toolkit ends
// the program by a signal where it cannot make a thread's event loop (each
// needs a descriptor to wake it), which no status and no line would explain.
// False, with one line on the error output, where too few are left: the
// program then ends with status 1 before it makes its application object.
bool DescriptorsForStart();

// Starts them; false, with one line on the error output, when the system
// refused one: the program then ends at once with status 1 (QuitWithoutThread)
// since Qt could no longer be ended cleanly either.
bool StartQtHelperThreads();

// Ends the process with status 1 without returning; for a start whose
// StartQtHelperThreads failed (the application object's end would wait for
// the lost thread).
[[noreturn]] void QuitWithoutThread();
