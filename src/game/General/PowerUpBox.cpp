/*
 * Builds the picture of a power-up from three layers: a back that depends on the kind of item, the
 * power-up's own image and a shine. The constructor adds them in the order in which the members
 * are declared, and makeBlack tints all three.
 */
#include "game/General/PowerUpBox.h"

#include "game/General/GameData.h"
#include "game/Shortcuts.h"

namespace game {
namespace {

constexpr double SHINE_DROP = 8;

std::string_view frameOf(PowerUpId id) {
  switch (id) {
    case PowerUpId::freeze:
    case PowerUpId::bomb: return "item_powers";
    case PowerUpId::energy:
    case PowerUpId::shield:
    case PowerUpId::invulnerability: return "item_cells";
    default: return "item_weapon";
  }
}

TextureAtlas atlasNamed(std::string_view name) {
  return GameData::getInstance().assets.getTextureAtlas(name);
}

}  // namespace

PowerUpBox::PowerUpBox(PowerUpId id, std::string_view atlasName)
    : back_(add<AnimationSequence>(globalJuggler(), atlasNamed(atlasName), frameOf(id))),
      front_(add<Image>(texture(fmt::format("pu_{}", id)))),
      shine_(add<AnimationSequence>(globalJuggler(), atlasNamed(atlasName), "fx_item_front_idle", true)) {
  back_.stop();
  shine_.alignPivot(HAlign::center, VAlign::bottom);
  // Hung by its bottom centre, the shine reaches 8 units below the back's lower edge.
  shine_.setPosition(back_.width() / 2, back_.height() + SHINE_DROP);
}

void PowerUpBox::makeBlack() { back_.color = front_.color = shine_.color = BLACK; }

}  // namespace game
