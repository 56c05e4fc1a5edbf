// The folder of the player's files. One process holds it at a time, and no crash leaves a file half written.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "platform/storage/Files.h"
#include "platform/storage/WriteQueue.h"

namespace platform {

class SaveFolder {
 public:
  // Runs after each file that reached the disk, on the thread that wrote it, with the file's path.
  using Written = std::function<void(const std::filesystem::path&)>;

  // Creates the folder if need be. Throws StartupError if it cannot, or if another process holds it.
  SaveFolder(std::filesystem::path path, Writing writing, Written written = {},
             Backup backup = Backup::alongside);
  // Waits for what is still to be written.
  ~SaveFolder();

  [[nodiscard]] const std::filesystem::path& path() const { return path_; }

  // Offers the file's text to `accept`, and failing that its last good copy. A file that is refused, holds
  // more than `largest` bytes or cannot be read is set aside under another name.
  void load(const std::string& name, std::size_t largest,
            const std::function<bool(const std::string&)>& accept);

  // Replaces the file with the text that `produce` gives, keeping the old one as `<name>.bak`. It may run
  // on another thread, or never if a newer save of the file overtakes it. A failure is logged.
  void save(const std::string& name, std::function<std::string()> produce);

  // Returns when everything saved so far has reached the disk or failed to, held or not.
  void wait();

  // In pairs: from the first hold to the last release, saves wait, and at the release each file is written
  // once, with its newest text. For the saves of several files that make one change, which would otherwise
  // write a file as often as it is saved.
  void hold() { queue_->hold(); }
  void release() { queue_->release(); }

 private:
  // Makes the folder again, and holds it, if it was removed or replaced while the game ran.
  void keepFolder();

  std::filesystem::path path_;
  Descriptor lock_;
  std::set<std::string> untouchable_;  // Damaged files that could not be set aside.
  Written written_;
  Backup backup_;
  std::unique_ptr<WriteQueue> queue_;
};

}  // namespace platform
