/*
 * Moves whole files between disk and strings, lists folders and keeps scratch folders. Writing
 * first compares with what is there, then goes through a draft beside the target.
 */
#include "bake/core/Files.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include <unistd.h>

#include "bake/core/Error.h"

namespace bake {

std::string readFile(const fs::path& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  if (error) throw Error(file, error.message());
  std::string bytes(size, '\0');
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
    throw Error(file, "cannot be read");
  }
  return bytes;
}

void writeFile(const fs::path& file, std::string_view bytes) {
  std::error_code error;
  // When the size query fails it yields the largest value of its type, so a missing file fails
  // this test and gets written.
  if (fs::file_size(file, error) == bytes.size() && readFile(file) == bytes) return;
  fs::create_directories(fs::absolute(file).parent_path());

  // The thread's id keeps parallel writers of one file from sharing a draft, and the same folder
  // lets the rename replace the file in one step.
  const fs::path draft = fmt::format("{}.{}.draft", file.string(), gettid());
  std::ofstream out(draft, std::ios::binary);
  out.write(bytes.data(), std::ssize(bytes));
  // Closing flushes the buffer, so a full disk shows in the stream's state before the rename.
  out.close();
  if (out) fs::rename(draft, file, error);
  if (!out || error) {
    fs::remove(draft, error);
    throw Error(file, "cannot be written");
  }
}

std::vector<fs::path> listFiles(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
      files.push_back(entry.path());
    }
  }
  // Directory iteration has no fixed order.
  std::ranges::sort(files);
  return files;
}

TemporaryFolder::TemporaryFolder() {
  std::string name = fs::temp_directory_path() / "tobrino-bake-XXXXXX";
  if (mkdtemp(name.data()) == nullptr) throw Error(name, "cannot be created");
  path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace bake
