/*
 * Plays a local clip through the screens and posts the outcome to Answers, so that callbacks wait
 * for the next delivery.
 */
#include "platform/services/LocalRewardedVideos.h"

#include "platform/Log.h"
#include "platform/services/Answers.h"
#include "platform/services/ServiceScreens.h"

namespace platform {

void LocalRewardedVideos::load() {
  if (unit_.empty()) return log("No rewarded video is set");
  answers_.post([this] { loaded_ = true; });
}

void LocalRewardedVideos::show(std::function<void()> rewarded, std::function<void()> closed) {
  loaded_ = false;
  screens_.playVideo(unit_, [=, this](bool watchedToEnd) {
    // Posted first, so the reward is given before `closed` runs.
    if (watchedToEnd) answers_.post(rewarded);
    answers_.post(closed);
  });
}

}  // namespace platform
