#include "bake/core/Cache.h"

#include <fcntl.h>
#include <glib.h>
#include <sys/file.h>
#include <unistd.h>

#include "bake/core/Digest.h"
#include "bake/core/Error.h"

namespace bake {
namespace {

/// Held for as long as it lives; the system lets go of it if the baker is killed.
class FileLock {
 public:
  explicit FileLock(const fs::path& file)
      : descriptor_(open(file.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0666)) {
    if (descriptor_ < 0) throw Error(file, "cannot be created");
    flock(descriptor_, LOCK_EX);
  }
  ~FileLock() { close(descriptor_); }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

 private:
  int descriptor_;
};

}  // namespace

fs::path Cache::defaultFolder() { return fs::path(g_get_user_cache_dir()) / "tobrino-bake"; }

// An entry is its bytes behind their own digest, so one that a power cut damaged is made again.
std::string Cache::obtain(const std::string& key, const std::function<std::string()>& make) const {
  fs::create_directories(folder_);
  const fs::path entry = folder_ / key;
  const FileLock lock(folder_ / (key + ".lock"));
  if (fs::exists(entry)) {
    const std::string kept = readFile(entry);
    std::string bytes = kept.substr(kept.find('\n') + 1);
    if (kept.starts_with(digest({bytes}))) {
      fs::last_write_time(entry, fs::file_time_type::clock::now());
      return bytes;
    }
  }
  std::string bytes = make();
  writeFile(entry, digest({bytes}) + '\n' + bytes);
  return bytes;
}

// The folder is the user's choice, so only files named like ours are ever removed.
void Cache::prune(std::chrono::hours unusedFor) const {
  const auto limit = fs::file_time_type::clock::now() - unusedFor;
  const std::size_t keyLength = digest({}).size();
  std::error_code error;  // Another baker may be pruning too.
  for (const auto& entry : fs::directory_iterator(folder_, error)) {
    const std::string key = entry.path().stem();
    const bool ours = key.size() == keyLength && key.find_first_not_of("0123456789abcdef") == key.npos;
    if (ours && entry.last_write_time(error) < limit) fs::remove(entry, error);
  }
}

}  // namespace bake
