/*
 * Runs the last fight, which the gorilla's own actions drive. After the background change,
 * addGorilla drops the two barrels and subscribes onMonkeyAction, which turns each bounce, punch
 * or jump into a method here. A bounce lands him and starts the wait before he is activated; each
 * third punch releases the next pair from CLONO_ORDER, and a jump drops barrels. The count in
 * iterations_ links release, which raises it, to stamp, which ends the attack once the list is
 * used up.
 */
#include "game/Levels/DonkeyKongWorld/Level_010.h"

#include "game/Shortcuts.h"

namespace game::Levels::DonkeyKongWorld {
namespace {

using namespace Constants;

constexpr double ALTURA_MONO = 169;
constexpr double ALTURA_PLAT = 171;
constexpr Vec2 GORILLA_AT{243, ALTURA_MONO};
constexpr Vec2 LEFT_BARREL_AT{154, ALTURA_PLAT};
constexpr Vec2 RIGHT_BARREL_AT{326, ALTURA_PLAT - 0.5};

// An entry that names only a kind gets the basic rank.
struct Pair {
  CellKind kind;
  Rank rank = Rank::basic;
};
constexpr std::array<Pair, 12> CLONO_ORDER{{
    {CellKind::mayor, Rank::basic},
    {CellKind::canion},
    {CellKind::mayor, Rank::soldier},
    {CellKind::escupidora},
    {CellKind::mayor, Rank::armored},
    {CellKind::volcanica},
    {CellKind::bomba},
    {CellKind::cruz},
    {CellKind::mayor, Rank::trapper},
    {CellKind::hielera},
    {CellKind::mayor, Rank::captain},
    {CellKind::madre},
}};

// What the gorilla's landing shakes loose.
struct Debris {
  BarrelKind kind;
  double fraction;
  Seconds delay;
};
constexpr std::array<Debris, 4> DEBRIS{{
    {BarrelKind::tnt, 0.15, 2s},
    {BarrelKind::wood_barrel, 0.32, 1.3s},
    {BarrelKind::wood_barrel, 0.68, 1.4s},
    {BarrelKind::tnt, 0.85, 1.9s},
}};
constexpr Seconds DEBRIS_SPREAD = 0.2s;

}  // namespace

Level_010::Level_010() : DonkeyKongGameState({.levelNum = 10, .cantCels = 1, .cantCamadas = 1}) {
  scriptIntro();
  atIntroFrame(TIME_TO_BG_CHANGE, [this] {
    changeToBg(
        "bg1", "bgEnd", [this] { changeEnded(); }, OnClock::global);
  });
  delayIntro(2.1s);
}

void Level_010::createPlatforms() {
  // Left must come first: createClonosFromBarrels takes index 0 for the left side and 1 for the
  // right.
  clonoBarrels_ = {&add<DonkeyKongClonoBarrel>(*this, LEFT_BARREL_AT, 0),
                   &add<DonkeyKongClonoBarrel>(*this, RIGHT_BARREL_AT, 1)};
}

void Level_010::changeEnded() {
  createFirstClonocells();
  after(5.2s, [this] { addGorilla(); });
}

void Level_010::addGorilla() {
  clonoBarrels_[0]->fall(0s);
  clonoBarrels_[1]->fall(0.2s);
  gorilla_ = &add<DonkeyKongGorilla>(GORILLA_AT);
  // Subscribed before start, so that no action raised from then on goes unheard.
  gorilla_->onAction.add(*this, [this](GorillaAction action) { onMonkeyAction(action); });
  gorilla_->start();
}

void Level_010::onMonkeyAction(GorillaAction action) {
  switch (action) {
    case GorillaAction::bounce: return land();
    case GorillaAction::punch1: return quake(0.3s, 1.5);
    case GorillaAction::punch2: return quake(0.3s, 2.5);
    case GorillaAction::punch3: return release();
    case GorillaAction::jump: return stamp();
  }
}

void Level_010::land() {
  quake(1.5s, 3, [this] { quake(2s, 1.5); });
  for (const Debris& debris : DEBRIS) {
    after(debris.delay + rng().next() * DEBRIS_SPREAD, [this, debris] {
      createWoodBarrel({debris.fraction * STAGE_WIDTH, BARREL_START_Y}, debris.kind, Drop::none);
    });
  }
  // This wait belongs to opening_, so that a loss can cancel it. At 3.9s it outlasts all the
  // debris, whose latest delay is 1.9s plus a spread of up to 0.2s.
  gameJuggler.delayCall(opening_, 3.9s, [this] { jumpDialogs ? activateGorilla() : createFirstChat(); });
}

void Level_010::createFirstChat() {
  setChatY(LOWER_CHAT_Y);
  say({"donkeykong_10_01", "donkeykong_10_02"}, [this] { activateGorilla(); });
}

void Level_010::activateGorilla() { gorilla_->activate(); }

void Level_010::release() {
  quake(0.5s, 6);
  // at() throws once the twelve entries are spent, so stamp has to stand the gorilla still before
  // another third punch.
  const auto [kind, rank] = CLONO_ORDER.at(iterations_);
  createClonosFromBarrels(kind, rank);
  // Tested before the increment, so the barrels change phase on the seventh release (index 6) and
  // on the twelfth (index 11).
  if (iterations_ == CLONO_ORDER.size() / 2 || iterations_ == CLONO_ORDER.size() - 1) {
    for (const auto& barrel : clonoBarrels_) barrel->advancePhase();
  }
  ++iterations_;
}

// The quota stays one ahead of the count, so that an empty arena does not end the fight.
void Level_010::createClonosFromBarrels(CellKind kind, Rank rank) {
  // Raised before the pair is made. From a start of 1, twelve releases bring the quota to 25 for
  // 24 cells.
  cantCels += 2;
  for (const Direction side : {Direction::left, Direction::right}) {
    const Vec2 at = clonoBarrels_[side == Direction::left ? 0 : 1]->birthPos;
    createFxCriaBirth(at, side, "cel_cria_birth");
    createCell(
        kind,
        {.startingDirection = side, .x = at.x, .y = at.y, .rank = rank, .impulsoInicial = Impulse::cria});
  }
}

void Level_010::stamp() {
  dropBarrels();
  quake(0.5s, 2);
  if (iterations_ < CLONO_ORDER.size()) return;
  gorilla_->standStill();
  // Closes the gap of one that held the fight open, now that no more pairs will come.
  nCels = cantCels;
}

void Level_010::quake(Seconds duration, double intensity, Callback then) {
  shakeCam(duration, intensity, {.showErrors = false, .onComplete = std::move(then)});
}

void Level_010::crearNuevaCamada(int /*wave*/) {
  gorilla_->win();
  cantCels = 1;
  finishWith({"donkeykong_10_03", "donkeykong_10_04"});
}

void Level_010::makeSpecialThingsWhenLose() {
  currentLevelData.wasHitOnlyByEnemies = false;
  // Without this the pending wait could still activate the gorilla after he has been told to stand
  // still. He is checked for because a loss can come before addGorilla has run.
  opening_.dropCallbacks();
  if (gorilla_) gorilla_->standStill();
}

}  // namespace game::Levels::DonkeyKongWorld
