/*
 * Switches a kinematic paddle between three widths: 74, 148 and 37. Each public method hands
 * changeSize the new size and a starting scale chosen from the old size; that resizes the body,
 * swaps the picture and eases its scale back to 1.
 */
#include "game/GameElements/WorldSpecific/Arkanoid/ArkanoidVaus.h"

#include "game/Constants.h"
#include "game/GameElements/Categories.h"
#include "game/Shortcuts.h"

namespace game {
namespace {

constexpr double NORMAL_WIDTH = 74;
constexpr double HEIGHT = 9;
constexpr Seconds RESIZE_TIME = 0.4s;

constexpr Filter FILTER{.collisionGroup = Category::Level,
                        .collisionMask = Category::GoodGuys | Category::BadGuys | Category::Items,
                        .sensorGroup = Category::Vaus,
                        .sensorMask = Category::BadGuys};

double widthOf(VausSize size) {
  switch (size) {
    case VausSize::big: return NORMAL_WIDTH * 2;
    case VausSize::small: return NORMAL_WIDTH / 2;
    default: return NORMAL_WIDTH;
  }
}

}  // namespace

ArkanoidVaus::ArkanoidVaus(State& level, Vec2 at, int playerN)
    : PhysicsObject(level, "vaus", Constants::PLATFORM_Z,
                    {.type = BodyType::Kinematic, .width = NORMAL_WIDTH, .height = HEIGHT, .filter = FILTER}),
      player(playerN) {
  setPosition(at);
  offsetY = 1;
  view.addChild(image_);
  dress();
}

// The scale is the old width over the new, 74 / 148 or 37 / 148, so the picture grows from its
// former size.
void ArkanoidVaus::makeBigger() { changeSize(VausSize::big, size_ == VausSize::normal ? 0.5 : 0.25); }

// Above 1, so that the picture shrinks into its new width.
void ArkanoidVaus::makeSmaller() { changeSize(VausSize::small, size_ == VausSize::normal ? 1.5 : 2.5); }

void ArkanoidVaus::makeNormal() { changeSize(VausSize::normal, size_ == VausSize::small ? 0.75 : 1.75); }

void ArkanoidVaus::changeSize(VausSize newSize, double proportion) {
  if (size_ == newSize) return;
  size_ = newSize;
  resize(widthOf(size_), HEIGHT);
  dress();

  // Drops an ease that is still running, or two tweens would write scaleX at once.
  sizeTween_.dropCallbacks();
  image_.scaleX = proportion;
  movesUnderPause = true;
  globalJuggler().tween(sizeTween_, RESIZE_TIME, Ease::easeOut).to(image_.scaleX, 1);
}

void ArkanoidVaus::dress() {
  image_.texture = texture(fmt::format("vaus_{}", size_));
  image_.alignPivot();
}

}  // namespace game
