/*
 * Puts one named object into a running level, with its place and other traits taken from the rest
 * of the words. spawn finds the name in the SPAWNERS table and hands the level and a Fields reader
 * to that row's function, which asks for its fields by name, with defaults, and then makes the
 * object through the level. Objects that belong to one world go through a dynamic_cast first and
 * throw Error elsewhere. The fields are finished only after the function has asked for those it
 * knows. give stands apart and activates a power-up for the hero directly.
 */
#include "drive/Spawn.h"

#include "drive/Error.h"
#include "drive/Fields.h"
#include "game/GameElements/Clonocells/ClonoMoco.h"
#include "game/GameElements/Items/Fruit.h"
#include "game/GameElements/Items/PowerUp.h"
#include "game/GameElements/Tobrino.h"
#include "game/Levels/PacmanWorld/Level_010.h"
#include "game/Levels/SnowBrosWorld/Level_010.h"
#include "game/States/GameStates/DonkeyKongGameState.h"
#include "game/States/GameStates/PongGameState.h"
#include "game/States/GameStates/WonderBoyGameState.h"

namespace game {
constexpr auto wordsOf(ClonoMoco::Kind) { return words("escupitajo", "bala_canion", "bala_bomba", "bala_x"); }
}  // namespace game

namespace drive {
namespace {

using namespace game;

// Where most objects appear when the words name no place; columnOf uses its x alone.
constexpr Vec2 MID_AIR{240, 100};

double columnOf(Fields& fields) { return fields.number("x", MID_AIR.x); }

// The field is in degrees: the default 90 becomes about 1.571 radians.
double headingOf(Fields& fields) { return toRadians(fields.number("angle", 90)); }

template <CellKind kind>
void spawnCell(GameState& level, Fields& fields) {
  const Vec2 at = fields.place(MID_AIR);
  const CellRequest request{.startingDirection = fields.word("direction", Direction::right),
                            .x = at.x - level.lateralWidth,
                            .y = at.y,
                            .rank = fields.word("rank", Rank::basic),
                            .powerUpToCreate = fields.word("drop", Drop::random),
                            .nevada = fields.flag("nevada")};
  // The level's count and quota are set aside for the call and put back after it, so the extra
  // cell does not change them. With 5 cells counted and a quota of 5, the call sees a quota of 6;
  // afterwards both are 5 again.
  const int made = level.nCels;
  const int quota = std::exchange(level.cantCels, made + 1);
  level.createCell(kind, request);
  level.nCels = made;
  level.cantCels = quota;
}

void spawnBullet(GameState& level, Fields& fields) {
  level.clonoMocoPool.get({.at = fields.place(MID_AIR),
                           .inclination = headingOf(fields),
                           .kind = fields.word("kind", ClonoMoco::Kind::escupitajo)});
}

void spawnPowerUp(GameState& level, Fields& fields) {
  const Drop id = fields.word("id", Drop::energy);
  // Drop is wider than what may be spawned here: a value that is neither a power-up nor a special
  // item is refused before the pool is touched.
  if (!isPowerUp(id) && !isSpecialItem(id)) throw Error(fmt::format("not an item: {}", id));
  level.powerUpPool.get({.at = fields.place(MID_AIR), .id = id});
}

void spawnFruit(GameState& level, Fields& fields) {
  const double number = fields.number("fruitN", 0);
  // Both 0 and BAG are accepted. The test is made on the number as read, before the cast drops its
  // fraction: 2.7 gives fruit 2, and -0.5 is refused rather than becoming 0.
  if (number < 0 || number > Fruit::BAG) throw Error(fmt::format("not a fruit: {}", number));
  level.fruitPool.get({.at = fields.place(MID_AIR), .fruitN = static_cast<int>(number)});
}

DonkeyKongGameState& buildingSite(GameState& level) {
  if (auto* site = dynamic_cast<DonkeyKongGameState*>(&level)) return *site;
  throw Error("that belongs to the DonkeyKong world");
}

void spawnBarrel(GameState& level, Fields& fields) {
  const Vec2 at = fields.place(MID_AIR);
  buildingSite(level).createWoodBarrel(at, fields.word("kind", BarrelKind::wood_barrel),
                                       fields.word("drop", Drop::random));
}

void spawnFire(GameState& level, Fields& fields) {
  buildingSite(level).firePool.get(
      {.at = fields.place(MID_AIR),
       .toTheRight = fields.word("direction", Direction::right) == Direction::right});
}

void spawnEmbers(GameState& level, Fields& fields) { buildingSite(level).createEmbers(columnOf(fields)); }

void spawnAxe(GameState& level, Fields& fields) {
  auto* island = dynamic_cast<WonderBoyGameState*>(&level);
  if (!island) throw Error("that belongs to the WonderBoy world");
  island->createAxe(fields.place({240, 248}), fields.word("direction", Direction::right) == Direction::right);
}

PacmanGameState& maze(GameState& level) {
  if (auto* neon = dynamic_cast<PacmanGameState*>(&level)) return *neon;
  throw Error("that belongs to the Pacman world");
}

// A side pill, or with `super` the finale's pill in the middle.
void spawnPill(GameState& level, Fields& fields) {
  // The two pills come by different ways: the super one is added to the level as a new object, the
  // side one comes from pillPool, and only the latter reads the side field.
  PacmanGameState& neon = maze(level);
  if (fields.flag("super")) return level.add<PacmanPill>(neon).makeLevelX();
  neon.pillPool.get({.left = fields.word("side", Direction::left) == Direction::left});
}

// The finale's ghost, brought out at `x` and let loose; with `blue` it has taken fright already.
void spawnGhost(GameState& level, Fields& fields) {
  auto* finale = dynamic_cast<Levels::PacmanWorld::Level_010*>(&level);
  // Null both in another level and when the finale returns no ghost, so the one test below covers
  // the two.
  PacmanGhost* ghost = finale ? finale->ghost() : nullptr;
  if (!ghost) throw Error("only the Pacman finale has a ghost");
  // The default is the ghost's own x, so without the field it stays where it is.
  ghost->x = fields.number("x", ghost->x);
  ghost->visible = true;
  ghost->move = true;
  if (fields.flag("blue")) ghost->activatePill();
}

void spawnSnow(GameState& level, Fields& fields) {
  auto* finale = dynamic_cast<Levels::SnowBrosWorld::Level_010*>(&level);
  if (!finale) throw Error("that belongs to the SnowBros finale");
  finale->createSnowProjectile(fields.place(MID_AIR),
                               fields.word("direction", Direction::right) == Direction::right);
}

// A further ball, heading down towards `direction`. It hurts and pops like the others, but counts no goals.
void spawnBall(GameState& level, Fields& fields) {
  auto* court = dynamic_cast<PongGameState*>(&level);
  if (!court) throw Error("that belongs to the Pong world");
  const Vec2 at = fields.place(MID_AIR);
  const bool toTheRight = fields.word("direction", Direction::right) == Direction::right;
  auto& ball = court->add<PongBall>(*court, court->difficulty, false);
  ball.setPosition(at);
  // Both parts have the size of speed(), so the ball moves on a diagonal: at speed 3 the velocity
  // is (3, 3), or (-3, 3) to the left.
  ball.velocity = Vec2{toTheRight ? 1.0 : -1.0, 1} * ball.speed();
}

struct Spawner {
  std::string_view className;
  void (*make)(GameState&, Fields&);
};

// A world's own hazard is one more row. Its function takes the level as that world's state with dynamic_cast.
constexpr Spawner SPAWNERS[] = {
    {"ClonocelulaMayor", spawnCell<CellKind::mayor>},
    {"ClonocelulaMedia", spawnCell<CellKind::media>},
    {"ClonocelulaMenor", spawnCell<CellKind::menor>},
    {"ClonoMadre", spawnCell<CellKind::madre>},
    {"ClonoEscupidora", spawnCell<CellKind::escupidora>},
    {"ClonoCruz", spawnCell<CellKind::cruz>},
    {"ClonoCanion", spawnCell<CellKind::canion>},
    {"ClonoBomba", spawnCell<CellKind::bomba>},
    {"ClonoHielera", spawnCell<CellKind::hielera>},
    {"ClonoVolcanica", spawnCell<CellKind::volcanica>},
    {"ClonoMoco", spawnBullet},
    {"ClonoGota",
     [](GameState& level, Fields& fields) { level.createClonoGota(columnOf(fields), headingOf(fields)); }},
    {"ClonoTrap", [](GameState& level, Fields& fields) { level.createClonoTrap(fields.place(MID_AIR)); }},
    {"ClonoHielo", [](GameState& level, Fields& fields) { level.createClonoHielo(columnOf(fields)); }},
    {"ClonoVolcan", [](GameState& level, Fields& fields) { level.createClonoVolcan(columnOf(fields)); }},
    {"DonkeyKongWoodBarrel", spawnBarrel},
    {"DonkeyKongFire", spawnFire},
    {"DonkeyKongEmbers", spawnEmbers},
    {"WonderBoyAxe", spawnAxe},
    {"SnowBrosProjectile", spawnSnow},
    {"PongBall", spawnBall},
    {"PowerUp", spawnPowerUp},
    {"Fruit", spawnFruit},
    {"PacmanPill", spawnPill},
    {"PacmanGhost", spawnGhost},
};

}  // namespace

void spawn(GameState& level, Arguments& words) {
  const std::string name = words.word();
  const auto* spawner = std::find_if(std::begin(SPAWNERS), std::end(SPAWNERS),
                                     [&](const Spawner& known) { return known.className == name; });
  if (spawner == std::end(SPAWNERS)) throw Error("cannot spawn a " + name);
  // Checked after the name, so an unknown name is reported as such even when the level is over.
  if (!level.inPlay()) throw Error("the level is over");
  Fields fields(words);
  spawner->make(level, fields);
  fields.finish();
}

void spawn(GameState& level, const std::string& words) {
  Arguments arguments(words);
  spawn(level, arguments);
}

void give(GameState& level, PowerUpId id) {
  const Tobrino& hero = level.hero();
  // Only a hero in the normal state is given the power-up; otherwise the error names the state.
  if (hero.state != HeroState::normal) throw Error(fmt::format("the hero is {}", hero.state));
  level.activatePowerUp(id, 0, hero.position());
}

}  // namespace drive
