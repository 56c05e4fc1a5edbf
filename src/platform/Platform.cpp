#include "platform/Platform.h"

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/Log.h"

namespace platform {

Platform::Platform() {
#ifdef __GLIBC__
  // Left to adapt this limit, the allocator holds on to tens of megabytes of pictures that were only decoded.
  constexpr int RETURNED_WHEN_FREED = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, RETURNED_WHEN_FREED);
#endif
}

// Where the system cannot tell, as in a browser's page, the root of the file system, where the page lays
// the game's files.
std::filesystem::path Platform::appFolder() {
  std::error_code unknown;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", unknown);
  return unknown ? std::filesystem::path("/") : program.parent_path();
}

std::filesystem::path Platform::dataFolder() {
  const std::filesystem::path beside = appFolder() / "data_mobile";
  const std::filesystem::path installed = appFolder().parent_path() / "share/tobrino/data_mobile";
  return !std::filesystem::is_directory(beside) && std::filesystem::is_directory(installed) ? installed
                                                                                            : beside;
}

bool Platform::openLink(std::string_view address) {
  // The system's opener would as gladly run a file or take an option.
  const bool web = address.starts_with("https://") || address.starts_with("http://");
  const bool printable =
      std::all_of(address.begin(), address.end(), [](char c) { return c > ' ' && c <= '~'; });
  if (web && printable && openInBrowser(std::string(address))) return true;
  log("cannot open the link \"{}\"", address);
  return false;
}

}  // namespace platform
