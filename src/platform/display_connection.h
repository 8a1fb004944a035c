// The end of the connection to the X server, told to the program before the
// toolkit acts on it. The toolkit's X11 platform ends the whole process
// (exit(1)) from its event source as soon as it finds its connection broken
// (the server ended, the forwarding of an ssh session closed, a logout that
// sent no signal): static objects are destroyed under running threads and
// live windows, which ends in a crash, and nothing of the program's own end
// runs. So the toolkit's source is watched: once the server has closed its
// side of the connection, that source leaves the main loop before it runs
// again (the toolkit never looks at the connection any more) and the program
// is told, on the main thread, so that it ends as at the session's end, with
// its loop going on meanwhile.
//
// That needs the toolkit's event dispatcher built on the GLib main loop
// (its default where GLib is there); with another one, or where the
// toolkit's source cannot be made out, nothing is watched.
#pragma once

#include <functional>
#include <memory>

namespace platform {

class TDisplayConnectionWatch {
public:
  // Watches Fd, the toolkit's connection to the X server, from the main
  // thread's loop (one watch at a time); Lost is called once, on the main
  // thread, when the server has closed the connection or Broken (the
  // toolkit's own view of it) answers true.
  TDisplayConnectionWatch(int Fd, std::function<bool()> Broken, std::function<void()> Lost);
  ~TDisplayConnectionWatch();
  TDisplayConnectionWatch(const TDisplayConnectionWatch &) = delete;
  TDisplayConnectionWatch &operator=(const TDisplayConnectionWatch &) = delete;

  // Whether the connection is watched (false: the event dispatcher is not
  // the one described above).
  bool Watching() const;

  struct TState;

private:
  std::unique_ptr<TState> FState;
};

} // namespace platform
