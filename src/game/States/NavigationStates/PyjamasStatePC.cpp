/*
 * Builds one page per entry of PYJAMAS_LIST, so a page number indexes both that list and heroes_.
 * A page change makes showOff pick the clips, refresh notes the page in lastUnlockedPyjama_ once
 * the carousel rests on an owned pyjama, and destroy finally writes that choice to GameData. Until
 * then browsing here leaves currentPyjama as it was.
 */
#include "game/States/NavigationStates/PyjamasStatePC.h"

#include <algorithm>

#include "engine/display/AnimationSequence.h"
#include "game/General/GAnalyticsManager.h"
#include "game/General/GameData.h"
#include "game/General/Traduction.h"
#include "game/Main.h"
#include "game/Shortcuts.h"

namespace game {
namespace {

constexpr double HERO_RISE = 60;
constexpr double CAPTIONS_ABOVE_BOX = 52;

std::string clipOf(Pyjama id, std::string_view pose) {
  return fmt::format("tobrino/{}/tobrino_{}", id, pose);
}

// Two pyjamas always count as owned in this gallery.
bool isOwned(Pyjama id) {
  return id == Pyjama::dragonball1 || id == Pyjama::mario1 || GameData::getInstance().isPyjamaUnlocked(id);
}

Pyjama pyjamaOf(int page) { return GameData::PYJAMAS_LIST.at(page); }

}  // namespace

using namespace MenuKit;

void PyjamasStatePC::createMenuSpecificObjects(Sprite& root) {
  GAnalyticsManager::getInstance().trackScreen("Pyjamas");
  GameData::getInstance().visitedSkins();
  title->text = Traduction::getTrad("pyjamas");
  GalleryState::createMenuSpecificObjects(root);
  const TextFormat caption{.font = Main::fontText, .size = 10, .color = Constants::FONT_GREEN};
  subtTitle_ = &addText(root, {250, 28}, {}, caption, Traduction::getTrad("selected"));
  txtClassicDede_ =
      &addText(root, {270, 28}, {}, caption, Traduction::getTrad("pyjama_condition_classic_dede"));
}

void PyjamasStatePC::createWorlds() {
  const auto& list = GameData::PYJAMAS_LIST;
  const auto worn = std::find(list.begin(), list.end(), GameData::getInstance().currentPyjama.get());
  // A worn pyjama that is not in the list opens page 0.
  const int opening = worn == list.end() ? 0 : static_cast<int>(worn - list.begin());
  for (const Pyjama pyjama : list) {
    auto& card = carousel->addCard<Sprite>();
    auto& hero = card.add<AnimationSequence>(globalJuggler(), atlas("pyjamas"), clipOf(pyjama, "idle"), true);
    center(hero, {0, -HERO_RISE});
    heroes_.push_back(&hero);
  }
  // Starting from the opening page means that leaving without a scroll puts on the pyjama shown
  // first.
  lastUnlockedPyjama_ = opening;
  carousel->openAt(opening);
  showOff(opening);
  carousel->onPageChanged.add(*this, [this] {
    playSound("world_select");
    showOff(carousel->actualPowerUp());
  });
}

void PyjamasStatePC::showOff(int page) {
  for (int index = 0; AnimationSequence * hero : heroes_) {
    const Pyjama pyjama = pyjamaOf(index);
    // The index moves on only after its old value is compared, so with page 2 the third hero plays
    // res and the others idle.
    hero->play(clipOf(pyjama, index++ == page ? "res" : "idle"), true);
  }
}

void PyjamasStatePC::refresh() {
  const int page = carousel->actualPowerUp();
  const Pyjama pyjama = pyjamaOf(page);
  const bool resting = !carousel->isScrolling();
  const bool owned = isOwned(pyjama);
  subtTitle_->visible = resting && owned;
  txtClassicDede_->visible = resting && !owned && pyjama == Pyjama::classic_dede;
  // Pages that merely pass by do not count. Stopping on owned page 5 and then on page 6, not
  // owned, keeps 5, and destroy puts that one on.
  if (resting && owned) lastUnlockedPyjama_ = page;
  worldTitle->text = Traduction::getTrad(fmt::format("pyjama_title_{}", pyjama));
  description->text = Traduction::getTrad(fmt::format("pyjama_desc_{}", pyjama));
}

void PyjamasStatePC::updateRelativeObjects() {
  GalleryState::updateRelativeObjects();
  // The captions are created after the base class's part, so a layout before then finds null here.
  // Both are made together, so one test will do.
  if (!subtTitle_) return;
  subtTitle_->setPosition(Main::SCREEN_CENTER.x, descriptionBg->y - CAPTIONS_ABOVE_BOX);
  txtClassicDede_->setPosition(subtTitle_->position());
}

void PyjamasStatePC::destroy() {
  GameData::getInstance().currentPyjama = pyjamaOf(lastUnlockedPyjama_);
  GalleryState::destroy();
}

}  // namespace game
