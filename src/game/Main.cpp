/*
 * Starts the application, holds its shared settings and passes engine events on to whatever screen
 * is current. The constructor resets the shared statics, loads texts and metrics, and only then
 * opens the first screen. Frame, key and activation events look up the current screen by role, and
 * the service overlay comes before it for input. Volume changes are stored first and then applied
 * to the sound groups.
 */
#include "game/Main.h"

#include <numeric>

#include "engine/display/ParticleConfig.h"
#include "game/General/EmbeddedFiles.h"
#include "game/General/GameData.h"
#include "game/General/Lang.h"
#include "game/General/Services/Services.h"
#include "game/General/StateInputManager.h"
#include "game/General/Traduction.h"
#include "game/Levels/Levels.h"
#include "game/States/CorvelState.h"
#include "game/States/GameState.h"
#include "game/States/ScreenRoles.h"

namespace game {
namespace {

constexpr Vec2 BASE_SIZE{Constants::STAGE_WIDTH, Constants::STAGE_HEIGHT_COMPLETE};
constexpr double LARGEST_PHONE_INCHES = 6.5;
// A window may have this size, although the options do not offer it.
constexpr std::string_view UNLISTED_RESOLUTION = "1280x1024";

void flushSavedData() {
  // Asking hasInstance first keeps a mere flush from creating the data.
  if (GameData::hasInstance()) GameData::getInstance().saveSharedObject();
}

// Reads both stored volumes, so callers must store the new one first. With sound at 0 and music at
// 0.6 the group plays at 0.6.
void applyJingleVolume() {
  const GameData& data = GameData::getInstance();
  Main::getInstance().sound.setGroupVolume(GROUP_BGM_FX,
                                           std::max(data.soundVolume.get(), data.musicVolume.get()));
}

ParticleConfig embeddedParticles(const std::string& file) {
  return ParticleConfig::parse(embeddedText(file), file);
}

}  // namespace

void keepUntilExit(std::shared_ptr<void> instance) {
  Main::getInstance().singletons_.push_back(std::move(instance));
}

Main::Main(platform::Platform& device, std::uint64_t seed)
    : Engine(device, seed, BASE_SIZE), stateInputManager_(std::make_unique<StateInputManager>(*this)) {
  // Statics outlive an instance, so a second Main would otherwise begin with the values the first
  // one left.
  hard = true;
  hardcore = false;
  cantPlayers = 1;
  menuMusicIsPlaying = false;
  frutAcumProbabilities.clear();

  if constexpr (joysticks) gamePads.configure(embeddedText("gamepad.json"));
  sound.addGroup(GROUP_SPECIAL_FX);
  sound.addGroup(GROUP_BGM_FX);
  Lang::getInstance();
  Traduction::setJSONTrad(embeddedText("translations.json"));
  generateScreenValues();
  open<CorvelState>();
}

Main::~Main() {
  // A screen still uses the singletons, and may change the saved data, as it ends.
  destroyState();
  // Comes before the singletons are released, because it still needs GameData. They then go in
  // reverse order, so a later one may rely on an earlier one until its end.
  flushSavedData();
  while (!singletons_.empty()) singletons_.pop_back();
}

void Main::startLevel(World world, int level) {
  // The level number is not carried over: the next world starts at 1. Zero and negative numbers
  // also open level 1.
  if (level > Constants::CANT_LEVELS_PER_WORLD) return startLevel(calculateNextWorld(world, level), 1);
  getInstance().setState(createLevel(world, std::max(level, 1)));
}

void Main::generateScreenValues() {
  const Main& app = getInstance();
  const auto [width, height] = app.machine.screenSize();
  SCREEN_WIDTH = std::round(width / app.contentScale());
  // Only the height is capped at the stage's; a wide window simply shows more at the sides.
  SCREEN_HEIGHT = std::min(std::round(height / app.contentScale()), BASE_SIZE.y);
  // Truncation goes toward zero, so a width of 569 gives -44 on the left and 524 on the right, 568
  // apart.
  SCREEN_LEFT = std::trunc(SCREEN_CENTER.x - SCREEN_WIDTH / 2);
  SCREEN_RIGHT = std::trunc(SCREEN_CENTER.x + SCREEN_WIDTH / 2);
  SCREEN_TOP = std::trunc(SCREEN_CENTER.y - SCREEN_HEIGHT / 2);
  SCREEN_BOTTOM = std::trunc(SCREEN_CENTER.y + SCREEN_HEIGHT / 2);
}

bool Main::isTablet() {
  const platform::DeviceFacts& device = getInstance().machine.device();
  // The diagonal in pixels over the density gives inches: 1600 x 1200 is 2000 pixels, so 8 inches
  // at 250 dpi, a tablet, but 5 at 400.
  return std::hypot(device.fullScreen.width, device.fullScreen.height) / device.dpi > LARGEST_PHONE_INCHES;
}

void Main::setFullscreen(bool on) {
  getInstance().machine.setFullScreen(on);
  setResolution(GameData::getInstance().screenResolution.get());
}

void Main::setResolution(std::string_view name) {
  // Unknown names stop here, so value() below is reached only with a listed size or the one extra.
  if (!Utils::isInArray(Constants::RESOLUTIONS, name) && name != UNLISTED_RESOLUTION) return;
  getInstance().machine.setWindowSize(platform::ScreenSize::parse(name).value());
}

void Main::changeSound(double volume) {
  GameData::getInstance().soundVolume = volume;
  for (const std::string_view group : {GROUP_UI, GROUP_SFX, GROUP_SPECIAL_FX}) {
    getInstance().sound.setGroupVolume(group, volume);
  }
  applyJingleVolume();
}

void Main::changeMusic(double volume) {
  GameData::getInstance().musicVolume = volume;
  getInstance().sound.setGroupVolume(GROUP_BGM, volume);
  applyJingleVolume();
}

void Main::updateFruitFrequencies(std::span<const int> weights) {
  // The weights must not be empty and must have a positive sum. Weights 1, 1 and 2 give 0.25, 0.5
  // and 1.
  const double total = std::reduce(weights.begin(), weights.end());
  frutAcumProbabilities.clear();
  double sum = 0;
  for (const int weight : weights) frutAcumProbabilities.push_back(sum += weight / total);
  // Rounding may leave the last sum just under 1, and a draw above it would match no fruit.
  frutAcumProbabilities.back() = 1;
}

ParticleConfig Main::bloodConfig() { return embeddedParticles("blood.json"); }
ParticleConfig Main::starsConfig() { return embeddedParticles("stars.json"); }
ParticleConfig Main::coverConfig() { return embeddedParticles("cover.json"); }

void Main::onFrame() {
  Services& services = Services::getInstance();
  services.update();
  // Services are updated even under an open overlay, but the screen gets no input until it closes.
  if (services.overlay.isOpen()) return services.overlay.handleInput(input);
  stateInputManager_->update(state());
}

void Main::onBackKey() {
  if (ServiceOverlay& overlay = Services::getInstance().overlay; overlay.isOpen()) return overlay.close();
  // Only menus answer the key here; on other screens it does nothing.
  if (auto* menu = currentScreen<MenuRole>()) stateInputManager_->goBack(*menu);
}

void Main::onMouseMoved() { stateInputManager_->mouseMoved(); }

void Main::onDeactivate() {
  if (auto* level = currentScreen<LevelRole>()) level->pause(0s);
  if (auto* cutscene = currentScreen<CutsceneRole>()) cutscene->pauseVideo();
  // A phone may end an app in the background without notice, so the data is saved now.
  flushSavedData();
}

void Main::onActivate() {
  auto* level = currentScreen<LevelRole>();
  // A paused or paralyzed level is told of the return itself, in place of resuming every sound
  // here.
  if (level && level->isPausedOrParalyzed()) {
    level->cameBackFromDeactivated();
  } else {
    sound.resumeAll();
  }
  if (level) level->resumeVideo();
  if (auto* cutscene = currentScreen<CutsceneRole>()) cutscene->resumeVideo();
}

}  // namespace game
