// Whole files, read at once and replaced at once.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

// An open file or folder, closed with this object.
class Descriptor {
 public:
  explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
  Descriptor(Descriptor&& other) noexcept : descriptor_(other.release()) {}
  Descriptor& operator=(Descriptor&& other) noexcept;
  ~Descriptor();

  [[nodiscard]] int get() const { return descriptor_; }
  [[nodiscard]] int release() { return std::exchange(descriptor_, -1); }
  explicit operator bool() const { return descriptor_ >= 0; }

 private:
  int descriptor_;
};

// Nothing for a file that cannot be read, or that holds more than `largest` bytes.
[[nodiscard]] std::optional<std::string> readFile(const std::filesystem::path& path,
                                                  std::size_t largest = std::string().max_size());

// How replaceFile keeps the old bytes as the backup.
enum class Backup {
  // Under a second name, made before the new bytes take the file's name, so that there is no moment
  // without the file: a link, or a copy where the file system has none.
  alongside,
  // Moved to the backup's name right before the new bytes take the file's, and given the time of the move,
  // as a copy would have. Only for a folder that nothing sees in between: one in memory that is copied to
  // lasting storage only after the call, such as a page's.
  movedAside,
};

// Whenever the process dies or the power fails, `path` holds the old bytes or the new ones. The old ones
// move to backupOf(path). Throws std::system_error, and then the old file is still in place. Links and
// files where its drafts go are removed, never followed; a folder where any of these files goes is set
// aside, or removed if empty.
void replaceFile(const std::filesystem::path& path, std::string_view bytes,
                 Backup backup = Backup::alongside);

[[nodiscard]] std::filesystem::path backupOf(const std::filesystem::path& path);

// Renames what is at `path` to the first free `<path>.damaged-N`, and returns that name. Throws
// std::system_error.
std::filesystem::path setAside(const std::filesystem::path& path);

}  // namespace platform
