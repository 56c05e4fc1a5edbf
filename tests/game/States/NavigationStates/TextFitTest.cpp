#include "drive/Session.h"
#include "engine/display/TextField.h"
#include "game/General/GameData.h"
#include "game/States/QuickStart.h"

namespace game {
namespace {

constexpr double SMALLEST_READABLE = 6;

// Those that are scrolled out of sight too.
void expectTextsToFit(const DisplayObject& object) {
  if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
    for (const DisplayObject* child : sprite->children()) expectTextsToFit(*child);
  }
  const auto* field = dynamic_cast<const TextField*>(&object);
  if (!field || field->text.empty()) return;
  EXPECT_FALSE(field->overflows()) << field->text;
  EXPECT_GE(field->fittedSize(), SMALLEST_READABLE) << field->text;
}

TEST(TextFitTest, EveryTextOfTheStoresAndTheAchievementsFitsItsBoxInEveryLanguage) {
  for (const Language language : allOf<Language>()) {
    drive::Session session({.language = std::string(toText(language))});
    QuickStart::startUp();
    GameData& data = GameData::getInstance();
    for (const bool veteran : {false, true}) {
      if (veteran) {
        data.unlockAll();
        for (const auto id : GameData::achievementIds()) data.unlockAchievement(id);
      }
      for (const ScreenId id : {ScreenId::PowerUpsState, ScreenId::PyjamasState, ScreenId::CoinsState,
                                ScreenId::AchievementsState}) {
        session.open(id);
        expectTextsToFit(session.app().stage);
      }
    }
  }
}

}  // namespace
}  // namespace game
