/*
 * Keeps a row of hearts in step with a player's count, where heart `i` stands for the count `i`.
 * The constructor shows those up to the starting count, and `setHealth` then plays the change of
 * one heart per call, so the count has to move in steps of one. The face reacts at the same time
 * and calms down when its pop ends.
 */
#include "game/GameElements/HUD/HUDLife.h"

#include "game/GameElements/HUD/LifeHeart.h"
#include "game/General/Traduction.h"

namespace game {
namespace {

constexpr Vec2 FIRST_HEART{22, 3};
constexpr double HEART_SPACING = 14;
constexpr Seconds POP_TIME = 1.2s;
constexpr Vec2 NAME_SIZE{60, 12};

constexpr double NAME_FONT_SIZE = Constants::FONT_SIZE_HUD_M;
constexpr Color NAME_COLOR = Constants::FONT_YELLOW;

std::string nameOf(int player) { return Traduction::getTrad(fmt::format("player_name_{}", player)); }

}  // namespace

std::vector<GlyphCache::Wanted> HUDLife::nameGlyphs(int player, double pixelsPerUnit) {
  return TextField::glyphsOf(nameOf(player), panelNameFormat(player, NAME_FONT_SIZE, NAME_COLOR), NAME_SIZE,
                             pixelsPerUnit);
}

// `pictureOf` reads `player_`, which is ready in time because the class declares it before
// `icon_`.
HUDLife::HUDLife(Juggler& clock, int player, int health, bool showData)
    : player_(player),
      icon_(add<HUDIcon>(clock, player, pictureOf(Face::calm), pictureOf(Face::calm) + 'w')) {
  const Rect nameBox{16, icon_.bounds().y + 1.5, NAME_SIZE.x, NAME_SIZE.y};
  addPanelName(*this, player, nameBox, NAME_FONT_SIZE, NAME_COLOR).text = nameOf(player);

  auto& row = add<Sprite>();
  row.scaleX = mirrorOf(player);
  for (int i = 0; LifeHeart * &heart : hearts_) {
    heart = &row.add<LifeHeart>(clock);
    heart->setPosition(FIRST_HEART.x + i * HEART_SPACING, FIRST_HEART.y);
    heart->visible = showData && i <= health;
    ++i;
  }
  if (health == 0) hearts_[0]->setTilt();
  if (!showData) addCentred(row, "heart_infinite", FIRST_HEART, HALF_SIZE);
}

void HUDLife::setHealth(int value, bool hurt) {
  // A loss from 2 to 1 empties heart 2, and a gain from 1 to 2 fills it. An index outside the row
  // plays no heart.
  if (const int changed = hurt ? value + 1 : value; changed >= 0 && changed < std::ssize(hearts_)) {
    LifeHeart& heart = *hearts_[changed];
    heart.visible = true;
    hurt ? heart.lose() : heart.gain();
  }
  // At -1 neither applies, so heart 0 is left to play its loss.
  if (value > 0) hearts_[0]->setNormal();
  if (value == 0) hearts_[0]->setTilt();

  icon_.face.texture = texture(pictureOf(hurt ? Face::hurt : Face::glad));
  icon_.pop(POP_TIME).onComplete([this] { icon_.face.texture = texture(pictureOf(Face::calm)); });
  icon_.flash(hurt ? Ease::easeIn : Ease::easeOut);
}

std::string HUDLife::pictureOf(Face face) const {
  return fmt::format("health_icon{}_{}", player_, static_cast<int>(face));
}

}  // namespace game
