// Plays the tutorial through as a player does, by touch or by pad.
#pragma once

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "drive/Session.h"
#include "game/GameElements/Clonocells/Clonocelula.h"
#include "game/GameElements/PopUps/PopUpEND.h"
#include "game/GameElements/Tobrino.h"
#include "game/Levels/ElectronicWorld/Level_001.h"

namespace game {

// One way of playing: the touch controls alone, or the pad alone.
struct Hands {
  std::function<void(int)> walk;  // -1 left, 1 right, 0 stand; held until told otherwise.
  std::function<void(bool)> shoot;
  std::function<void(bool)> dash;
  std::function<void()> answer;  // Moves a dialogue or the celebration on.
  std::function<void()> goOn;    // The end card's next button.
};

// Each finger keeps to one control of layout 1 at full size, in a window of 1280 x 720, and is put down or
// lifted.
inline Hands touchHands(drive::Session& session) {
  auto down = std::make_shared<std::map<int, double>>();
  const auto finger = [&session, down](int id, std::optional<double> x) {
    const auto was = down->find(id);
    if (was != down->end() && x == was->second) return;
    if (was != down->end()) session.up(id), down->erase(was);
    if (x) session.down(id, {*x * 1280 / 480, 650}), (*down)[id] = *x;
  };
  return {
      .walk = [finger](int way) { finger(0, way == 0 ? std::nullopt : std::optional(way < 0 ? 46 : 141)); },
      .shoot = [finger](bool on) { finger(1, on ? std::optional(434) : std::nullopt); },
      .dash = [finger](bool on) { finger(2, on ? std::optional(339) : std::nullopt); },
      .answer =
          [&session] {
            session.tap({640, 300});
          },
      .goOn = [&session] { session.tapButton("btn_play"); }};
}

// From the start of the running tutorial to the loader of the carousel: a player who does what each lesson
// asks, then stands under the lowest cell and fires at it.
inline void playThrough(drive::Session& session, const Hands& hands) {
  using Tutorial = Levels::ElectronicWorld::Level_001;
  using Lesson = Tutorial::Lesson;
  auto& tutorial = session.screen<Tutorial>();
  int frame = 0;
  session.until([&] {
    const bool drum = ++frame % 8 < 4;
    if (tutorial.popUpEndAdded) return true;
    if (tutorial.chatAwaitsTap()) {
      hands.walk(0), hands.shoot(false), hands.dash(false);
      hands.answer();
      return false;
    }
    const Lesson lesson = tutorial.lesson();
    double target = tutorial.hero().x;
    tutorial.forEachCell([&, lowest = -1000.0](const Clonocelula& cell) mutable {
      if (!cell.isDead() && cell.y > lowest) lowest = cell.y, target = cell.x;
    });
    const double gap = target - tutorial.hero().x;
    hands.walk(lesson == Lesson::walkLeft    ? -1
               : lesson == Lesson::walkRight ? 1
               : std::abs(gap) < 6           ? 0
                                             : (gap > 0 ? 1 : -1));
    hands.shoot(lesson != Lesson::dash && drum);
    hands.dash(lesson == Lesson::dash && drum);
    return false;
  });
  // A press that moves the last words on may also reach the end card as it comes, and leave the level.
  const auto left = [&] { return session.screenName() != "Level_001"; };
  session.until([&] {
    if (left() || tutorial.popUpEnd->showing) return true;
    hands.answer();
    return false;
  });
  if (!left()) hands.goOn();
  session.until("LoaderUniverseState");
}

// A fresh install, from its first frame through the welcome, the choice of normal, the comic and the
// tutorial, to the loader of the carousel.
inline void beginAsNewPlayer(drive::Session& session) {
  constexpr int SETTLING = 70;     // Frames for what a tap leads to to take taps.
  constexpr int PAGE_FRAMES = 90;  // Of the comic, before the tap that turns it.
  const engine::Vec2 middle = session.app().stage.toWindow({240, 180});
  session.until("MenuState");
  session.frames(100);
  for (const std::string_view button : {"btn_accept", "btn_play", "screen_difficult_normal_on"}) {
    session.tapButton(button);
    session.frames(SETTLING);
  }
  session.until("SlideState");
  session.until([&] {
    session.frames(PAGE_FRAMES);
    session.tap(middle);
    return session.screenName() != "SlideState";
  });
  session.until("GameState");
  session.frames(100);
  playThrough(session, touchHands(session));
}

}  // namespace game
