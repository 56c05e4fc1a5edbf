#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Memory.h"

namespace platform {
namespace {

// Bytes of memory resident now.
[[maybe_unused]] std::size_t residentBytes() {
  std::size_t pages = 0;
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return pages * 4096;
}

#if defined(__SANITIZE_ADDRESS__)
#define NO_GLIBC_HEAP
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NO_GLIBC_HEAP
#endif
#endif

// What a screen leaves behind: many blocks of decoded pictures, freed, under a block still in use, so that
// free() alone can trim none of them.
TEST(ReclaimMemory, GivesBackWhatWasFreedBelowBlocksStillInUse) {
#ifdef NO_GLIBC_HEAP
  GTEST_SKIP() << "the sanitizer's allocator keeps its own heap";
#else
  constexpr std::size_t BLOCK = 16 << 10;  // Below the size that the allocator maps apart.
  constexpr std::size_t BLOCKS = 4096;     // 64 MB.
  std::vector<void*> blocks(BLOCKS);
  for (void*& block : blocks) {
    block = std::malloc(BLOCK);
    std::memset(block, 1, BLOCK);
  }
  void* stillInUse = std::malloc(BLOCK);
  for (void* block : blocks) std::free(block);
  const std::size_t before = residentBytes();
  reclaimMemory();
  const std::size_t after = residentBytes();
  std::free(stillInUse);
  EXPECT_LT(after + (32 << 20), before)
      << "resident before " << (before >> 20) << " MB, after " << (after >> 20);
#endif
}

}  // namespace
}  // namespace platform
