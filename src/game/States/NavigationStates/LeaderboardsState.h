// The game's own view of the six survival boards: one hero or two, at each difficulty, by time and by
// score. This build reads no board into it, and its selection stays on the first.
#pragma once

#include <array>

#include "game/General/LeaderboardRank.h"
#include "game/States/NavigationState.h"

namespace game {

class LeaderboardsState final : public NavigationState {
 public:
  static constexpr int BOARDS = 6;
  static constexpr std::array BOARD_NAMES{"survival_0_0", "survival_0_1", "survival_0_2",
                                          "survival_1_0", "survival_1_1", "survival_1_2"};

  explicit LeaderboardsState(BackClass back)
      : NavigationState(ScreenId::LeaderboardsState, "menu_bg", back) {}

  [[nodiscard]] int selectedBoard() const { return selected_; }

  void pressUpWithKeyboard() override { selectBoard(selected_ - 1); }
  void pressDownWithKeyboard() override { selectBoard(selected_ + 1); }

  // Each column would take the entries of its board; no board is ever asked for here.
  void askForLeaderboard() {}
  void setNotAvailable();

 private:
  void createMenuSpecificObjects(Sprite& root) override;
  void addGeneralButtons(Sprite& /*root*/) override {}

  void selectBoard(int /*board*/) { showBoard(selected_); }
  void showBoard(int board);

  std::array<std::array<LeaderboardRank*, 2>, BOARDS> columns_{};
  int selected_ = 0;
};

}  // namespace game
