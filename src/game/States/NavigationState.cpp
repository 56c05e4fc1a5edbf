/*
 * Gives the navigation screens their shared behaviour: going back, opening other screens, the coin
 * counter and the background effects. A back press first closes a pop-up that covers the screen
 * and only otherwise leaves. The effects run on the global juggler, and the background's bobbing
 * has no end of its own, so destroy() purges the juggler. The two pop-ups, the title, the coin
 * button, the background and the flash are used unchecked and must exist before the methods that
 * touch them run.
 */
#include "game/States/NavigationState.h"

#include "engine/display/ParticleSystem.h"
#include "game/GameElements/Fxs/FxCoinEarned.h"
#include "game/General/GAnalyticsManager.h"
#include "game/General/GGamesManager.h"
#include "game/General/GameData.h"
#include "game/General/RateMeManager.h"
#include "game/General/Utils.h"
#include "game/Main.h"
#include "game/Shortcuts.h"
#include "game/States/MenuPopUps/PopUpALERT.h"
#include "game/States/MenuPopUps/PopUpOPENSTORES.h"

namespace game {
namespace {

constexpr double BOB_DISTANCE = 6;
constexpr Seconds BOB_TIME = 1.8s;

// One flying coin: how long it waits, and where it starts relative to the point given to
// animateCoins().
struct CoinStart {
  Seconds delay;
  Vec2 offset;
};
constexpr CoinStart COIN_STARTS[]{
    {0s, {0, 0}},       {0.05s, {-20, -20}}, {0.05s, {40, 0}},    {0.1s, {20, -20}}, {0.1s, {20, -40}},
    {0.15s, {-20, 20}}, {0.15s, {20, 20}},   {0.15s, {-20, -40}}, {0.15s, {-40, 0}}, {0.2s, {-60, -20}},
    {0.2s, {60, 20}},   {0.2s, {-60, 20}},   {0.2s, {60, -20}},   {0.25s, {-80, 0}}, {0.25s, {80, 0}}};
constexpr Vec2 COUNTER_TO_ITS_COIN{16, 0};

}  // namespace

NavigationState::NavigationState(ScreenId screen, std::string bgName, BackClass back)
    : id(screen), backClass(back), bgName_(std::move(bgName)) {}

void NavigationState::destroy() {
  // Purged before the base class takes the screen down, since pending tweens and delayed calls
  // refer to this object and its sprites.
  globalJuggler().purge();
  State::destroy();
}

void NavigationState::mobileBackBtnPressed() {
  if (!dismissCover()) calculateBackClassAndGo();
}

bool NavigationState::isCovered() const { return popUpOpenStores->showing() || popUpRateMe->showing(); }

bool NavigationState::dismissCover() {
  if (!isCovered()) return false;
  // One cover goes per call. If both are up, the store chooser goes first and the next back press
  // reaches the rating pop-up, where it counts as declining.
  if (popUpOpenStores->showing()) {
    popUpOpenStores->hide();
  } else {
    popUpRateMe->declineTriggered();
  }
  return true;
}

void NavigationState::calculateBackClassAndGo() {
  // Without a back screen nothing happens. The screen that opens gets this one as its own way
  // back.
  if (backClass) openScreen(*backClass, {.backClass = id});
}

void NavigationState::showPopUpOpenStores() { popUpOpenStores->show(); }

void NavigationState::rateTheApp() {
  GAnalyticsManager::getInstance().logEvent("RateMe", "OpenStore");
  RateMeManager::getInstance().openStore();
}

void NavigationState::coinsTriggered() {
  MenuKit::playClick();
  openScreen(ScreenId::CoinsState, {.backClass = id});
}

void NavigationState::achievementsTriggered() {
  MenuKit::playClick();
  openScreen(ScreenId::AchievementsState, {.backClass = id});
}

// Signed in, the player sees the achievements on the service.
void NavigationState::googleplayTriggered() {
  MenuKit::playClick();
  GGamesManager& services = GGamesManager::getInstance();
  if (services.checkSignedIn()) return services.showAchievements();
  services.askToSignIn();
}

void NavigationState::goToFirstSlides() {
  MenuKit::playClick();
  MenuKit::stopMenuMusic();
  openScreen(ScreenId::LoaderSlidesState);
}

void NavigationState::updateLang() {
  title->format.font = Main::fontTitle;
  popUpOpenStores->updateLang();
}

void NavigationState::updateTxtCoins() {
  btnCoins->label.text = Utils::addLeadingZero(GameData::getInstance().coins(), Constants::COINS_DIGITS);
}

void NavigationState::animateCoins(double x, double y) {
  for (const auto& [delay, offset] : COIN_STARTS) {
    // The start point is copied into the call, but the counter's position is read when the coin
    // sets off. From (100, 100) the fourth coin leaves (120, 80) after 0.1 s.
    globalJuggler().delayCall(*this, delay, [this, from = Vec2{x, y} + offset] {
      fxCoinEarned_->animateInMenu(from, btnCoins->position() + COUNTER_TO_ITS_COIN);
    });
  }
}

void NavigationState::createParticles(Sprite& layer, double x, double y) {
  ParticleConfig config = Main::starsConfig();
  config.endSize.value = 120;
  config.minRadius.value = 700;

  auto& bursts = layer.add<Sprite>();
  bursts.setPosition(x, y);
  for (const auto* picture : {"powerup_particle_01", "powerup_particle_02", "powerup_particle_03"}) {
    // Each picture needs its own system. They are only created here; animateParticles() starts
    // them together.
    particleSystems_.push_back(&bursts.add<ParticleSystem>(globalJuggler(), rng(), config, texture(picture)));
  }
}

void NavigationState::animateParticles(Seconds time) {
  for (ParticleSystem* system : particleSystems_) system->start(time);
}

void NavigationState::animateObjects() {
  if (bgName_ == COVER_BG) return;
  zoomBackgroundIn(5).onComplete([this] { increaseBgScale(); });
  animateWhiteFlash(0.1s, 0.2s);
}

// Jumps to the enlarged scale at once, then eases back to the one found on entry. That scale is
// taken from scaleX and used for both axes, so the background must be scaled evenly. The tween is
// returned so that the caller can chain onto its end.
Tween& NavigationState::zoomBackgroundIn(double factor) {
  const double fitted = bg->scaleX;
  bg->setScale(fitted * factor);
  return globalJuggler().tween(*bg, 0.7s, Ease::easeOut).to(bg->scaleX, fitted).to(bg->scaleY, fitted);
}

// Moves the background rather than scaling it. Each of the two methods starts the other when done:
// 6 down in 1.8 s, 6 up in the next 1.8 s, so y does not drift.
void NavigationState::increaseBgScale() {
  globalJuggler().tween(*bg, BOB_TIME).to(bg->y, bg->y + BOB_DISTANCE).onComplete([this] {
    decreaseBgScale();
  });
}

void NavigationState::decreaseBgScale() {
  globalJuggler().tween(*bg, BOB_TIME).to(bg->y, bg->y - BOB_DISTANCE).onComplete([this] {
    increaseBgScale();
  });
}

void NavigationState::animateWhiteFlash(Seconds delay, Seconds duration) {
  // The flash is at full strength from the call on, and the delay holds it there. With 0.1 s and
  // 0.2 s it is gone after 0.3 s.
  whiteFlash->alpha = Constants::FLASH_ALPHA;
  globalJuggler().tween(*whiteFlash, duration, Ease::easeOut).to(whiteFlash->alpha, 0).delay(delay);
}

}  // namespace game
