/*
 * Steps a small space at a fixed rate and checks contacts, resting places and speeds against
 * worked numbers. The fixture makes bodies whose listener records collision angles and counts
 * sensor overlaps and ends. Each step moves the space and then reports its contacts. Gravity is
 * positive, so y grows downwards and a body landing on a floor records -90.
 */
#include <deque>
#include <functional>

#include <gmock/gmock.h>

#include "engine/physics/Body.h"
#include "engine/physics/Space.h"

namespace engine {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

// Expected distances rest on this: at speed 110 a body covers 2.75 a step.
constexpr double STEP = 1.0 / 40;
// The floor's centre at 279 less half its height of 10.
constexpr double FLOOR_TOP = 274;
constexpr Filter SOLID{.collisionGroup = 1, .collisionMask = 1};
constexpr Filter SENSING{.sensorGroup = 2, .sensorMask = 2};
constexpr Filter BOTH{.collisionGroup = 1, .collisionMask = 1, .sensorGroup = 2, .sensorMask = 2};

struct Thing : ContactListener {
  Thing(Space& space, BodyType type) : body(space, *this, type) {}

  void handleBeginContact(const Contact& contact) override {
    if (contact.sensor) {
      ++overlaps;
    } else {
      angles.push_back(contact.angle());
    }
    if (onBegin) onBegin(*contact.otherAs<Thing>());
  }
  void handleEndContact(const Contact&) override { ++ends; }
  // A one-way body refuses contacts from the side. The exact comparison with zero works only
  // because normals lie exactly on an axis.
  bool handlePreContact(const Contact& contact) const override { return !oneWay || contact.normal.y != 0; }

  Body body;
  std::vector<double> angles;
  // Counts beginnings and never goes down; ends counts both sensor contacts and collisions.
  int overlaps = 0;
  int ends = 0;
  bool oneWay = false;
  std::function<void(Thing&)> onBegin;
};

class Physics : public testing::Test {
 protected:
  Thing& add(BodyType type, Vec2 center, Vec2 size, Filter filter = SOLID) {
    Thing& thing = things.emplace_back(space, type);
    thing.body.addBox(size.x, size.y);
    thing.body.setPosition(center);
    thing.body.setFilter(filter);
    return thing;
  }
  Thing& addFloor() { return add(BodyType::Static, {240, 279}, {520, 10}); }
  Thing& addCell(Vec2 center, Vec2 velocity) {
    Thing& cell = add(BodyType::Dynamic, center, {26, 28});
    cell.body.gravityScale = 0;
    cell.body.setMaterial({.friction = 0});
    cell.body.setVelocity(velocity);
    return cell;
  }
  Thing& addHero(double friction = 5) {
    // Half the height of 34 puts the feet on the floor, which must already exist, or the hero
    // falls during the settling steps below. That landing is the first angle it records.
    Thing& hero = add(BodyType::Dynamic, {100, FLOOR_TOP - 17}, {20, 34}, BOTH);
    hero.body.sensor = true;
    hero.body.setMaterial({.friction = friction, .density = 3});
    run(10);
    return hero;
  }
  Thing& addShot(Vec2 center) {
    Thing& shot = add(BodyType::Kinematic, center, {6, 10}, SENSING);
    shot.body.sensor = true;
    return shot;
  }
  void run(int steps) {
    for (int i = 0; i < steps; ++i) {
      space.move(STEP);
      space.reportContacts();
    }
  }
  void drive(Thing& thing, double speed, int steps) {
    for (int i = 0; i < steps; ++i) {
      // Set anew before each step, since friction would otherwise slow the body.
      thing.body.setVelocityX(speed);
      run(1);
    }
  }

  // Declared before the things so that it outlives their bodies.
  Space space{{0, 250}};
  // A deque, because adding or removing at the back leaves references to the other things valid.
  std::deque<Thing> things;
};

TEST_F(Physics, NormalsLieExactlyOnAnAxisAndPointAwayFromTheOtherBody) {
  // In the first case the gap is 60 - 20 - 14 = 26 and a step falls 6.2, so the cell lands in the
  // fifth step, having drifted 5.5 sideways.
  const struct {
    Vec2 from, velocity;
    double own, others;
  } cases[] = {{{0, -60}, {44, 248}, -90, 90},
               {{0, 60}, {-44, -310}, 90, -90},
               {{60, 0}, {-88, 9}, 0, 180},
               {{-60, 0}, {88, -9}, 180, 0}};
  for (const auto& [from, velocity, own, others] : cases) {
    things.clear();
    Thing& block = add(BodyType::Static, {}, {40, 40});
    Thing& cell = addCell(from, velocity);
    run(20);
    EXPECT_THAT(cell.angles, ElementsAre(own));
    EXPECT_THAT(block.angles, ElementsAre(others));
  }
}

TEST_F(Physics, ALandingOnARowOfPlatformsIsNeverSideways) {
  // Centres 40 apart and widths of 40 make one flat top from 0 to 240, with seams where a cell
  // could wrongly catch a side.
  for (int i = 0; i < 6; ++i) add(BodyType::Static, {20.0 + 40 * i, 200}, {40, 10});
  for (int i = 0; i < 2000; ++i) {
    Thing& cell = addCell({80 + i * 0.0413, 150 + (i % 61) * 0.1}, {i % 2 ? 44.0 : -44.0, 248});
    run(30);
    ASSERT_FALSE(cell.angles.empty());
    ASSERT_THAT(cell.angles, Each(-90.0)) << "landing " << i;
    things.pop_back();
  }
}

TEST_F(Physics, NothingDroppedFromTheRoofPassesThroughTheFloor) {
  addFloor();
  for (int i = 0; i < 600; ++i) {
    const double height = i % 2 ? 14 : 4;
    // Half-unit shifts vary where in a step the floor is met. The first item falls 355 and reaches
    // about 421, over 10 a step, which is more than the floor's thickness.
    Thing& item = add(BodyType::Dynamic, {240, -83 + i * 0.5}, {14, height});
    item.body.setMaterial({.elasticity = i % 2 ? 0.8 : 0, .friction = 5});
    run(260);
    ASSERT_NEAR(item.body.position().y + height / 2, FLOOR_TOP, 0.2) << "drop " << i;
    things.pop_back();
  }
}

TEST_F(Physics, AKinematicShotIsReportedAgainstEveryTypeOfBodyAndPushesNothing) {
  for (const BodyType type : {BodyType::Static, BodyType::Kinematic, BodyType::Dynamic}) {
    things.clear();
    Thing& target = add(type, {0, 0}, {40, 10}, BOTH);
    target.body.gravityScale = 0;
    Thing& shot = addShot({0, 50});
    // At 5 a step the shot goes from 50 to -50, right through the target, so each side sees one
    // beginning and one end.
    shot.body.setVelocityY(-200);
    run(20);
    EXPECT_EQ(std::tuple(shot.overlaps, shot.ends, target.overlaps, target.ends), std::tuple(1, 1, 1, 1));
    EXPECT_EQ(target.body.position(), Vec2{});
  }
}

TEST_F(Physics, ASensorHeroStandsOnTheFloorWalksThroughWhatItSensesAndStopsAtAWall) {
  addFloor();
  add(BodyType::Static, {200, 260}, {20, 20}, BOTH);
  add(BodyType::Static, {305, 200}, {10, 420});
  Thing& hero = addHero();

  drive(hero, 110, 60);
  // The hero stops at 265, past the sensed box at 200 and short of the wall.
  EXPECT_NEAR(hero.body.position().x, 100 + 60 * 2.75, 1e-9);
  EXPECT_NEAR(hero.body.position().y, FLOOR_TOP - 17, 0.2);
  EXPECT_EQ(hero.overlaps, 1);

  // 60 steps of 6.875 would carry it far beyond the wall, whose face at 300 less half the hero's
  // width gives 290.
  drive(hero, 275, 60);
  EXPECT_NEAR(hero.body.position().x, 290, 0.2);
  EXPECT_THAT(hero.angles, ElementsAre(-90, 180));
}

TEST_F(Physics, FrictionStopsTheHeroSoonAndLaterOnSnow) {
  addFloor();
  for (const auto& [friction, distance] : {std::pair{5.0, 9.5}, {0.25, 47.0}}) {
    Thing& hero = addHero(friction);
    drive(hero, 110, 5);
    const double released = hero.body.position().x;
    run(100);
    EXPECT_NEAR(hero.body.position().x - released, distance, 0.5);
    things.pop_back();
  }
}

TEST_F(Physics, APerfectBounceKeepsItsSpeed) {
  add(BodyType::Kinematic, {0, 0}, {10, 50});
  add(BodyType::Kinematic, {200, 0}, {10, 50});
  Thing& ball = addCell({100, 0}, {173, 0});
  ball.body.setMaterial({.elasticity = 2147483647, .friction = 0});
  // The ball's centre has 164 to travel between the walls. In 500 seconds at 173 that allows about
  // 527 bounces, so 400 leaves a margin.
  run(20000);
  EXPECT_GT(ball.angles.size(), 400U);
  EXPECT_NEAR(std::abs(ball.body.velocity().x), 173, 1e-6);
}

TEST_F(Physics, GravityPullsEachBodyByItsOwnScale) {
  for (const double scale : {0.0, 0.5, 1.0, -2.0}) {
    Thing& thing = add(BodyType::Dynamic, {}, {10, 10});
    thing.body.gravityScale = scale;
    // 40 steps make one second, so the speed gained equals the scaled gravity: a scale of -2 gives
    // -500.
    run(40);
    EXPECT_NEAR(thing.body.velocity().y, 250 * scale, 1e-9) << scale;
    EXPECT_EQ(thing.body.velocity().x, 0) << scale;
    things.pop_back();
  }
}

TEST_F(Physics, ATurnedCompoundBodySlidesPastItsNeighbourOnTheGridAndLandsOnce) {
  constexpr double UNIT = 17.77778;
  addFloor();
  // The neighbour's right side reaches 1e-5 into the piece's column. So thin an overlap must not
  // count as a side hit or hold the piece up.
  add(BodyType::Static, {4.5 * UNIT + 1e-5, FLOOR_TOP - UNIT}, {UNIT, 2 * UNIT});
  Thing& piece = add(BodyType::Dynamic, {5.5 * UNIT, 0}, {UNIT, UNIT});
  piece.body.addBox(UNIT, UNIT, {0, -UNIT});
  // The quarter turn swings the second box from above the first to its right, away from the
  // neighbour.
  piece.body.setRotation(PI / 2);
  run(100);
  EXPECT_THAT(piece.angles, ElementsAre(-90));
  EXPECT_NEAR(piece.body.position().y, FLOOR_TOP - UNIT / 2, 0.2);
}

TEST_F(Physics, ARefusedCollisionIsPassedThroughUnreportedUntilTheBodiesPart) {
  add(BodyType::Kinematic, {0, 0}, {74, 9}).oneWay = true;
  Thing& cell = addCell({-60, 0}, {44, 0});
  run(40);
  // The cell is now inside the platform at x = -16. Rising 50 takes it out through the top, and
  // the refusal must last until then, though the way out is vertical.
  cell.body.setVelocity({0, -100});
  run(20);
  EXPECT_THAT(cell.angles, IsEmpty());
  EXPECT_NEAR(cell.body.position().x, -16, 1e-9);

  cell.body.setVelocity({0, 100});
  run(20);
  EXPECT_THAT(cell.angles, ElementsAre(-90));
}

TEST_F(Physics, ChangesInMidLifeBeginAndEndContacts) {
  Thing& brick = add(BodyType::Static, {100, 0}, {40, 10}, BOTH);
  Thing& fire = addShot({0, 0});
  // Returns running totals, so each line below shows what its change added to the one before.
  const auto after = [&](const std::function<void()>& change) {
    change();
    run(2);
    return std::pair(fire.overlaps, fire.ends);
  };
  EXPECT_EQ(after([&] { brick.body.setPosition({30, 0}); }), std::pair(0, 0));
  // The brick's left side is at 10: a width of 6 reaches 3, a width of 30 reaches 15. Widening to
  // 40 keeps the same contact and begins none.
  EXPECT_EQ(after([&] { fire.body.setBox(30, 10); }), std::pair(1, 0));
  EXPECT_EQ(after([&] { fire.body.setBox(40, 10); }), std::pair(1, 0));
  EXPECT_EQ(after([&] { brick.body.setType(BodyType::Kinematic); }), std::pair(1, 0));
  EXPECT_EQ(after([&] { fire.body.sensor = false; }), std::pair(1, 1));
  EXPECT_EQ(after([&] { fire.body.sensor = true; }), std::pair(2, 1));
  EXPECT_EQ(after([&] { fire.body.setFilter({}); }), std::pair(2, 2));
}

TEST_F(Physics, ARecycledBodyHearsNothingOfItsFormerContacts) {
  Thing& shot = addShot({0, 0});
  Thing& cell = add(BodyType::Kinematic, {0, 0}, {20, 20}, BOTH);
  run(1);
  cell.body.setEnabled(false);
  // No step has run since: disabling a body tells the other side at once.
  EXPECT_EQ(shot.ends, 1);

  cell.body.setPosition({100, 0});
  cell.body.setEnabled(true);
  run(2);
  EXPECT_EQ(std::pair(shot.ends, cell.ends), std::pair(1, 0));
}

TEST_F(Physics, AHandlerMayDisableDestroyAndMakeBodies) {
  Thing& shot = addShot({0, 0});
  Thing& first = add(BodyType::Static, {0, 0}, {20, 20}, SENSING);
  // Kept outside the deque so that the handler can destroy it alone.
  auto second = std::make_unique<Thing>(space, BodyType::Static);
  second->body.addBox(20, 20);
  second->body.setFilter(SENSING);
  shot.onBegin = [&](Thing&) {
    shot.body.setEnabled(false);
    second.reset();
    addShot({0, 0});
  };
  // The second step lets the shot made in the handler meet the first body.
  run(2);
  EXPECT_EQ(shot.overlaps, 1);
  EXPECT_EQ(std::pair(first.overlaps, first.ends), std::pair(1, 0));  // The new shot's.
}

}  // namespace
}  // namespace engine
