// The comic that tells the story before the tutorial: seven pages, read a line at each tap.
#pragma once

#include "engine/scene/State.h"
#include "game/States/ScreenRoles.h"

namespace engine {
class Image;
class TextField;
}  // namespace engine

namespace game {

class SlideState final : public State, public CutsceneRole {
 public:
  void initialize() override;
  void destroy() override;

  // The next line, on the next page if it belongs there; after the last one, the tutorial.
  void jumpVideo() override;
  void pressEscape() override;

 private:
  void addPage();
  void breathe(bool across);
  void startComic();
  void showSubtitle(Seconds delay);
  void turnPage();
  void endComic();

  Image* page_ = nullptr;
  TextField* subtitle_ = nullptr;  // Null before the comic starts, and once it is ending.
  double baseComicScale_ = 1;
  std::size_t line_ = 0;
};

}  // namespace game
