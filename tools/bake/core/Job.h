// The unit of baking: a function from sources to files, and a key that says when it must run again.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace bake {

/// The folder that the game reads at run time.
inline const std::string DATA_FOLDER = "data_mobile/";
/// The folder whose files are compiled into the program.
inline const std::string EMBEDDED_FOLDER = "embedded/";
/// The program's icon, laid out as a desktop's icon theme wants it.
inline const std::string ICON_FOLDER = "icon/";

/// The bytes of each file, by a path that starts with one of the two folders above.
using Outputs = std::map<std::string, std::string>;

struct Job {
  /// A `digest` of everything that the outputs' names and bytes depend on. It must hold no absolute path,
  /// or checkouts could not share results.
  std::string key;
  /// Runs on any thread, and only when the key is new. Reports a broken source by throwing `Error`.
  std::function<Outputs()> make;
};

}  // namespace bake
