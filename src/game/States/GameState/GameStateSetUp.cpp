// How a level is built and taken down.
#include "engine/display/Image.h"
#include "game/GameElements/Fxs/FloatingTexts.h"
#include "game/GameElements/Fxs/FxSign.h"
#include "game/GameElements/HUD/FreezeGlitch.h"
#include "game/GameElements/HUD/HUD.h"
#include "game/GameElements/HUD/HUDCombo.h"
#include "game/GameElements/Items/Fruit.h"
#include "game/GameElements/Platforms/Platform_Level.h"
#include "game/GameElements/PopUps/PopUpCHAT.h"
#include "game/GameElements/PopUps/PopUpEND.h"
#include "game/GameElements/PopUps/PopUpPAUSE.h"
#include "game/GameElements/PopUps/PopUpSECONDCHANCE.h"
#include "game/GameElements/Tobrino.h"
#include "game/General/AdMobManager.h"
#include "game/General/GAnalyticsManager.h"
#include "game/General/GameData.h"
#include "game/Main.h"
#include "game/Shortcuts.h"
#include "game/States/GameState.h"
#include "game/States/GameState/ErrorGlitches.h"
#include "game/States/GameState/Flashes.h"

namespace game {
namespace {

using namespace Constants;

constexpr Vec2 GRAVITY{0, 250};
// Physics time runs one and a half times as fast as the frame clock, and every speed is tuned to that.
constexpr Seconds PHYSICS_STEP{1.0 / frames(20)};
constexpr Seconds START_DELAY = 0.25s;
constexpr Seconds SIGN_DELAY = 0.75s;
constexpr Vec2 SIGN_POSITION{240, 152};
constexpr double COOP_SPACING = 36;

constexpr double BORDER_THICKNESS = 10;
constexpr double BORDER_LENGTH = 520;
constexpr double WALL_Y = 92;

// The order of the tests decides: hardcore overrides everything, then a lone player or Survival
// gets the normal lives. Only two heroes in other worlds get this far, and of those only the last
// level of Pong grants full health.
int startingHealthOf(World world, int levelNum, int players) {
  if (Main::hardcore) return HARDCORE_STARTING_LIVES;
  if (players == 1 || world == World::Survival) return NORMAL_STARTING_LIVES;
  return world == World::Pong && levelNum == CANT_LEVELS_PER_WORLD ? MAX_HEALTH : COOP_STARTING_LIVES;
}

Direction anySide() { return rng().chance(0.5) ? Direction::left : Direction::right; }

}  // namespace

// The body needs startingHealth_, which in turn is worked out from the world, level and players
// set before it. Levels count from 1, so the song number takes 1 off before the remainder and adds
// it back after: with three songs, level 3 would play song 3 and level 4 song 1 again. The extra
// cells and waves of the plan count only while Main::hard is set.
GameState::GameState(World worldId, int players, const LevelPlan& plan, const Arena& shape)
    : ActorPools(*this),
      world(worldId),
      levelNum(plan.levelNum),
      cantPlayers(players),
      arena(shape),
      lateralWidth((static_cast<int>(STAGE_WIDTH) - shape.playableWidth) / 2),
      currentLevelData(CurrentLevelData::getInstance()),
      difficulty(levelNum - 1),
      cantCels(plan.cantCels + (Main::hard ? plan.extraCels : 0)),
      cantCamadas(plan.cantCamadas + (Main::hard ? plan.extraCamadas : 0)),
      musicName(fmt::format("music_game_{}_{}", world, (levelNum - 1) % CANT_SONGS_PER_WORLD + 1)),
      coopMode(players > 1),
      tobrinoStartingX_(plan.tobrinoStartingX),
      startingHealth_(startingHealthOf(world, levelNum, players)) {
  currentLevelData.init(world, levelNum, cantPlayers, startingHealth_);
}

// Defined here, where Tobrino is a complete type, since heroesInTheWings_ owns heroes through
// unique_ptr.
GameState::~GameState() = default;

// The order matters. The background comes before the overlays, which take its size, and the
// overlays before startPlaying, which uses the HUD. The heroes made here are not in the level yet;
// addTobrinos puts them there.
void GameState::initialize() {
  GameData& data = GameData::getInstance();
  // Stays false until startPlaying runs, START_DELAY later.
  Main::getInstance().playing = false;
  data.checkChestReset();
  jumpDialogs = data.getConsecutiveLoses(levelNum, world) != -1;
  // Each level of the freeze power-up adds the same number of frames to the base duration.
  unfreezeTime_ =
      frames(FREEZE_DURATION + FREEZE_INCREMENT_DURATION_PER_LEVEL * data.getPowerUpLevel(PowerUpId::freeze));
  computeDropBonus();
  currentLevelData.onDead.add(*this, [this](int player) { deadHandler(player); });

  createBackground();
  createPhysics(GRAVITY, PHYSICS_STEP);
  createOverlays();
  fruitPool.reserve(2);
  fxScorePool.reserve(5);
  createBorders();
  createPlatforms();
  createTobrinos();
  if (showGo) createFxSign();
  if (data.currentPyjama == PYJAMA_HALLOWEEN || data.currentPyjama == PYJAMA_CHRISTMAS) createSkinStuff();

  // On the global clock, which an intro or a pause does not stop, so the music and the HUD start
  // even then. destroy() purges that juggler, so the call cannot reach a level that is gone.
  globalJuggler().delayCall(*this, START_DELAY, [this] { startPlaying(); });
  playSound("enter_level");
  AdMobManager::getInstance().gameStarted();
  GAnalyticsManager& analytics = GAnalyticsManager::getInstance();
  analytics.trackScreen(fmt::format("Game_{}_{}", world, levelNum));
  analytics.logEvent("StartedGame", fmt::format("Started_{}", world), std::to_string(levelNum), levelNum);
}

// The player may have paused already; resuming starts play then.
void GameState::startPlaying() {
  Main::getInstance().playing = !isPausedOrParalyzed();
  playMusic();
  hud->startListening();
}

void GameState::createBackground() {
  bg = &layer(BG_Z).add<Image>(texture("bg" + bgExtra));
  bg->y = BG_Y;
  bg->blendMode = BlendMode::none;
  bg->touchable = false;

  // Only the viewport and zoom are taken over; the resting place is set apart, in the middle of
  // the screen across and of the picture down.
  const Camera shown = cameraOn({bg->width(), bg->height()});
  camera.viewport = shown.viewport;
  camera.zoom = shown.zoom;
  cameraRest_ = {Main::SCREEN_CENTER.x, bg->bounds().center().y};
  resetShakeTarget();
}

// Works on a fresh camera and leaves the level's own alone. The viewport is the whole screen,
// centred on SCREEN_CENTER, and the zoom is then fitted to a background of the given size.
Camera GameState::cameraOn(Vec2 background) {
  Camera shown;
  shown.viewport = {Main::SCREEN_CENTER.x - Main::SCREEN_WIDTH / 2.0,
                    Main::SCREEN_CENTER.y - Main::SCREEN_HEIGHT / 2.0, Main::SCREEN_WIDTH,
                    Main::SCREEN_HEIGHT};
  shown.zoomFit(background.x, background.y);
  return shown;
}

// Needs bg, whose width and height size the glitches and the HUD.
void GameState::createOverlays() {
  hudArcade_ = &layer(ARCADE_Z).add<HUDCombo>(*this, coopMode);
  hudArcade_->touchable = false;

  Sprite& overlay = layer(HUD_Z);
  addLifeBar(overlay);
  bombFlash_ = &overlay.add<BombFlash>();
  freezeGlitch_ = &overlay.add<FreezeGlitch>();
  freezeGlitch_->setPosition(Main::SCREEN_CENTER.x, BG_Y);
  errorGlitchs_ = &overlay.add<ErrorGlitches>(bg->width(), bg->height());
  errorGlitchs_->onGlitch.add(*this, [this] {
    // A shake would normally show the error glitches, and it is they that raise this signal;
    // without showErrors = false each glitch would call up more of them.
    shakeCam(0.1s, 4, {.showErrors = false});
    playSound(fmt::format("mini_glitch_{}", rng().below(4) + 1));
  });
  whiteFlash = &overlay.add<WhiteFlash>();
  whiteFlash->disappear(BLACK);
  hud = &overlay.add<HUD>(*this);
  startFlash_ = &overlay.add<ScreenQuad>(BLACK);
  // The black quad hands its touches to the chat.
  startFlash_->onTouch.add(*this, [this](const Touch& touch) { chatTouched(touch); });

  Sprite& chatHolder = layer(CHAT_Z).add<Sprite>();
  chatHolder.setPosition(Main::SCREEN_CENTER.x, CHAT_Y);
  chatText = &chatHolder.add<PopUpCHAT>(*this);

  popUpSecondChance = &layer(POPUP_Z).add<PopUpSECONDCHANCE>(*this);
  popUpPause = &layer(POPUP_Z).add<PopUpPAUSE>(*this);
  popUpEnd = &layer(POPUP_Z).add<PopUpEND>(*this);

  hud->init(cantPlayers, startingHealth_, arena.showData, bg->width(), bg->height());
  // The flashes and glitches fade on their own clocks, also when the level has ended under its card; faded
  // out, they are not drawn at all.
  for (DisplayObject* flash : std::initializer_list<DisplayObject*>{bombFlash_, freezeGlitch_, errorGlitchs_,
                                                                    whiteFlash, startFlash_}) {
    flash->movesWhileStill = true;
  }
}

// Split into three steps so that a world can leave one out, as Arkanoid does with the floors, or
// add its own after them, as Boss does.
void GameState::createBorders() {
  createFloors();
  createRoof();
  createWalls();
}

void GameState::createFloors() {
  // Both bodies have the same place and size; only the name tells them apart.
  for (const char* name : {"TobrinoFloor", "LevelCels"}) {
    add<Platform_Level>(*this, name, Vec2{STAGE_WIDTH_HALF, GAME_FLOOR}, BORDER_LENGTH, BORDER_THICKNESS);
  }
}

void GameState::createRoof() {
  add<Platform_Level>(*this, "roof", Vec2{STAGE_WIDTH_HALF, GAME_ROOF}, BORDER_LENGTH, BORDER_THICKNESS);
}

void GameState::createWalls() {
  // Puts the inner face of each wall on the edge of the playable area. When that area is as wide
  // as the stage, lateralWidth is 0 and the inset -5, so the left wall, 10 thick, spans -10 to 0,
  // just out of the arena.
  const double inset = lateralWidth - BORDER_THICKNESS / 2;
  for (const double x : {inset, STAGE_WIDTH - inset}) {
    add<Platform_Level>(*this, "wall", Vec2{x, WALL_Y}, BORDER_THICKNESS, WALL_HEIGHT);
  }
}

// Makes the heroes without adding them to the level: heroesInTheWings_ owns them until
// addTobrinos, while tobrinos already points at them, so hero() and the controls work before they
// enter. Both get the same entrance.
void GameState::createTobrinos() {
  const int entrance = rng().below(2);
  std::array facing{anySide(), anySide()};
  // Player 0 stands on the left, so right and left would have them face each other. With entrance
  // 1 that pair is turned round: they never start face to face, and look apart half of the time.
  if (entrance == 1 && facing == std::array{Direction::right, Direction::left})
    std::swap(facing[0], facing[1]);

  for (int player = 0; player < cantPlayers; ++player) {
    // In co-op a start at 240 becomes 204 for player 0 and 276 for player 1.
    const double shift = !coopMode ? 0 : player == 0 ? -COOP_SPACING : COOP_SPACING;
    auto made = std::make_unique<Tobrino>(
        *this, Tobrino::Params{.tobrinoN = player,
                               .start = {tobrinoStartingX_ + shift, static_cast<double>(tobrinoStartingY)},
                               .startingDirection = coopMode ? facing.at(player) : Direction::right,
                               .entrance = entrance});
    made->onRevived.add(*this, [this](int revived) { onTobrinoRevived(revived); });
    made->onTakeDamage.add(*this,
                           [this](int hurt, bool byCell, bool snowy) { playerHurted(hurt, byCell, snowy); });
    // The plain pointer has to be taken before the move, which leaves `made` null.
    tobrinos.push_back(made.get());
    heroesInTheWings_.push_back(std::move(made));
  }
  // One hero's signal, heard once, starts the level's things, so co-op does not send the first
  // wave twice.
  hero().onStartGame.addOnce(*this, [this] { startThings(); });
  // Chance picks which of the two goes to the TOBRINO2_Z group. It looks the hero up by player, so
  // it must follow the loop.
  if (coopMode) hero(rng().below(2)).group = TOBRINO2_Z;
}

// The exchange empties the list before any hero is added, so a second call would add nobody.
// Ownership passes to the level here; the pointers in tobrinos stay good.
void GameState::addTobrinos() {
  for (auto& waiting : std::exchange(heroesInTheWings_, {})) add(std::move(waiting)).teleport();
  tobrinosAdded = true;
}

void GameState::startThings() {
  thingsStarted = true;
  // When the intro sends the first wave itself, creating it here as well would double it.
  if (!introSendsFirstWave_) createCels();
}

// The controls are freed at once; the sign follows SIGN_DELAY later.
void GameState::createFxSign() {
  enableControls();
  after(SIGN_DELAY, [this] {
    sign = &add<FxSign>(*this, isFinale());
    sign->setPosition(SIGN_POSITION);
  });
}

void GameState::enableControls() {
  // Clears the count outright instead of lowering it by one, however many holds had piled up.
  for (Tobrino* tobrino : tobrinos) tobrino->controlsEnabledCont = 0;
}

void GameState::playMusic() {
  // Set before the song starts, so that it does not begin at a volume left over from elsewhere.
  sounds().setVolume(musicName, Main::musicVolumeLowering);
  playSound(musicName);
}

// Sound, adverts and the global juggler outlive the level, so what it changed or hooked there is
// undone first. State::destroy() comes last, once no delayed call or hero pointer is left.
void GameState::destroy() {
  GameData& data = GameData::getInstance();
  SoundManager& sound = sounds();
  sound.setVolume(musicName, Main::musicVolumeLowering);
  // The click is spared so that the button that closes the level is still heard to its end.
  sound.stopAll({"button_click1"});
  sound.setMasterVolume(1);
  sound.setGroupVolume(GROUP_SFX, data.soundVolume);

  AdMobManager::getInstance().onVideoRewardSignal.removeAll();
  data.saveTotalCoinsBoughtToLeaderboard();

  // Delayed calls hold a plain `this`; one left in a juggler would run on a destroyed level.
  gameJuggler.purge();
  clonoJuggler.purge();
  globalJuggler().purge();
  tobrinos.clear();
  // Holds heroes only if the level ends before they have entered.
  heroesInTheWings_.clear();
  State::destroy();
}

}  // namespace game
