/*
 * Makes a uniquely named folder under the system's temporary one and deletes the whole tree on
 * destruction.
 */
#include "platform/storage/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace platform {

TemporaryFolder::TemporaryFolder() {
  std::string name = std::filesystem::temp_directory_path() / "tobrino-XXXXXX";
  // mkdtemp replaces the X's inside name, which then holds the real path.
  if (!::mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
  path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace platform
