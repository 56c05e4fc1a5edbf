/*
 * Shows a loudness setting as a row of bars and applies it to the effects or the music. The
 * buttons and the finger both change barLevel_, the one index from which the bars are lit and the
 * volume is read. The constructor only lights the bars, and does not apply the volume it was
 * given.
 */
#include "game/General/VolumeBar.h"

#include <algorithm>

#include "engine/display/Image.h"
#include "game/Main.h"
#include "game/Shortcuts.h"
#include "game/States/MenuKit.h"

namespace game {
namespace {

constexpr Vec2 BACKING_SIZE{86, 12};
constexpr Vec2 BACKING_OFFSET{-18, -3};
constexpr double BAR_SCALE = 0.5;
constexpr double DIMMED = 0.2;

}  // namespace

VolumeBar::VolumeBar(std::string kind, double volume) : kind_(std::move(kind)) {
  auto& backing = MenuKit::addTouchArea(*this, BACKING_SIZE);
  backing.alignPivot(HAlign::left, VAlign::top);
  backing.setPosition(BACKING_OFFSET);
  for (int step = 0; step <= CANT_BARS; ++step) {
    Sprite& holder = add<Sprite>();
    auto& picture = holder.add<Image>(texture(fmt::format("bar_volume_{}", step)));
    picture.setScale(BAR_SCALE);
    // Measured after the scaling, with a gap of 1: bars 8 wide would stand at 0, 9, 18 and so on.
    holder.x = (holder.width() + 1) * step;
    bars_.at(step) = &holder;
    // The levels rise, so the last match wins: 0.3 reaches 0.2 but not 0.35, and gives step 3.
    if (volume >= VOLUME_LEVELS.at(step)) barLevel_ = step;
  }
  updateBars();
  onTouch.add(*this, [this](const Touch& touch) { onTouched(touch); });
}

void VolumeBar::volumeUp() {
  barLevel_ = std::min(barLevel_ + 1, CANT_BARS);
  playSound("menu_select");
  updateVolume();
  updateBars();
}

void VolumeBar::volumeDn() {
  barLevel_ = std::max(barLevel_ - 1, 0);
  playSound("menu_select");
  updateVolume();
  updateBars();
}

void VolumeBar::updateBars() {
  for (int step = 0; step <= CANT_BARS; ++step) bars_.at(step)->alpha = step <= barLevel_ ? 1 : DIMMED;
}

void VolumeBar::updateVolume() const {
  const double volume = VOLUME_LEVELS.at(barLevel_);
  if (kind_ == "sound") Main::changeSound(volume);
  if (kind_ == "music") Main::changeMusic(volume);
}

void VolumeBar::onTouched(const Touch& touch) {
  if (touch.phase != TouchPhase::began && touch.phase != TouchPhase::moved) return;
  const Vec2 local = globalToLocal(touch.position);
  for (int step = 0; step <= CANT_BARS; ++step) {
    // The bars' bounds and the converted point are both in this sprite's coordinates. A touch
    // beside the bars keeps the level.
    if (bars_.at(step)->bounds().contains(local)) barLevel_ = step;
  }
  updateBars();
  updateVolume();
}

}  // namespace game
