// Rewarded videos without a network: always the same clip of the game's own.
#pragma once

#include <string>

#include "platform/services/RewardedVideos.h"

namespace platform {

class Answers;
class ServiceScreens;

class LocalRewardedVideos final : public RewardedVideos {
 public:
  // `unit` names the clip. Without one, every load is refused.
  LocalRewardedVideos(Answers& answers, ServiceScreens& screens, std::string unit)
      : answers_(answers), screens_(screens), unit_(std::move(unit)) {}

  void load() override;
  [[nodiscard]] bool isLoaded() const override { return loaded_; }
  void show(std::function<void()> rewarded, std::function<void()> closed) override;

 private:
  Answers& answers_;
  ServiceScreens& screens_;
  std::string unit_;
  bool loaded_ = false;
};

}  // namespace platform
