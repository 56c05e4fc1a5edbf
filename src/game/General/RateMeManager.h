// The links that lead out of the game. Their addresses are settings, in assets/services.json.
#pragma once

#include "game/General/Singleton.h"
#include "game/Words.h"

namespace game {

enum class Link { Store, Facebook, Instagram, Twitter, Steam };
constexpr auto wordsOf(Link) { return words("Store", "Facebook", "Instagram", "Twitter", "Steam"); }

// A link without an address logs a line and does nothing.
void openLink(Link link);

class RateMeManager : public Singleton<RateMeManager> {
 public:
  void openStore() { openLink(Link::Store); }

 private:
  friend Singleton;
  RateMeManager() = default;
};

}  // namespace game
