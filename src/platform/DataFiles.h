// Brings the game's data files to where the game reads them. On the desktop they are all there from the
// start; a page downloads them when a screen first asks for them.
#pragma once

#include <filesystem>
#include <vector>

namespace platform {

class DataFiles {
 public:
  // The number of a request.
  using Ticket = int;

  // The files are there from the start.
  [[nodiscard]] static DataFiles& present();

  virtual ~DataFiles() = default;

  // Files and folders below Platform::dataFolder(), by their whole paths. An atlas's descriptor brings its
  // pack, and a folder every file below it. What has come already is not fetched again.
  [[nodiscard]] virtual Ticket fetch(const std::vector<std::filesystem::path>& paths) = 0;
  // The share of the request that has come, by size, from 0 to 1. It is 1 once every file has come or
  // failed to; a file that failed is then missing to whoever reads it.
  [[nodiscard]] virtual double arrived(Ticket ticket) const = 0;
};

}  // namespace platform
