#include "platform/storage/Files.h"

#include <array>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

void require(bool succeeded, const char* call) {
  if (!succeeded) throw std::system_error(errno, std::generic_category(), call);
}

fs::path draftOf(fs::path path) { return path += ".tmp"; }

void writeDurably(const fs::path& path, std::string_view bytes) {
  Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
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
void backUp(const fs::path& path) {
  const fs::path draft = draftOf(backupOf(path));
  fs::remove(draft);
  std::error_code noHardLinks;
  fs::create_hard_link(path, draft, noHardLinks);
  if (noHardLinks) fs::copy_file(path, draft);
  fs::rename(draft, backupOf(path));
}

void syncFolderOf(const fs::path& path) {
  const Descriptor folder(::open(fs::absolute(path).parent_path().c_str(), O_RDONLY | O_CLOEXEC));
  require(folder && ::fsync(folder.get()) == 0, "sync of the folder");
}

}  // namespace

Descriptor::~Descriptor() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

std::optional<std::string> readFile(const fs::path& path) {
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file) return std::nullopt;
  std::string bytes;
  std::array<char, 16384> block;
  while (const ssize_t count = ::read(file.get(), block.data(), block.size())) {
    if (count < 0 && errno != EINTR) return std::nullopt;
    if (count > 0) bytes.append(block.data(), static_cast<std::size_t>(count));
  }
  return bytes;
}

void replaceFile(const fs::path& path, std::string_view bytes) {
  const fs::path draft = draftOf(path);
  try {
    writeDurably(draft, bytes);
    if (fs::exists(path)) backUp(path);
    fs::rename(draft, path);
  } catch (const std::system_error&) {
    ::unlink(draft.c_str());
    throw;
  }
  syncFolderOf(path);
}

fs::path backupOf(const fs::path& path) { return fs::path(path) += ".bak"; }

}  // namespace platform
