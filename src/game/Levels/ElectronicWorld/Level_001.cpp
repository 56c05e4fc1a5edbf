/*
 * Teaches walking left, walking right, shooting and dashing in turn, then runs five small waves.
 * Intro frames add the players with every control shut and open the first talk, whose end starts
 * the first lesson. From there update drives followLesson, which watches the input, ends a lesson
 * and lets a talk's callback begin the next; lesson_ holds the place in that sequence and
 * lessonFrames_ its count. Controls are opened and shut through setGate on every player, and
 * createCels opens them all for the fight.
 */
#include "game/Levels/ElectronicWorld/Level_001.h"

#include "game/GameElements/HUD/HUD.h"
#include "game/GameElements/Items/PowerUp.h"
#include "game/GameElements/Tobrino.h"
#include "game/GameElements/WorldSpecific/Electronic/ElectronicArrow.h"
#include "game/GameElements/WorldSpecific/Electronic/ElectronicSign.h"
#include "game/General/GameData.h"
#include "game/Shortcuts.h"

namespace game::Levels::ElectronicWorld {
namespace {

using namespace waves;
using Lesson = Level_001::Lesson;

constexpr int TIME_PRESSING = frames(6);
constexpr int BREATHER_FRAMES = 15;
constexpr double ARROW_Y = 180;
constexpr double LOW_POWER_UP_Y = 146;  // Below this, the bubble that explains one moves up out of its way.

// Over the middle of the lesson's touch control. Each corner has an outer control and an inner one.
double arrowX(Lesson lesson) {
  // Walking controls sit on the left when controlSelected is 1, and shoot and dash on the other
  // side. In that layout walkLeft is the outer one, at 46 times the scale, and walkRight the inner
  // one, at 141. With the sides swapped, walkRight becomes the outer one, measured from the right
  // edge. Shoot is outer and dash inner on either side.
  const GameData& data = GameData::getInstance();
  const bool walking = lesson == Lesson::walkLeft || lesson == Lesson::walkRight;
  const bool onTheLeft = walking == (data.controlSelected == 1);
  const bool outer = walking ? (lesson == Lesson::walkLeft) == onTheLeft : lesson == Lesson::shoot;
  const double inset = (outer ? 46 : 141) * Constants::CONTROL_SCALE_ARRAY.at(data.controlScale);
  return onTheLeft ? inset : Constants::STAGE_WIDTH - inset;
}

}  // namespace

Level_001::Level_001() : ElectronicGameState({.levelNum = 1, .cantCels = 1, .cantCamadas = 4}) {
  canAppearPowerUp = false;
  startWithTobrinos = false;
  scriptIntro();
  // The gates are flags on each player, so the players have to be added before they can be shut.
  atIntroFrame(30, [this] {
    addTobrinos();
    setAllGates(false);
  });
  atIntroFrame(60, [this] {
    say({"electronic_1_01", "electronic_1_02_m"}, [this] { createArrowsForArrows(); });
  });
}

void Level_001::initialize() {
  ElectronicGameState::initialize();
  add<ElectronicSign>(Vec2{235.4, 132.2});
  // The hints stay lit under the finger until their lessons are over.
  hud->arrowsTouchable = hud->shootTouchable = false;
}

void Level_001::update(Seconds timeDelta) {
  ElectronicGameState::update(timeDelta);
  followLesson();
  watchPowerUps();
}

void Level_001::createCels() {
  // Shooting and dashing were each shut again when their lessons ended, so they are opened here
  // along with the rest.
  setAllGates(true);
  send(small(right, 0.05).after(Constants::SECS_TO_CELLS));
}

void Level_001::crearNuevaCamada(int wave) {
  cantCels = 1;
  switch (wave) {
    case 0: return send(medium(left, 0.9));
    case 1:
      return say({"electronic_1_05", "electronic_1_06", "electronic_1_06b_m"}, [this] {
        send({big(left, 0.45), medium(right, 0.55).after(2s).onHard()});
      });
    case 2: return send({big(left, 0.95).dropping(Drop::wpMini), medium(right, 0.05).after(4s).onHard()});
    // The talk about the first power-up may have moved the bubble, so it goes back to its usual
    // height.
    case 3: setChatY(Constants::NORMAL_CHAT_Y); return finishWith({"electronic_1_08"});
  }
}

void Level_001::createArrowsForArrows() {
  // The arrow must exist before begin, which places it; the x of 0 is only a placeholder until
  // then.
  arrow_ = &add<ElectronicArrow>(Vec2{0, ARROW_Y});
  setGate(&Tobrino::movingLeftEnabled, true);
  begin(Lesson::walkLeft);
}

void Level_001::createArrowForWalkingRight() {
  hud->arrowsTouchable = true;
  setGate(&Tobrino::movingRightEnabled, true);
  setGate(&Tobrino::movingLeftEnabled, false);
  begin(Lesson::walkRight);
}

void Level_001::createArrowForShooting() {
  setGate(&Tobrino::shootingEnabled, true);
  // Clears earlier input, or a shot that ended before the lesson could complete it at once.
  actions().resetActions();
  begin(Lesson::shoot);
}

void Level_001::createArrowForDashing() {
  hud->shootTouchable = true;
  setGate(&Tobrino::dashingEnabled, true);
  actions().resetActions();
  begin(Lesson::dash);
}

void Level_001::begin(Lesson lesson) {
  lesson_ = lesson;
  lessonFrames_ = 0;
  arrow_->x = arrowX(lesson);
  arrow_->visible = true;
  arrow_->pop();
}

void Level_001::followLesson() {
  const auto endWith = [this](const std::string& line, Callback next) {
    // Set before the talk, so that later updates find no lesson and do not start the same talk
    // again while it shows.
    lesson_ = Lesson::none;
    if (arrow_) arrow_->visible = false;
    say({line}, std::move(next));
  };

  // Runs ahead of the switch. begin moves lesson_ on and zeroes the count, so the same update
  // already counts for walking right.
  if (lesson_ == Lesson::walkLeft && lessonFrames_ == TIME_PRESSING) createArrowForWalkingRight();

  switch (lesson_) {
    case Lesson::none: return;
    // Adds up the updates in which the direction is held. Letting go pauses the count and does not
    // reset it.
    case Lesson::walkLeft: lessonFrames_ += actions().isOn(Action::left) ? 1 : 0; return;
    case Lesson::walkRight:
      if (lessonFrames_ < TIME_PRESSING) {
        lessonFrames_ += actions().isOn(Action::right) ? 1 : 0;
        return;
      }
      setGate(&Tobrino::movingLeftEnabled, true);
      return endWith("electronic_1_03_m", [this] { createArrowForShooting(); });
    case Lesson::shoot:
      // Waits for the shot to end, not just to start, before the control is shut.
      if (!actions().ended(Action::shoot)) return;
      setGate(&Tobrino::shootingEnabled, false);
      return endWith("electronic_1_03b_m", [this] { createArrowForDashing(); });
    case Lesson::dash:
      if (!actions().ended(Action::dash_back)) return;
      setGate(&Tobrino::dashingEnabled, false);
      // The pointer is cleared as the arrow is marked for removal, so endWith, which the breather
      // still calls, finds null and leaves it alone.
      std::exchange(arrow_, nullptr)->kill = true;
      lesson_ = Lesson::breather;
      return;
    case Lesson::breather:
      // The count is still 0 from the start of the dash lesson, so the talk opens on the sixteenth
      // update.
      if (++lessonFrames_ > BREATHER_FRAMES)
        endWith("electronic_1_04_m", [this] { createFirstClonocells(); });
  }
}

// Here a power-up can be picked at once and waits for ever, and the first one stops play to be explained.
void Level_001::watchPowerUps() {
  // Setting the counter afresh on every update keeps it from running on.
  powerUpPool.forEach([](PowerUp& item) { item.existingCont = frames(Item::MINIMUM_EXISTING_TIME); });
  // The order matters: showChat2_ is used up only when exactly one power-up is live, so updates
  // before that do not spend the explanation.
  if (powerUpPool.liveCount() != 1 || !std::exchange(showChat2_, false)) return;

  paralyze();
  // y grows downwards: an item at 180 sends the bubble up, one at 146 or less sends it down.
  setChatY(powerUpPool.liveObject(0).y > LOW_POWER_UP_Y ? Constants::UPPER_CHAT_Y : Constants::LOWER_CHAT_Y);
  say({"electronic_1_07"}, [this] { unparalyze(); });
}

void Level_001::setGate(bool Tobrino::*gate, bool open) {
  // The member pointer names the flag, so one loop serves all four controls and every player.
  for (Tobrino* tobrino : tobrinos) tobrino->*gate = open;
}

void Level_001::setAllGates(bool open) {
  for (const auto gate : {&Tobrino::movingLeftEnabled, &Tobrino::movingRightEnabled,
                          &Tobrino::shootingEnabled, &Tobrino::dashingEnabled}) {
    setGate(gate, open);
  }
}

}  // namespace game::Levels::ElectronicWorld
