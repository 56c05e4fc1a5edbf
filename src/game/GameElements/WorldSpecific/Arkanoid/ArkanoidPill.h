// A capsule out of a broken brick. Only a paddle can catch it, and it changes that paddle's size.
#pragma once

#include "engine/display/Image.h"
#include "game/GameElements/Items/Item.h"
#include "game/Words.h"

namespace game {

class ArkanoidGameState;

// What a capsule makes of a paddle. Its word is the number of its picture.
enum class PillId { bigger, smaller, normal };
constexpr auto wordsOf(PillId) { return words("00", "01", "02"); }

class ArkanoidPill final : public Item {
 public:
  struct Params {
    Vec2 at;
    PillId id = PillId::bigger;
  };

  explicit ArkanoidPill(ArkanoidGameState& level);

  void initialize(const Params& params);
  void update(Seconds timeDelta) override;
  void handleBeginContact(const Contact& contact) override;

  PillId id = PillId::bigger;

 private:
  void pickItem(int player) override;

  ArkanoidGameState& level_;
  Image image_;
};

}  // namespace game
