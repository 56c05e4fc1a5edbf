// The rewarded video that gives free coins in the coin store.
#pragma once

#include "engine/core/Signal.h"
#include "game/General/Singleton.h"
#include "game/Prelude.h"
#include "game/Words.h"

namespace platform {
class RewardedVideos;
}

namespace game {

enum class VideoResult { rewarded, closed, error };
constexpr auto wordsOf(VideoResult) { return words("rewarded", "closed", "error"); }

// On a device without the service, nothing is ever ready and nothing is dispatched.
class AdMobManager : public Singleton<AdMobManager> {
 public:
  // A video that is watched to its end gives both `rewarded` and `closed`, in either order.
  Signal<VideoResult> onVideoRewardSignal;

  [[nodiscard]] bool isSupported() const { return service_ != nullptr; }

  void preloadRewardedVideoAd();
  [[nodiscard]] bool isRewardedVideoReady() const;
  // Without a loaded video it dispatches `error` at once.
  void showPendingRewardedVideo();
  void gameStarted() { preloadRewardedVideoAd(); }

 private:
  friend Singleton;
  AdMobManager();

  void report(VideoResult result);

  platform::RewardedVideos* service_;
};

}  // namespace game
