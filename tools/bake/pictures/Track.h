// One line of a <tracks> element: the keyframes of one property.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bake/pictures/Easing.h"

namespace bake {

/// The time over which a clip's tracks run.
struct Timeline {
  double span = 1;  ///< The frame that "100%" means.
  bool loops = false;
};

class Track {
 public:
  /// The way to an element, by the ids of some of its ancestors and its own; empty for the tracks' parent.
  struct Target {
    std::string written;
    std::vector<std::string> ids;
    bool optional = false;
  };

  /// Throws `std::invalid_argument` if the line is malformed.
  Track(std::string_view line, Timeline timeline);

  /// Nothing before the first key of a property that does not blend.
  std::optional<std::string> valueAt(double frame) const;

  std::vector<Target> targets;
  std::string property;

 private:
  struct Key {
    std::optional<double> frame;
    std::string value;
    Easing easing;
  };

  void readTargets(std::string_view list);
  bool readOption(std::string_view word);
  Key readKey(std::string_view text) const;
  void spreadKeys();
  bool blends() const { return property != "swap" && property != "show"; }

  Timeline timeline_;
  double delay_ = 0;
  Easing easing_ = findEasing("smooth");
  std::vector<Key> keys_;
};

}  // namespace bake
