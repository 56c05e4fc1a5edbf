/*
 * Offers one card whose button plays a rewarded video, and pays coins for it. update() asks on
 * each frame whether a video is ready and writes the button's text to match. A tap starts the
 * showing with touches off; the result returns through onVideoRewardEvent, which frees the screen,
 * schedules the next video and pays.
 */
#include "game/States/NavigationStates/CoinsState.h"

#include "game/General/GAnalyticsManager.h"
#include "game/General/GameData.h"
#include "game/General/Store/StoreItemCoins.h"
#include "game/General/Traduction.h"
#include "game/Main.h"
#include "game/Shortcuts.h"

namespace game {
namespace {

using Traduction::getTrad;

constexpr int FRAMES_PER_DOT = frames(10);
constexpr int MOST_DOTS = 3;
constexpr Seconds NEXT_VIDEO_DELAY = 1s;
constexpr Vec2 COINS_FLY_FROM = Main::SCREEN_CENTER - Vec2{0, 14};

AdMobManager& ads() { return AdMobManager::getInstance(); }

void logStep(std::string_view step) {
  GAnalyticsManager::getInstance().logEvent("WatchVideoCoinState", step);
}

}  // namespace

CoinsState::CoinsState(BackClass back)
    : BaseStoreState({.kind = StoreKind::coins,
                      .bgName = "coins_bg",
                      .buttonLName = StoreKind::pyjamas,
                      .buttonRName = StoreKind::powerups,
                      .itemWidth = 440},
                     back) {}

void CoinsState::createWorlds(Sprite& /*root*/) {
  GAnalyticsManager::getInstance().trackScreen("Coins");
  GameData::getInstance().visitedSkins();
  ads().preloadRewardedVideoAd();
  ads().onVideoRewardSignal.add(*this, [this](VideoResult result) { onVideoRewardEvent(result); });
  CoinManager::getInstance().updateFreeVideoValue();

  btnBuy_ = &carousel->addCard<StoreItemCoins>(CoinOffer::coins_video).btnBuy;
  btnBuy_->onTriggered.add(*this, [this] { unlockTriggered(); });
  carousel->openAt(0);
}

void CoinsState::update(Seconds timeDelta) {
  BaseStoreState::update(timeDelta);
  if (!ads().isRewardedVideoReady()) return showLoadingDots();
  btnBuy_->changeUpgradeTextColor(Constants::FONT_YELLOW);
  btnBuy_->changeUpgradeText(getTrad("watch_video"));
}

void CoinsState::showLoadingDots() {
  // Were FRAMES_PER_DOT 10, counts 1 to 9 would show no dot, 10 to 19 one and 30 to 39 three; at
  // 40 the count starts over.
  const int dots = ++contLoadingDots_ / FRAMES_PER_DOT;
  if (dots > MOST_DOTS) {
    contLoadingDots_ = 0;
  } else {
    btnBuy_->changeUpgradeText(getTrad("loading_video") + std::string(dots, '.'));
  }
}

void CoinsState::unlockTriggered() {
  logStep("VideoPressed_1");
  if (!ads().isRewardedVideoReady()) return;
  logStep("VideoPressed_2");
  setTouchable(false);
  // Set before the call, since a result may arrive while it is still running.
  awaitsResult_ = owesReward_ = true;
  ads().showPendingRewardedVideo();
}

void CoinsState::onVideoRewardEvent(VideoResult result) {
  // The first report of a showing does this, whatever its result; repeats find the flag down.
  if (std::exchange(awaitsResult_, false)) {
    setTouchable(true);
    globalJuggler().delayCall(*this, NEXT_VIDEO_DELAY, [] { ads().preloadRewardedVideoAd(); });
  }
  // Kept apart from awaitsResult_, so a reward reported after another result still pays. The order
  // of the test matters: a result other than rewarded leaves the debt standing.
  if (result == VideoResult::rewarded && std::exchange(owesReward_, false)) payReward();
}

void CoinsState::payReward() {
  logStep("VideoEarned");
  const int amount = CoinManager::getInstance().getCantCoinsFreeVideo();
  // Before celebrate(), which refreshes the counter.
  GameData::getInstance().increaseCoins(amount);
  celebrate(fmt::format("{} {} {}", getTrad("you_have_won"), amount, getTrad("coins")));
  animateCoins(COINS_FLY_FROM.x, COINS_FLY_FROM.y);
}

}  // namespace game
