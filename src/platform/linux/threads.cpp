// Thread starts on std::thread: a refused pthread_create arrives as a
// std::system_error (its code the errno), which ends here as an answer.
#include "platform/threads.h"

#include "platform/test_seams.h"

#include <algorithm>
#include <cerrno>
#include <exception>
#include <memory>
#include <mutex>
#include <new>
#include <system_error>
#include <utility>
#include <vector>

namespace platform {

namespace {

std::mutex gRefusalMutex;
std::shared_ptr<const std::function<bool()>> gRefusal; // guarded by gRefusalMutex

bool RefusedByTest() {
  std::shared_ptr<const std::function<bool()>> refuse;
  {
    const std::lock_guard<std::mutex> lock(gRefusalMutex);
    refuse = gRefusal;
  }
  return refuse && (*refuse)();
}

} // namespace

bool StartThread(std::thread &Thread, std::function<void()> Body) {
  if (RefusedByTest()) {
    errno = EAGAIN;
    return false;
  }
  try {
    Thread = std::thread(std::move(Body));
    return true;
  } catch (const std::system_error &E) {
    errno = E.code().value() != 0 ? E.code().value() : EAGAIN;
  } catch (const std::bad_alloc &) {
    errno = ENOMEM;
  }
  return false;
}

void RunParts(int Count, const std::function<void(int Part)> &Part) {
  std::mutex mutex;
  std::exception_ptr failure;
  const auto run = [&](int Index) {
    try {
      Part(Index);
    } catch (...) {
      const std::lock_guard<std::mutex> lock(mutex);
      if (!failure)
        failure = std::current_exception();
    }
  };
  // Joined before anything here can leave: the parts refer to this frame.
  struct TJoined {
    std::vector<std::thread> Threads;
    ~TJoined() {
      for (std::thread &thread : Threads)
        if (thread.joinable())
          thread.join();
    }
  } started;
  int next = 1;
  try {
    started.Threads.reserve(static_cast<size_t>(std::max(0, Count - 1)));
  } catch (const std::bad_alloc &) {
    // No room to keep threads: every part runs here.
    next = Count;
  }
  for (; next < Count; ++next) {
    std::thread thread;
    if (!StartThread(thread, [&run, next] { run(next); }))
      break;
    started.Threads.push_back(std::move(thread));
  }
  if (Count > 0)
    run(0);
  // The parts no thread could be started for.
  for (int i = next; i < Count; ++i)
    run(i);
  for (std::thread &thread : started.Threads)
    thread.join();
  if (failure)
    std::rethrow_exception(failure);
}

void SetThreadStartRefusal(std::function<bool()> Refuse) {
  auto refuse = Refuse ? std::make_shared<const std::function<bool()>>(std::move(Refuse)) : nullptr;
  const std::lock_guard<std::mutex> lock(gRefusalMutex);
  gRefusal = std::move(refuse);
}

} // namespace platform
