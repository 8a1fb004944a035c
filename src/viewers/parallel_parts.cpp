// Plain threads, started for one piece of work and joined at its end: the
// parts are short and compute-bound, and the program's task pool keeps its
// threads for tasks that may wait long.
#include "viewers/parallel_parts.h"

#include <algorithm>
#include <thread>

int PartThreads() {
  return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1U, 4U));
}
