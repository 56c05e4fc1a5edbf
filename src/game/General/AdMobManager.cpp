/*
 * Passes requests for a rewarded video to the platform's service, if there is one, and sends each
 * outcome through report, which logs it before it tells the listeners.
 */
#include "game/General/AdMobManager.h"

#include "game/General/GAnalyticsManager.h"
#include "game/General/Services/Services.h"
#include "platform/Log.h"

namespace game {

AdMobManager::AdMobManager() : service_(Services::getInstance().videos.get()) {
  if (!service_) platform::log("AdMob is not supported on this platform.");
}

void AdMobManager::preloadRewardedVideoAd() {
  if (service_ && !service_->isLoaded()) service_->load();
}

bool AdMobManager::isRewardedVideoReady() const { return service_ && service_->isLoaded(); }

void AdMobManager::showPendingRewardedVideo() {
  if (!service_) return;
  if (!service_->isLoaded()) return report(VideoResult::error);
  // One showing can report twice, so a listener must not take `closed` to mean that no reward was
  // given.
  service_->show([this] { report(VideoResult::rewarded); }, [this] { report(VideoResult::closed); });
}

void AdMobManager::report(VideoResult result) {
  GAnalyticsManager::getInstance().logEvent("RewardedVideo", toText(result));
  onVideoRewardSignal.dispatch(result);
}

}  // namespace game
