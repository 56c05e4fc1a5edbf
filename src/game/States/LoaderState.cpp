/*
 * Loads a set of assets behind a screen with a bar, a picture and a tip. initialize() builds the
 * screen and fills the queue; the end of the opening flash calls loadAssets(), whose progress
 * reports go to onProgress(). At a ratio of 1 that prepares the next screen, waits for
 * loadingTime_ and calls goToState(). The steps are chained on the global clock, which destroy()
 * empties.
 */
#include "game/States/LoaderState.h"

#include "engine/display/AnimationSequence.h"
#include "engine/display/TextField.h"
#include "game/General/EmbeddedFiles.h"
#include "game/General/GameData.h"
#include "game/General/LoadingBar.h"
#include "game/General/SoundRegistry.h"
#include "game/General/Traduction.h"
#include "game/Main.h"
#include "platform/Memory.h"

namespace game {
namespace {

constexpr Vec2 CENTER = Main::SCREEN_CENTER;
constexpr double TITLE_TOP = CENTER.y - 148;
constexpr double ANIMATION_Y = CENTER.y - 19;
constexpr double ANIMATION_SCALE = 0.75;
constexpr double TIP_Y = CENTER.y + 88;
constexpr Seconds FLASH_DELAY = 0.1s;
constexpr Seconds FLASH_FADE = 0.2s;

Juggler& globalClock() { return Main::getInstance().juggler; }

}  // namespace

void LoaderState::initialize() {
  Main::getInstance().stage.color = BLACK;
  view().touchable = false;
  // Comes before the queue is filled, so an override of addThings() must put loadAssets() off
  // until later, as the flash does. Called straight away, it would start on the queue as it was
  // before.
  addThings();
  replaceQueuedAssets(assetsToLoad());
}

void LoaderState::destroy() {
  // The calls waiting on this clock hold `this`, so they have to go before the screen does. The
  // purge is not limited to this screen's own entries.
  globalClock().purge();
  State::destroy();
}

void LoaderState::addThings() {
  Main::playSound("screen_transition_in");
  Sprite& scene = layer(0);
  addPicture(scene);
  addTexts(scene);
  loadingBar = &scene.add<LoadingBar>(Main::SCREEN_WIDTH);
  loadingBar->setPosition(Main::SCREEN_LEFT, Main::SCREEN_TOP);
  addFlash(scene);
}

void LoaderState::addPicture(Sprite& scene) {
  const TextureAtlas atlas = embeddedAtlas("tobrino_spritesheet_loading");
  auto& background = scene.add<Image>(atlas.getTexture("loading_bg"));
  if (background.width() < Main::SCREEN_WIDTH) background.setWidth(Main::SCREEN_WIDTH);
  background.alignPivot();
  background.setPosition(CENTER);
  // The backdrop lies beneath everything else, so there is nothing to blend it with.
  background.blendMode = BlendMode::none;

  // The number is padded to two digits: 3 gives "tobrino_load_03".
  const std::string clip =
      fmt::format("tobrino_load_{:02}", GameData::getInstance().loadingAnimations.next());
  auto& animation = scene.add<AnimationSequence>(globalClock(), atlas, clip, true);
  animation.alignPivot();
  animation.setScale(ANIMATION_SCALE);
  animation.setPosition(CENTER.x, ANIMATION_Y);
}

void LoaderState::addTexts(Sprite& scene) {
  // The width is fixed while the text depends on the language, so a long translation is shrunk to
  // fit.
  auto& title = scene.add<TextField>(200, 50, Traduction::getTrad("loading"),
                                     TextFormat{.font = Main::fontTitle,
                                                .size = Constants::FONT_SIZE_TITLE,
                                                .color = Constants::FONT_COLOR_TITLE,
                                                .shrinkToFit = true});
  title.alignPivot(HAlign::center, VAlign::top);
  title.setPosition(CENTER.x, TITLE_TOP);

  const std::string tip = fmt::format("loading_level_{}", GameData::getInstance().loadingTips.next());
  tipTxt = &scene.add<TextField>(360, 60, Traduction::getTrad(tip),
                                 TextFormat{.font = Main::fontText, .size = 9, .leading = 6});
  tipTxt->alignPivot();
  tipTxt->setPosition(CENTER.x, TIP_Y);
}

void LoaderState::addFlash(Sprite& scene) {
  // Added last, so it lies over the rest of the screen.
  auto& flash = scene.add<Quad>(Main::SCREEN_WIDTH, Constants::STAGE_HEIGHT_COMPLETE, Constants::FLASH_COLOR);
  flash.alpha = Constants::FLASH_ALPHA;
  flash.alignPivot();
  flash.setPosition(CENTER);
  // Loading begins 0.1 + 0.2 = 0.3 seconds after the screen is built, when the flash has faded and
  // the picture can be seen.
  globalClock()
      .tween(*this, FLASH_FADE, Ease::easeOut)
      .to(flash.alpha, 0)
      .delay(FLASH_DELAY)
      .onComplete([this] { loadAssets(); });
}

void LoaderState::loadAssets() {
  GameData::getInstance().assets.loadQueue(globalClock(), *this, [this](double ratio) { onProgress(ratio); });
}

void LoaderState::onProgress(double ratio) {
  loadingBar->setRatio(ratio);
  // What follows is meant for one report of 1; a second would schedule goToState() twice.
  if (ratio < 1) return;
  takeMusic(Main::getInstance().sound, GameData::getInstance().assets);
  // A level's opening makes the targets it takes again; another screen lets them go.
  Main::getInstance().prepareTargets(false);
  Main::getInstance().prepareGlyphPage();
  prepareOpening();
  // The wait starts after the preparations, so their time is added to loadingTime_. Memory is
  // reclaimed just before the next screen is opened.
  globalClock().delayCall(*this, loadingTime_, [this] {
    platform::reclaimMemory();
    goToState();
  });
}

}  // namespace game
