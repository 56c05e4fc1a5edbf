// A space pairs boxes by sweeping, and leaves out the pairs of one kind that cannot meet. These tests hold
// it to the plain answer: every two overlapping boxes whose filters let them meet, and no others.
#include <deque>
#include <set>

#include <gmock/gmock.h>

#include "engine/core/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/Space.h"

namespace engine {
namespace {

// Cells and shots each ignore their own kind; heroes and gates meet their own. Walls stand still.
constexpr std::array FILTERS{
    Filter{.sensorGroup = 1, .sensorMask = 2 | 4 | 16}, Filter{.sensorGroup = 2, .sensorMask = 1 | 8},
    Filter{.sensorGroup = 4, .sensorMask = 1 | 4}, Filter{.sensorGroup = 8, .sensorMask = 2 | 8}};
constexpr Filter WALL{.sensorGroup = 16, .sensorMask = 1};
constexpr Filter CELL_THAT_MEETS_CELLS{.sensorGroup = 1, .sensorMask = 1 | 2};

struct Box : ContactListener {
  Box(Space& space, BodyType type) : body(space, *this, type) {}

  void handleBeginContact(const Contact& contact) override { touching.insert(contact.otherAs<Box>()); }
  void handleEndContact(const Contact& contact) override { touching.erase(contact.otherAs<Box>()); }

  Body body;
  Rect bounds;
  std::set<const Box*> touching;
};

class Pairing : public testing::Test {
 protected:
  Box& add(BodyType type, const Rect& bounds, const Filter& filter) {
    Box& box = boxes.emplace_back(space, type);
    box.bounds = bounds;
    box.body.addBox(bounds.width, bounds.height);
    box.body.setPosition(bounds.center());
    box.body.setFilter(filter);
    box.body.sensor = true;
    box.body.gravityScale = 0;
    box.body.setEnabled(true);
    return box;
  }

  // A crowded arena: the boxes of a kind overlap one another many times over.
  void fill(int count) {
    for (int i = 0; i < count; ++i) {
      // No two edges line up: fractions differ between corners.
      const Rect bounds{random.below(200) + 0.25, random.below(150) + 0.25, random.below(40) + 10.5,
                        random.below(40) + 10.5};
      add(BodyType::Dynamic, bounds, FILTERS.at(random.below(static_cast<int>(FILTERS.size()))));
    }
    for (const double x : {0.0, 100.0, 190.0}) add(BodyType::Static, {x, 0, 10, 200}, WALL);
  }

  void step() {
    space.move(0.02);
    space.reportContacts();
  }

  // Who should touch whom, found the slow way.
  [[nodiscard]] static std::set<const Box*> expectedFor(const Box& box, const std::deque<Box>& all) {
    std::set<const Box*> expected;
    for (const Box& other : all) {
      if (&other != &box && other.body.enabled() && box.bounds.intersects(other.bounds) &&
          box.body.filter().senses(other.body.filter())) {
        expected.insert(&other);
      }
    }
    return expected;
  }

  void expectEveryPairFound() {
    int pairs = 0;
    for (const Box& box : boxes) {
      if (!box.body.enabled()) continue;
      EXPECT_EQ(box.touching, expectedFor(box, boxes));
      pairs += static_cast<int>(box.touching.size());
    }
    EXPECT_GT(pairs, 100);  // The arena is crowded enough to show a missing pair.
  }

  Space space;
  Random random{7};
  std::deque<Box> boxes;
};

TEST_F(Pairing, FindsEveryOverlapThatMayMeetAndNoOther) {
  fill(160);
  step();
  expectEveryPairFound();
}

TEST_F(Pairing, FollowsBoxesThatChangeTheirKindComeAndGo) {
  fill(120);
  step();
  for (std::size_t i = 0; i < boxes.size(); i += 3) {
    if (boxes[i].body.filter().sensorGroup == 1) boxes[i].body.setFilter(CELL_THAT_MEETS_CELLS);
  }
  for (std::size_t i = 1; i < boxes.size(); i += 5) boxes[i].body.setEnabled(false);
  fill(40);
  step();
  expectEveryPairFound();
}

}  // namespace
}  // namespace engine
