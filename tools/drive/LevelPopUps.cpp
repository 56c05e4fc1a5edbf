/*
 * Finds an opener by class name in a table and runs it on the current level, after starting
 * Survival if there is none. The openers call the level's own methods directly, without any taps,
 * and no frame runs after them: the caller steps the game to see the pop-up move.
 */
#include "drive/LevelPopUps.h"

#include "drive/Driver.h"
#include "game/GameElements/PopUps/PopUpCHAT.h"
#include "game/GameElements/PopUps/PopUpEND.h"
#include "game/GameElements/PopUps/PopUpSECONDCHANCE.h"
#include "game/States/GameState.h"

namespace drive {
namespace {

using game::GameState;

void chat(GameState& level) {
  level.chatText->addText("electronic_1_01");
  level.chatText->start();
}

void offerSecondChance(GameState& level) {
  level.paralyze();
  level.holdStillUnder(game::Constants::POPUP_Z);
  level.popUpSecondChance->show();
}

void end(GameState& level) {
  // Survival reaches its end through a refused second chance, the other worlds through a win.
  if (level.world == game::World::Survival) return level.refuseSecondChance();
  level.win(false);
  level.showEndPopUp();
}

void askForInitials(GameState& level) {
  level.paralyze();
  level.popUpEndAdded = true;
  level.popUpEnd->askForInitials();
}

struct PopUp {
  std::string_view name;
  void (*open)(GameState&);
};

constexpr PopUp POP_UPS[] = {
    {"PopUpCHAT", chat},
    {"PopUpPAUSE", [](GameState& level) { level.pause(); }},
    {"PopUpSECONDCHANCE", offerSecondChance},
    {"PopUpUNLOCKED", [](GameState& level) { level.unlockSpecial(game::Drop::chestFound, {}); }},
    {"PopUpEND", end},
    {"InitialsEntry", askForInitials},
};

}  // namespace

bool openLevelPopUp(Driver& session, std::string_view name) {
  const auto* popUp = std::find_if(std::begin(POP_UPS), std::end(POP_UPS),
                                   [name](const PopUp& popUp) { return popUp.name == name; });
  // Decided before any screen changes, so an unknown name leaves the game as it was.
  if (popUp == std::end(POP_UPS)) return false;
  if (!game::Main::currentScreen<GameState>()) session.survival();
  auto& level = session.screen<GameState>();
  // Openers use the level's parts, so they wait for its start; `until` throws if that never comes.
  session.until([&] { return level.thingsStarted; });
  popUp->open(level);
  return true;
}

}  // namespace drive
