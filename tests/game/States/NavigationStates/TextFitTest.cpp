/*
 * Measures texts against their boxes in each language, in three sweeps: menu screens opened in a
 * session, a chat bubble fed with the dialogue lines, and end-of-level cards built directly.
 * Screens and cards are walked as display trees by `expectTextsToFit`, while the bubble is
 * searched for one exact text at a time. The dialogue and compliment keys are read from the
 * embedded translation table, so a line added there is measured without a change here.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "embedded/Embedded.h"
#include "engine/display/TextField.h"
#include "game/GameElements/PopUps/Celebration.h"
#include "game/GameElements/PopUps/ResultCard.h"
#include "game/General/Traduction.h"
#include "game/Sandbox.h"

namespace game {
namespace {

// The stage is 360 units high, so on the smallest screen we support, 720 pixels high, a line of this size is
// 12 pixels high: the size of a phone's own fine print. Below it, letters blur into each other.
constexpr double SMALLEST_READABLE = 6;

// Those that are scrolled out of sight too.
void expectTextsToFit(const DisplayObject& object) {
  if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
    for (const DisplayObject* child : sprite->children()) expectTextsToFit(*child);
  }
  const auto* field = dynamic_cast<const TextField*>(&object);
  if (!field || field->text.empty()) return;
  EXPECT_FALSE(field->overflows()) << field->text;
  // A text may pass the check above by being shrunk into its box, so its size needs a floor as
  // well.
  EXPECT_GE(field->fittedSize(), SMALLEST_READABLE) << field->text;
}

TEST(TextFitTest, EveryTextOfTheStoresTheAchievementsAndTheCreditsFitsItsBoxInEveryLanguage) {
  for (const Language language : allOf<Language>()) {
    drive::Session session({.language = std::string(toText(language))});
    QuickStart::startUp();
    GameData& data = GameData::getInstance();
    // The order matters: the unlocks stay in `data` for the rest of the session, so the screens of
    // a new player must be measured first.
    for (const bool veteran : {false, true}) {
      if (veteran) {
        data.unlockAll();
        for (const auto id : GameData::achievementIds()) data.unlockAchievement(id);
      }
      for (const ScreenId id : {ScreenId::PowerUpsState, ScreenId::PyjamasState, ScreenId::CoinsState,
                                ScreenId::AchievementsState, ScreenId::CreditsState}) {
        session.open(id);
        expectTextsToFit(session.app().stage);
      }
    }
  }
}

// Every key of the table that starts so, without its prefix.
std::vector<std::string> keysStarting(std::string_view prefix) {
  const auto bytes = embedded::find("translations.json");
  std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  // These three bytes are the UTF-8 byte order mark, not part of the JSON.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  const nlohmann::json table = nlohmann::json::parse(text);
  std::vector<std::string> keys;
  for (const auto& [key, texts] : table.items()) {
    // With the prefix "compliment_", "compliment_mobile_3_0" is kept as "mobile_3_0". Callers put
    // the prefix back before they look up the text.
    if (key.starts_with(prefix)) keys.push_back(key.substr(prefix.size()));
  }
  return keys;
}

class BubbleTest : public SandboxTest {};

TEST_F(BubbleTest, EveryLineOfDialogueFitsTheBubbleInEveryLanguage) {
  const std::vector<std::string> lines = keysStarting("chat_");
  // Should the prefix match nothing, the loops below would have nothing to check and pass.
  ASSERT_GT(lines.size(), 100U);
  start();
  for (const Language language : allOf<Language>()) {
    data().setCurrentLang(toText(language));
    // All lines are queued at once, so the loop below has to follow them in this same order, with
    // one tap for each.
    level().say(lines);
    for (const std::string& key : lines) {
      session.until([&] { return level().chatAwaitsTap(); });
      const std::string text = Traduction::getTrad("chat_" + key);
      const auto fields = session.app().stage.findVisible<TextField>();
      // The whole text is compared, so a bubble that shows another line fails here. The test then
      // stops, as the lines after it would be out of step too.
      const auto shown = std::ranges::find(fields, text, &TextField::text);
      ASSERT_NE(shown, fields.end()) << key;
      EXPECT_FALSE((*shown)->overflows()) << key << ": " << text;
      EXPECT_GE((*shown)->fittedSize(), SMALLEST_READABLE) << key << ": " << text;
      session.tap({640, 100});
    }
  }
}

TEST_F(BubbleTest, EveryResultAndPrizeFitsTheEndOfLevelCardsInEveryLanguage) {
  const std::vector<std::string> compliments = keysStarting("compliment_");
  ASSERT_EQ(compliments.size(), 20U);
  start();
  for (const Language language : allOf<Language>()) {
    data().setCurrentLang(toText(language));
    for (const std::string& compliment : compliments) {
      const int stars = compliment.at(compliment.rfind('_') - 1) - '0';  // "mobile_3_0" is three.
      // The card is measured as built, with no frame run. Zero stars gives the card of a lost
      // level, so both outcomes are covered.
      const ResultCard card(level().currentLevelData,
                            {.won = stars > 0, .cantStars = stars, .titleKey = "compliment_" + compliment});
      expectTextsToFit(card);
    }
    for (const PowerUpId id : POWER_UPS) expectTextsToFit(Celebration(Prize::ofPowerUp(id), 1));
    // This prize is made by name, not from a power-up, so the loop above does not reach it.
    expectTextsToFit(Celebration(Prize::named("hardcore"), 1));
  }
}

}  // namespace
}  // namespace game
