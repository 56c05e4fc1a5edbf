// What the local services show above the current screen: a page or a video, and a passing notice.
#pragma once

#include "engine/assets/Texture.h"
#include "engine/assets/TextureAtlas.h"
#include "engine/core/Juggler.h"
#include "engine/display/Sprite.h"
#include "game/Prelude.h"
#include "platform/services/ServiceScreens.h"

namespace engine {
class Input;
}

namespace game {

struct ServiceSettings;

class ServiceOverlay final : public platform::ServiceScreens {
 public:
  explicit ServiceOverlay(const ServiceSettings& settings);

  void showLeaderboard(const std::string& board, const std::optional<platform::ScoreEntry>& today,
                       const std::optional<platform::ScoreEntry>& allTime) override;
  void showAchievements(const std::vector<std::string>& unlocked) override;
  void announceAchievement(const std::string& id) override;
  // The notice of a sign-in that the player asked for.
  void welcome(const std::string& player);
  void playVideo(const std::string& clip, std::function<void(bool)> finished) override;
  // The panel of an achievement's notice, under its icon: a level's loading screen has it decoded ahead.
  [[nodiscard]] Texture noticePanel() const { return notices_.getTexture("notice_achievement"); }

  // While a page or a video is open, the screen below gets no input.
  [[nodiscard]] bool isOpen() const { return page_.numChildren() > 0; }
  void handleInput(const Input& input);
  void close();

  void update() { clock_.advanceTime(STEP); }

 private:
  void openPage(Color background, const std::string& title);
  void addCloseButton();
  void announce(const Texture& icon, double iconSize, const std::string& label, const std::string& title);

  const ServiceSettings& settings_;
  // Held, so that the frame cache keeps what it decoded of them from one notice to the next.
  TextureAtlas notices_;
  Juggler clock_;  // Its own, since screens empty the global one.
  Sprite page_;
  Sprite notice_;
  Callback onClose_;
};

}  // namespace game
