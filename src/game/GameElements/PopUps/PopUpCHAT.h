// The dialogue bubble. A script queues its lines, listens to `onFinish` and starts it; the level passes on
// the taps. It runs on the global clock, so it also talks while play stands still.
#pragma once

#include <string>
#include <vector>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"
#include "game/Prelude.h"

namespace game {

class GameState;

class PopUpCHAT : public Sprite {
 public:
  explicit PopUpCHAT(GameState& level);

  // `key` is without its "chat_".
  void addText(std::string_view key);
  // Goes on from the first line not yet shown. In hardcore it only dispatches `onFinish`.
  void start();
  void advanceChat();
  [[nodiscard]] bool isRunning() const { return running_; }

  // After the last line, as the bubble begins to fade.
  Signal<> onFinish;

 private:
  struct Line {
    std::string text;
    std::string expression;
  };

  void changeText(Seconds tapDelay);
  void showLine(const Line& line);
  void playPop(const Line& line);
  void moveFor(Seconds time);
  void finish();

  GameState& level_;
  Sprite chatSinDede_;  // The bubble without the portrait.
  TextField* textField_;
  Image dede_;
  std::vector<Line> lines_;
  std::size_t actualText_ = 0;
  int trevorPops_ = 0;
  bool canAdvance_ = false;
  bool running_ = false;
  Owner motion_;
};

}  // namespace game
