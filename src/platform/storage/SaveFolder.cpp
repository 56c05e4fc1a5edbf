/*
 * Guards the folder with an flock and moves the player's files in and out of it. A save becomes a
 * queued job under its file name; the job checks the folder, makes the text and replaces the file
 * on whichever thread runs the queue. A load first runs the waiting jobs, so it reads the newest
 * saves. Names whose damaged file could not be moved are remembered, and saves to them are
 * refused.
 */
#include "platform/storage/SaveFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include "platform/Log.h"
#include "platform/StartupError.h"
#include "platform/storage/WriteQueue.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// The lock is on the folder itself, so the system lifts it however the process ends.
Descriptor lockFolder(const fs::path& path) {
  std::error_code error;
  fs::create_directories(path, error);
  Descriptor folder(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder) {
    // errno from open() serves only when creating the folder reported no error of its own.
    if (!error) error.assign(errno, std::generic_category());
    throw StartupError(fmt::format("cannot use the data folder {}: {}", path.string(), error.message()));
  }
  // LOCK_NB makes a second process fail at once instead of waiting. Only EWOULDBLOCK means another
  // holder: where locking fails for another reason, the game goes on without the lock.
  if (::flock(folder.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw StartupError(fmt::format("the game is already running on the data folder {}", path.string()));
  }
  return folder;
}

// Does not follow links, so a link to nothing counts as present and is set aside rather than
// skipped.
bool isPresent(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(fs::symlink_status(path, ignored));
}

bool setAsideUnreadable(const fs::path& path) {
  try {
    log("{} is unreadable: set aside as {}", path.string(), setAside(path).filename().string());
    return true;
  } catch (const std::system_error& error) {
    log("{} is unreadable and cannot be set aside: {}", path.string(), error.what());
    return false;
  }
}

// The path can name a new folder while the descriptor still holds the removed one, so device and
// inode are compared.
bool isSameFolder(const Descriptor& held, const fs::path& path) {
  struct stat heldFacts {
  }, pathFacts{};
  return ::fstat(held.get(), &heldFacts) == 0 && ::stat(path.c_str(), &pathFacts) == 0 &&
         heldFacts.st_dev == pathFacts.st_dev && heldFacts.st_ino == pathFacts.st_ino;
}

}  // namespace

SaveFolder::SaveFolder(fs::path path, Writing writing, Written written, Backup backup)
    : path_(std::move(path)),
      lock_(lockFolder(path_)),
      written_(std::move(written)),
      backup_(backup),
      queue_(std::make_unique<WriteQueue>(writing)) {}

// Members go in reverse order of declaration: queue_ goes first, and the jobs it still runs find
// lock_, path_ and written_ alive.
SaveFolder::~SaveFolder() = default;

void SaveFolder::load(const std::string& name, std::size_t largest,
                      const std::function<bool(const std::string&)>& accept) {
  wait();
  for (const fs::path& file : {path_ / name, backupOf(path_ / name)}) {
    if (!isPresent(file)) continue;
    // The backup is tried only when the main file is absent or refused. If neither is there,
    // accept is not called and the caller keeps what it had.
    if (const auto text = readFile(file, largest); text && accept(*text)) return;
    if (!setAsideUnreadable(file)) untouchable_.insert(name);
  }
}

void SaveFolder::save(const std::string& name, std::function<std::string()> produce) {
  if (untouchable_.contains(name)) return log("cannot save {}: a damaged file is in the way", name);
  queue_->put(name, [this, file = path_ / name, produce = std::move(produce)] {
    try {
      keepFolder();
      replaceFile(file, produce(), backup_);
      if (written_) written_(file);
    } catch (const std::exception& error) {
      log("cannot save {}: {}", file.string(), error.what());
    }
  });
}

void SaveFolder::wait() { queue_->wait(); }

void SaveFolder::keepFolder() {
  if (!isSameFolder(lock_, path_)) lock_ = lockFolder(path_);
}

}  // namespace platform
