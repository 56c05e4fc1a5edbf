/*
 * Presents the story worlds as a strip of cards and enters the one in the middle, or unlocks it if
 * that is allowed. On each update followStrip reads the strip's position and derives from it the
 * chips' sizes, the title, the star counters and worldToDisplay, so a drag, a tap or a key only
 * has to move the strip. Taps and the enter key meet in goToWorld. The entry slide and the lock
 * animations switch touches off through refuseInputFor, and goToWorld and turnPage do nothing
 * during that time.
 */
#include "game/States/NavigationStates/UniverseState.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Scroller.h"
#include "game/General/GAnalyticsManager.h"
#include "game/General/GameData.h"
#include "game/General/Traduction.h"
#include "game/Main.h"
#include "game/Shortcuts.h"
#include "game/States/LoaderStates/Loaders.h"
#include "game/States/NavigationStates/Worlds/StarCounters.h"
#include "game/States/NavigationStates/Worlds/UniverseLock.h"
#include "game/States/NavigationStates/Worlds/WorldChip.h"

namespace game {
namespace {

using namespace MenuKit;

constexpr double CARD_SIZE = 280;
constexpr double CARD_GAP = -60;
constexpr double PAGE_WIDTH = CARD_SIZE + CARD_GAP;
// A chip shrinks with its distance from the middle, and would vanish at this one.
constexpr double VANISHING_DISTANCE = 480;
// The neighbour of the middle card, 220 away, gets 1 - 220 / 480, about 0.54; from 288 outwards
// the size stays at 0.4.
constexpr double SMALLEST_SCALE = 0.4;

constexpr double CHIP_SWING = 8;
constexpr Seconds CHIP_SWING_TIME = 2.6s;
constexpr Seconds PAGE_TURN_TIME = 0.5s;
constexpr Seconds ENTRY_SLIDE_TIME = 1s;
constexpr Seconds DENY_TIME = 0.2s;
constexpr Seconds STRAIN_TIME = 1s;
constexpr Seconds BREAK_TIME = 1.2s;

// Clockwise from the top left.
constexpr std::array<Vec2, 4> LOCK_PIECE_FLIGHTS{{{-140, -70}, {140, -70}, {140, 70}, {-140, 70}}};

void scatterLockPieces(Sprite& layer) {
  layer.discardChildren();
  for (int number = 0; const Vec2 flight : LOCK_PIECE_FLIGHTS) {
    Image& piece = addImage(layer, fmt::format("world_lock_piece_{}", number++));
    globalJuggler()
        .tween(piece, BREAK_TIME, Ease::easeOut)
        .to(piece.x, flight.x)
        .to(piece.y, flight.y)
        .to(piece.scaleX, 1.5)
        .to(piece.scaleY, 1.5)
        .to(piece.rotation, std::copysign(PI / 4, flight.x));
    globalJuggler().tween(piece, 0.6s).to(piece.alpha, 0).delay(0.4s);
  }
}

}  // namespace

void UniverseState::createMenuSpecificObjects(Sprite& root) {
  GAnalyticsManager::getInstance().trackScreen("Universe");
  createWorlds(root);

  auto& effects = spriteMenuThings.add<Sprite>();
  effects.touchable = false;
  effects.setPosition(Main::SCREEN_CENTER);
  createParticles(effects, 0, 0);
  lockPieces_ = &effects.add<Sprite>();

  stars_ = &spriteMenuThings.add<StarCounters>();
  dede_ = &addImage(spriteMenuThings, "select_dede");
  dede_->touchable = false;
  // Needs the strip, and followStrip also the star counters, so both calls come last. They set the
  // title and the sizes before the first update.
  placeStrip();
  followStrip();
}

void UniverseState::createWorlds(Sprite& root) {
  // The padding centres the first card at scroll position 0: on a screen 480 wide it is (480 -
  // 280) / 2 = 100.
  const ScrollerOptions options{.width = Main::SCREEN_WIDTH,
                                .height = Constants::STAGE_HEIGHT_COMPLETE,
                                .gap = CARD_GAP,
                                .padding = std::round((Main::SCREEN_WIDTH - CARD_SIZE) / 2),
                                .pageSize = PAGE_WIDTH};
  strip_ = &center(root.add<Scroller>(globalJuggler(), options), Main::SCREEN_CENTER + Vec2{0, 2});
  for (const World world : STORY_WORLDS) addCard(world);
  strip_->layOut();
}

void UniverseState::addCard(World world) {
  auto& card = strip_->content.add<Sprite>();
  card.name = fmt::format("world_{}", numberOf(world));
  // Chips are stored in the order of STORY_WORLDS, and goToWorld looks them up by world number, so
  // that list must run in number order from 0.
  WorldChip& chip = *chips_.emplace_back(&card.add<WorldChip>(world));
  addTouchArea(card, {CARD_SIZE, CARD_SIZE});
  card.onTouch.add(*this, [this, world](const Touch& touch) {
    if (touch.isTap()) worldTouched(world);
  });

  // Neighbours swing against each other.
  const double swing = numberOf(world) % 2 == 1 ? CHIP_SWING : -CHIP_SWING;
  globalJuggler().tween(chip, CHIP_SWING_TIME, Ease::easeInOut).to(chip.y, swing).onComplete([&chip, swing] {
    bob(chip, -2 * swing, CHIP_SWING_TIME, Ease::easeInOut);
  });
}

void UniverseState::placeStrip() {
  int& shown = GameData::getInstance().worldToDisplay;
  // Copied, because shown refers to GameData's own value and may be lowered next. For target 3 the
  // strip then starts at 2 and slides on to 3; for 0 it stays where it is.
  const int target = shown;
  if (animateWorldAnyway_) shown = std::max(0, shown - 1);
  strip_->scrollToPage(shown);
  if (!animateWorldAnyway_) return;
  strip_->scrollToPage(target, ENTRY_SLIDE_TIME);
  refuseInputFor(ENTRY_SLIDE_TIME);
}

void UniverseState::updateRelativeObjects() {
  NavigationState::updateRelativeObjects();
  stars_->hangUnder(*barTitle);
  dede_->alignPivot(HAlign::right, VAlign::bottom);
  dede_->setPosition(Main::SCREEN_RIGHT - (isNarrow() ? 0.13 : 0.197) * Main::SCREEN_WIDTH,
                     Main::SCREEN_BOTTOM - 70);
  bob(*dede_, 16, 3s, Ease::easeInOut);
}

void UniverseState::update(Seconds timeDelta) {
  NavigationState::update(timeDelta);
  for (WorldChip* chip : chips_) chip->update();
  followStrip();
}

void UniverseState::followStrip() {
  for (int page = 0; WorldChip * chip : chips_) {
    const double distance = std::abs(strip_->scrollPosition() - PAGE_WIDTH * page++);
    chip->setScale(std::max(SMALLEST_SCALE, 1 - distance / VANISHING_DISTANCE));
  }

  GameData& data = GameData::getInstance();
  const int page = strip_->nearestPage();
  const World world = Main::getWorldNameFromNumber(page);
  const bool secret = world == World::Boss && !data.isLevelUnlocked(world, 1);
  title->text = secret ? Traduction::getTrad("question_marks") : Main::getWorldFakeNameFromNumber(page);
  stars_->showWorld(world);
  stars_->txtGameStars->visible = !strip_->isScrolling();
  // Stores the new page and compares it with the former one in one step, so the sound plays once
  // per change and not on every update.
  if (std::exchange(data.worldToDisplay, page) != page) playSound("world_select");
}

void UniverseState::calculateBackClassAndGo() {
  if (touchable()) openScreen(ScreenId::MenuState);
}

void UniverseState::pressEnterWithKeyboard() {
  if (!isCovered()) goToWorld(Main::getWorldNameFromNumber(GameData::getInstance().worldToDisplay));
}

void UniverseState::turnPage(int pages) {
  if (!touchable() || isCovered()) return;
  const int target = std::clamp(strip_->nearestPage() + pages, 0, numberOf(World::Boss));
  // At either end the clamp gives back the present page, and no scroll starts.
  if (target != GameData::getInstance().worldToDisplay) strip_->scrollToPage(target, PAGE_TURN_TIME);
}

void UniverseState::worldTouched(World world) {
  playClick();
  // A tap on a side card only brings it to the middle; a further tap is needed to enter.
  if (numberOf(world) == strip_->nearestPage()) return goToWorld(world);
  strip_->scrollToPage(numberOf(world), PAGE_TURN_TIME);
}

void UniverseState::goToWorld(World world) {
  if (!touchable()) return;
  GameData& data = GameData::getInstance();
  if (!data.isLevelUnlocked(world, 1)) {
    WorldChip& chip = *chips_.at(numberOf(world));
    return UniverseLock::gives(world) ? unlockWorld(world, chip) : failUnlock(chip);
  }

  playSound("menu_select");
  data.worldToDisplay = numberOf(world);
  // Three ways in: Electronic goes to its first slides, arcade worlds open WorldState, and the
  // rest load level 1 directly, the one path that stops the menu music here.
  if (world == World::Electronic) return goToFirstSlides();
  if (isArcade(world)) return openScreen(ScreenId::WorldState, {.backClass = id});
  stopMenuMusic();
  Main::open<LoaderGameState>(world, 1);
}

void UniverseState::failUnlock(WorldChip& chip) {
  playSound("world_deny");
  refuseInputFor(DENY_TIME);
  chip.startTrembling();
  globalJuggler().delayCall(chip, DENY_TIME, [&chip] { chip.stopTrembling(); });
}

// Saved first, so that leaving during the show keeps the world.
void UniverseState::unlockWorld(World world, WorldChip& chip) {
  GameData& data = GameData::getInstance();
  {
    // The inner braces end this object's life before the show begins.
    const SaveFile::OneWrite together(data);
    data.unlockLevel(world, 1, true);
    data.saveLevelsData();
  }

  playSound("world_unlock");
  refuseInputFor(STRAIN_TIME + BREAK_TIME);
  // The pieces fly out from the middle of the screen, so the strip has to stand still for the lock
  // to burst over its chip.
  strip_->stopScrolling();
  chip.startTrembling();
  globalJuggler().delayCall(*this, STRAIN_TIME, [this, &chip] { animateWorldUnlocked(chip); });
}

void UniverseState::animateWorldUnlocked(WorldChip& chip) {
  animateParticles();
  animateWhiteFlash(0s, 1s);
  chip.reveal();
  scatterLockPieces(*lockPieces_);
}

// Waits do not add up: the first to run out switches touches on again. The touchable() test in
// goToWorld keeps a second unlock or refusal from starting during the first.
void UniverseState::refuseInputFor(Seconds time) {
  setTouchable(false);
  globalJuggler().delayCall(*this, time, [this] { setTouchable(true); });
}

}  // namespace game
