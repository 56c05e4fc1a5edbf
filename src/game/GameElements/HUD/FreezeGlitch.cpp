/*
 * Draws noise from two sets of strips, which start scatters and update moves on the same steps.
 * The jumping strips jitter and now and then leap to a random height, while the rising ones climb
 * and wrap round to the bottom.
 */
#include "game/GameElements/HUD/FreezeGlitch.h"

#include "engine/display/Image.h"
#include "game/General/GameData.h"
#include "game/Shortcuts.h"

namespace game {
namespace {

constexpr double JUMP_RANGE = 252;
constexpr double JITTER = 15;
constexpr int FRAMES_TO_JUMP = frames(6);

constexpr std::array RISING_START{210.0, 105.0, 21.0};
constexpr double RISE = 1.5;
constexpr double RISING_TOP = 30;
constexpr double RISING_BOTTOM = 294;
constexpr double RISING_SCATTER = 21;

void moveAndFlip(Sprite& strip, double distance) {
  strip.y += distance;
  strip.scaleY = -strip.scaleY;
  strip.scaleX = rng().chance(0.5) ? 1 : -1;
}

}  // namespace

FreezeGlitch::FreezeGlitch()
    : jumping_{addStrip("noise_big"), addStrip("noise_medium"), addStrip("noise_small")},
      rising_{addStrip("noise_small"), addStrip("noise_small"), addStrip("noise_small")} {
  touchable = visible = false;
}

Sprite* FreezeGlitch::addStrip(std::string_view picture) {
  auto& strip = add<Sprite>();
  const double half = strip.add<Image>(texture(picture)).width();
  // The second copy overlaps the first by at least a pixel, to leave no seam: a width of 200 puts
  // it at 199.
  strip.add<Image>(texture(picture)).x = std::trunc(half - 1);
  strip.alignPivot();
  return &strip;
}

void FreezeGlitch::start() {
  visible = true;
  for (std::size_t i = 0; i < rising_.size(); ++i)
    rising_[i]->y = RISING_START[i] - rng().between(0, RISING_SCATTER);
  for (Sprite* strip : jumping_) strip->y = rng().between(0, JUMP_RANGE);
}

void FreezeGlitch::update(int count) {
  if (count % frames(1) != 0) return;

  for (Sprite* strip : jumping_) {
    moveAndFlip(*strip, rng().between(-JITTER, JITTER));
    // Between jumps a strip only jitters; on a jump it is also shown or hidden at random.
    if (count % FRAMES_TO_JUMP != 0) continue;
    strip->visible = rng().chance(0.5);
    strip->y = rng().between(0, JUMP_RANGE);
  }
  for (Sprite* strip : rising_) {
    moveAndFlip(*strip, -RISE - rng().next());
    // A strip that climbs above 30 comes back between 273 and 294, so that the strips do not
    // return in step.
    if (strip->y < RISING_TOP) strip->y = RISING_BOTTOM - rng().between(0, RISING_SCATTER);
    // The rising strips still move without high graphics, but are not seen.
    if (!GameData::getInstance().graphicsHigh) strip->visible = false;
  }
}

}  // namespace game
