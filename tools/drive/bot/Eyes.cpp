/*
 * Turns the running level into the Scene that the bot plans with. look() clears the previous
 * scene, reads the hero, sorts the other objects into items, hazards and solids, and comes to the
 * cells last. Solids narrow the hero's room and serve as surfaces for the cells' paths. Positions
 * are remembered from one look to the next to work out speeds, and the scene returned is a member
 * that the next look overwrites.
 */
#include "drive/bot/Eyes.h"

#include "game/GameElements/Categories.h"
#include "game/GameElements/Clonocells/Clonocelula.h"
#include "game/GameElements/Items/ClonoTrap.h"
#include "game/GameElements/Items/Fruit.h"
#include "game/GameElements/Items/PowerUp.h"
#include "game/GameElements/Tobrino.h"
#include "game/GameElements/WorldSpecific/WorldEnemy.h"
#include "game/Shortcuts.h"
#include "game/States/GameState.h"

namespace drive {
namespace {

using namespace game;

// One PHYSICS_STEP turns the acceleration into a change of velocity per frame, the other turns
// that into a stride. With a step of 1/60 it would be about 0.07.
constexpr double GRAVITY = 250 * PHYSICS_STEP * PHYSICS_STEP;  // Added to a stride in each frame.
constexpr double FLOOR = Constants::GAME_FLOOR - 5;
constexpr double LONGEST_STRIDE = 20;  // Anything that seems faster has been put somewhere else.
constexpr int SAFETY_MARGIN = 12;      // Frames of a protection that are not relied on.
constexpr double LEDGE = 2;            // He walks over anything as low as this.

// An object's position is its centre, while a Rect starts at its top left corner.
Rect boxOf(const PhysicsObject& object) {
  return {object.x - object.width() / 2, object.y - object.height() / 2, object.width(), object.height()};
}

std::vector<Rect> boxesOf(const PhysicsObject& object) {
  std::vector<Rect> boxes = object.body.boxes();
  for (Rect& box : boxes) {
    box.x += object.x;
    box.y += object.y;
  }
  return boxes;
}

double worthOf(Item& item) {
  if (item.is<Fruit>()) return Worth::TRIFLE;
  const auto* powerUp = item.as<PowerUp>();
  if (!powerUp) return Worth::GOOD;
  if (isSpecialItem(powerUp->id)) return Worth::VITAL;
  // A lobbed shot is harder to aim than the basic one.
  return powerUp->id == Drop::wpParabolic ? 0 : Worth::GOOD;
}

}  // namespace

Scene& Eyes::look(int frame) {
  // `frame` must grow from one look to the next, because strideOf() divides by the difference.
  sinceLastLook_ = frame - std::exchange(frame_, frame);
  // Only the places of the previous look are kept. The pointers in these maps serve as keys and
  // are not followed.
  std::swap(places_, lastPlaces_);
  places_.clear();
  surfaces_.clear();
  scene_.things.clear();

  // Has to come first: it resets the limits that seeSolid() then narrows.
  seeHero();
  level_.forEachObject([this](GameObject& object) {
    auto* physical = object.as<PhysicsObject>();
    if (physical && !physical->kill && physical->body.enabled()) see(*physical);
  });
  // Has to come after the objects, since foreseeCell() needs every surface to be known.
  level_.forEachCell([this](Clonocelula& cell) { seeCell(cell); });
  return scene_;
}

void Eyes::seeHero() {
  scene_.hero = boxOf(hero_);
  scene_.hero.x += hero_.velocity.x * PHYSICS_STEP;
  // The distance after which a position repeats in an arena that wraps: for a hero 30 wide, the
  // stage and 20 more. Without wrapping it is 0 and the limits are the edges of the stage.
  scene_.lap = level_.arena.toroidealX ? Constants::STAGE_WIDTH + 2 * hero_.width() / 3 : 0;
  scene_.left = -scene_.lap;
  scene_.right = Constants::STAGE_WIDTH + scene_.lap;
  scene_.home = Constants::STAGE_WIDTH_HALF;
  scene_.caution = 1;
  scene_.mayDash = hero_.dashingEnabled;
  scene_.mayShoot = hero_.shootingEnabled;

  // The protection is counted from the last look that found him without it, so its end is guessed
  // too early rather than too late. Last seen unhurt at frame 100, with 120 frames of blinking, he
  // has 100 + 120 - 130 - 12 = 78 frames left at frame 130.
  if (!hero_.isHurt()) lastUnhurt_ = frame_;
  if (!hero_.invulnerabilityOn()) lastVulnerable_ = frame_;
  const int blinkEnds = hero_.isHurt() ? lastUnhurt_ + frames(Constants::HURT_DURATION) : 0;
  const int powerEnds =
      hero_.invulnerabilityOn() ? lastVulnerable_ + frames(Constants::INVULNERABILITY_DURATION) : 0;
  scene_.safeFor = std::max(std::max(blinkEnds, powerEnds) - frame_ - SAFETY_MARGIN, 0);
}

void Eyes::see(PhysicsObject& object) {
  const Filter& filter = object.body.filter();
  if (filter.sensorGroup == Category::Projectile || object.is<Clonocelula>()) return;
  if (auto* item = object.as<Item>()) return seeItem(*item);
  // No return here: a hazard may also stand in his way, so it goes on to seeSolid().
  if (auto* hazard = object.as<WorldEnemy>()) seeHazard(*hazard);
  seeSolid(object);
}

void Eyes::seeSolid(const PhysicsObject& solid) {
  const std::string& name = solid.name;
  // These are for the cells to bounce off, whether or not the hero is stopped by them.
  if (name == "platform" || name == "LevelCels" || name == "wall" || name == "roof" || name == "vaus") {
    surfaces_.push_back({boxOf(solid), name == "platform"});
  }

  const Filter& filter = solid.body.filter();
  if (!filter.collidesWith(hero_.body.filter()) || filter.senses(hero_.body.filter())) return;
  const Rect& hero = scene_.hero;
  for (const Rect& box : boxesOf(solid)) {
    // Skips what is at foot level or above his head; y grows downwards. With his feet at 200, a
    // box whose top is at 199 is floor, and one whose top is at 190 can be a wall.
    if (box.y > hero.bottom() - LEDGE || box.bottom() < hero.y + LEDGE || name == "vaus") continue;
    if (box.center().x < hero_.x) {
      // The limits are for his centre, hence the half width: a wall ending at 40 stops a hero 20
      // wide at 50. The nearest wall wins.
      scene_.left = std::max(scene_.left, box.right() + hero.width / 2);
    } else {
      scene_.right = std::min(scene_.right, box.x - hero.width / 2);
    }
  }
}

void Eyes::seeCell(Clonocelula& cell) {
  if (cell.isDead()) return;
  Thing& thing = scene_.add(boxOf(cell), &cell);
  if (!cell.freezed()) foreseeCell(thing, cell, level_, surfaces_);
  thing.danger = cell.freezed() ? Danger::WARY : Danger::HURTS;
  // A target of 0 is passed over by isWorthFiring().
  thing.target = cell.shrugsOffHits() ? 0 : Worth::USUAL;
}

void Eyes::seeHazard(WorldEnemy& hazard) {
  const Filter& filter = hazard.body.filter();
  const bool touchesHero = filter.senses(hero_.body.filter()) || filter.collidesWith(hero_.body.filter());
  // Taken once for the whole body; each of its boxes becomes a thing of its own with the same
  // stride.
  const Vec2 stride = strideOf(hazard);
  for (const Rect& box : boxesOf(hazard)) {
    Thing& thing = scene_.add(box, &hazard);
    foresee(thing, hazard, stride);
    if (touchesHero) thing.danger = hazard.hurts ? Danger::HURTS : Danger::WARY;
    if ((filter.sensorGroup & Category::Boss) != 0) thing.target = Worth::USUAL;
  }
}

void Eyes::seeItem(Item& item) {
  if (item.picked()) return;
  Thing& thing = scene_.add(boxOf(item), &item);
  foresee(thing, item, strideOf(item));
  if (item.is<ClonoTrap>()) {
    thing.danger = Danger::HINDERS;
  } else if (boxOf(item).intersects(boxOf(hero_))) {
    // Only the start of a touch picks it, and this one began while he could not: he must step off it.
    thing.danger = Danger::WARY;
  } else {
    thing.prize = worthOf(item);
  }
}

// Many things are moved by hand or by a tween, and have no velocity to read.
Vec2 Eyes::strideOf(const PhysicsObject& object) {
  places_[&object] = object.position();
  if (const auto last = lastPlaces_.find(&object); last != lastPlaces_.end()) {
    // An object that moved 12 in 4 frames has a stride of 3. One that jumped 200 in that time
    // would have 50, which is too long to believe, and its velocity is used instead.
    const Vec2 stride = (object.position() - last->second) / sinceLastLook_;
    if (stride.length() < LONGEST_STRIDE) return stride;
  }
  return object.velocity * PHYSICS_STEP;
}

void Eyes::foresee(Thing& thing, const PhysicsObject& object, Vec2 stride) const {
  const Body& body = object.body;
  if (body.type() != BodyType::Dynamic || body.gravityScale == 0) return thing.moveBy(stride);

  const bool lands = (body.filter().collisionMask & Category::Level) != 0 && !level_.arena.toroidealY;
  const double lowest = FLOOR - thing.size.y / 2;
  // The measured stride is an average since the last look and lags behind a fall, so the vertical
  // part comes from the present velocity.
  stride.y = object.velocity.y * PHYSICS_STEP;
  for (int frame = 1; frame < FORESIGHT; ++frame) {
    Vec2& at = thing.path[frame] = thing.path[frame - 1] + stride;
    stride.y += GRAVITY * body.gravityScale;
    if (lands && at.y > lowest) {
      // `at` refers to the path itself, so the next frame goes on from the corrected height. With
      // an elasticity of 0.5, a downward stride of 4 becomes 1 upwards.
      at.y = lowest;
      stride.y *= -body.material().elasticity / 2;
    }
  }
}

}  // namespace drive
