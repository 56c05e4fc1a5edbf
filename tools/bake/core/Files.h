// Whole-file reading and writing. Bytes travel in strings; every failure is an `Error` naming the file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file);

/// Creates the folders, then replaces the file in one step. A file that holds `bytes` already keeps its date.
void writeFile(const fs::path& file, std::string_view bytes);

/// The files at any depth below `folder` with that extension (".svg"; all when empty), sorted.
/// A folder that does not exist has none.
std::vector<fs::path> listFiles(const fs::path& folder, std::string_view extension = {});

/// A private folder that is removed with everything in it.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const fs::path& path() const { return path_; }
  fs::path operator/(const fs::path& name) const { return path_ / name; }

 private:
  fs::path path_;
};

}  // namespace bake
