// The end of the X display the main program shows its windows on (the X
// server ended, the ssh session that forwarded it closed, a logout that sent
// no signal) is an end of the session: the program saves, starts no more
// programs after a profile, names those it left out, and ends with the
// status of its runs. The toolkit would end the process by itself there
// (platform/display_connection.h says why that crashes), so the connection
// is watched, and once it has ended the program shows nothing more: no
// window is painted, shown or hidden, questions take their default answers
// as without a display, and the process ends without the toolkit's teardown,
// which would use the dead connection.
#pragma once

#include <functional>
#include <memory>

namespace platform {
class TDisplayConnectionWatch;
}

class TDisplayLossWatch {
public:
  // Watches the program's X display from now on (nothing on another
  // platform). Lost runs on the main thread once the display's connection
  // has ended, after the program was set to show nothing more.
  explicit TDisplayLossWatch(std::function<void()> Lost);
  ~TDisplayLossWatch();
  TDisplayLossWatch(const TDisplayLossWatch &) = delete;
  TDisplayLossWatch &operator=(const TDisplayLossWatch &) = delete;

  // Where the toolkit finds the broken connection before the watch does
  // (it was not watched, or it broke in another way than by its end), it
  // reports it and would end the process there: Emergency then saves what
  // the program keeps, on the main thread and at once, and answers the
  // status the process ends with.
  void SetEmergency(std::function<int()> Emergency);

private:
  std::unique_ptr<platform::TDisplayConnectionWatch> FWatch;
};

// The display's connection has ended: the program shows nothing more.
bool DisplayLost();

// Ends the process with ExitCode once the program has done what it does at its
// end, without the toolkit's teardown.
[[noreturn]] void EndAfterDisplayLoss(int ExitCode);
