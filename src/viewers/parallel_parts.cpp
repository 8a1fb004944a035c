// Plain threads, started for one piece of work and joined at its end: the
// parts are short and compute-bound, and the program's task pool keeps its
// threads for tasks that may wait long.
#include "viewers/parallel_parts.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

int PartThreads() {
  return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1U, 4U));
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
  std::vector<std::thread> threads;
  int started = 1;
  try {
    threads.reserve(static_cast<size_t>(std::max(0, Count - 1)));
    for (; started < Count; ++started)
      threads.emplace_back(run, started);
  } catch (const std::exception &) {
    // No thread to be had: the parts left run here, after the first.
  }
  if (Count > 0)
    run(0);
  for (int i = started; i < Count; ++i)
    run(i);
  for (std::thread &thread : threads)
    thread.join();
  if (failure)
    std::rethrow_exception(failure);
}
