#include "platform/storage/Files.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

void require(bool succeeded, const char* call) {
  if (!succeeded) throw std::system_error(errno, std::generic_category(), call);
}

fs::path draftOf(fs::path path) { return path += ".tmp"; }

bool isPresent(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(fs::symlink_status(path, ignored));
}

// Nobody else's files have our names, but a folder may hold something of worth: it is only moved. Answers
// whether anything is left there.
bool clearFolderFrom(const fs::path& path) {
  std::error_code ignored;
  const fs::file_status status = fs::symlink_status(path, ignored);
  if (!fs::is_directory(status)) return fs::exists(status);
  if (::rmdir(path.c_str()) != 0) setAside(path);
  return false;
}

// Made anew, so that nothing that was there, a link least of all, receives the bytes. Mostly nothing is: what
// is, an old draft, a folder or a link, is cleared away only once the file cannot be made.
void writeAnew(const fs::path& path, std::string_view bytes) {
  constexpr int FLAGS = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  Descriptor file(::open(path.c_str(), FLAGS, 0644));
  if (!file && errno == EEXIST) {
    clearFolderFrom(path);
    require(::unlink(path.c_str()) == 0 || errno == ENOENT, "removal of an old draft");
    file = Descriptor(::open(path.c_str(), FLAGS, 0644));
  }
  require(static_cast<bool>(file), "open");
  while (!bytes.empty()) {
    const ssize_t written = ::write(file.get(), bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    require(written > 0, "write");
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  require(::fsync(file.get()) == 0, "sync");
  require(::close(file.release()) == 0, "close");
}

// A second name rather than a move, so that there is no moment without the file itself.
void keepAlongside(const fs::path& path) {
  const fs::path draft = draftOf(backupOf(path));
  clearFolderFrom(draft);
  require(::unlink(draft.c_str()) == 0 || errno == ENOENT, "removal of an old draft");
  if (::link(path.c_str(), draft.c_str()) != 0) {
    const auto bytes = readFile(path);
    require(bytes.has_value(), "read");
    writeAnew(draft, *bytes);
  }
  clearFolderFrom(backupOf(path));
  fs::rename(draft, backupOf(path));
}

// A link in the file's place keeps its own time, not its target's.
#ifdef __EMSCRIPTEN__
// The page's file system takes no flags there, and refuses them where it checks its calls; its saves folder
// holds no links.
constexpr int TIME_OF_THE_FILE_ITSELF = 0;
#else
constexpr int TIME_OF_THE_FILE_ITSELF = AT_SYMLINK_NOFOLLOW;
#endif

// The file is given the time of the move first, as a copy made now would have it: a store that copies what
// changed since its last copy goes by the time. A folder in the backup's place refuses the move, and is
// cleared. Should the draft not take the file's place, the file comes back.
void moveAsideFor(const fs::path& path, const fs::path& draft) {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const auto seconds = std::chrono::floor<std::chrono::seconds>(now);
  const timespec time{.tv_sec = static_cast<time_t>(seconds.count()),
                      .tv_nsec = static_cast<long>(std::chrono::nanoseconds(now - seconds).count())};
  const std::array times{time, time};
  require(::utimensat(AT_FDCWD, path.c_str(), times.data(), TIME_OF_THE_FILE_ITSELF) == 0,
          "time of the backup");
  std::error_code refused;
  fs::rename(path, backupOf(path), refused);
  if (refused) {
    clearFolderFrom(backupOf(path));
    fs::rename(path, backupOf(path));
  }
  try {
    fs::rename(draft, path);
  } catch (const std::system_error&) {
    std::error_code ignored;
    fs::rename(backupOf(path), path, ignored);
    throw;
  }
}

void syncFolderOf(const fs::path& path) {
  const Descriptor folder(::open(fs::absolute(path).parent_path().c_str(), O_RDONLY | O_CLOEXEC));
  require(folder && ::fsync(folder.get()) == 0, "sync of the folder");
}

}  // namespace

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
  if (this != &other) {
    if (descriptor_ >= 0) ::close(descriptor_);
    descriptor_ = other.release();
  }
  return *this;
}

Descriptor::~Descriptor() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

std::optional<std::string> readFile(const fs::path& path, std::size_t largest) {
  // Without waiting at the open, and only a plain file: a pipe in the way would hold the game forever.
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  struct stat status {};
  if (!file || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  std::string bytes;
  std::array<char, 16384> block;
  while (const ssize_t count = ::read(file.get(), block.data(), block.size())) {
    if (count < 0 && errno != EINTR) return std::nullopt;
    if (count > 0) bytes.append(block.data(), static_cast<std::size_t>(count));
    if (bytes.size() > largest) return std::nullopt;
  }
  return bytes;
}

void replaceFile(const fs::path& path, std::string_view bytes, Backup backup) {
  const fs::path draft = draftOf(path);
  try {
    writeAnew(draft, bytes);
    if (!clearFolderFrom(path)) {
      fs::rename(draft, path);
    } else if (backup == Backup::movedAside) {
      moveAsideFor(path, draft);
    } else {
      keepAlongside(path);
      fs::rename(draft, path);
    }
  } catch (const std::system_error&) {
    ::unlink(draft.c_str());
    throw;
  }
  syncFolderOf(path);
}

fs::path backupOf(const fs::path& path) { return fs::path(path) += ".bak"; }

fs::path setAside(const fs::path& path) {
  fs::path aside;
  int number = 0;
  do {
    aside = fmt::format("{}.damaged-{}", path.string(), ++number);
  } while (isPresent(aside));
  fs::rename(path, aside);
  return aside;
}

}  // namespace platform
