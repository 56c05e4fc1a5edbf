// Spreads independent pieces of work over the processor's cores.
#pragma once

#include <cstddef>
#include <functional>

namespace bake {

/// Calls `work` with every index below `count`, even after a failure, then rethrows the lowest index's.
/// It may be called from inside `work`.
void parallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace bake
