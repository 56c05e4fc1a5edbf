// The comic that tells the story before the tutorial: seven pages, read a line at each tap. Its film variant
// plays the intro film with the same lines as subtitles.
#pragma once

#include "engine/scene/State.h"
#include "game/States/ScreenRoles.h"

namespace engine {
class Image;
class TextField;
class Video;
}  // namespace engine

namespace game {

class SlideState final : public State, public CutsceneRole {
 public:
  static constexpr auto FILM = "intro_film";

  explicit SlideState(bool video = false) : video_(video) {}

  void initialize() override;
  void update(Seconds timeDelta) override;
  void destroy() override;

  // The next line, on the next page if it belongs there; after the last one, the tutorial. During the film,
  // once level selection is open: the first press offers to skip it, the second skips it.
  void jumpVideo() override;
  void pressEscape() override;
  void pauseVideo() override;
  void resumeVideo() override;

 private:
  void addPage();
  void breathe(bool across);
  void startComic();
  void showSubtitle(Seconds delay);
  void turnPage();
  void endComic();
  void playFilm();
  void addSubtitleField();
  static void openTutorial();

  bool video_;
  engine::Video* film_ = nullptr;
  TextField* skipText_ = nullptr;
  Image* page_ = nullptr;
  TextField* subtitle_ = nullptr;  // Null before the comic starts, and once it is ending.
  double baseComicScale_ = 1;
  std::size_t line_ = 0;
};

}  // namespace game
