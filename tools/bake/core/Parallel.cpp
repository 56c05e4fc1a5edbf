/*
 * Runs indexed work on the calling thread and some helpers, which draw indices from one atomic
 * counter until it passes `count`. Each failure goes into its index's own slot, so no lock is
 * needed.
 */
#include "bake/core/Parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace bake {

void parallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
  std::vector<std::exception_ptr> failures(count);
  std::atomic<std::size_t> next = 0;
  const auto takeTurns = [&] {
    for (std::size_t index = next++; index < count; index = next++) {
      try {
        work(index);
      } catch (...) {
        failures[index] = std::current_exception();
      }
    }
  };
  {
    const auto threads = std::min<std::size_t>(count, std::thread::hardware_concurrency());
    std::vector<std::jthread> others;
    while (others.size() + 1 < threads) others.emplace_back(takeTurns);
    // The caller works too, so a reported concurrency of 0 still completes everything. The block's
    // end joins the helpers before the failures are read.
    takeTurns();
  }
  for (const auto& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
}

}  // namespace bake
