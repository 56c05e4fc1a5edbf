// What the game can ask for and a run of the levels may never reach: every picture, sound and text that its
// tables name exists, and every text is translated.
#include <map>
#include <set>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "embedded/Embedded.h"
#include "engine/input/InputController.h"
#include "game/GameElements/Items/Fruit.h"
#include "game/GameElements/Projectiles/Projectile.h"
#include "game/GameElements/Weapons.h"
#include "game/General/Data/Achievements.h"
#include "game/General/EmbeddedFiles.h"
#include "game/General/NameTables.h"
#include "game/General/Traduction.h"
#include "game/Sandbox.h"
#include "game/States/LoaderStates/AssetSets.h"

namespace game {
namespace {

using testing::IsSupersetOf;

// Key, then language code, then text.
nlohmann::json translations() {
  const auto bytes = embedded::find("translations.json");
  std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  // The file may open with the three bytes of a UTF-8 byte order mark, which are no part of the
  // JSON.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  return nlohmann::json::parse(text);
}

std::set<std::string, std::less<>> namesIn(const AssetSet& set) {
  // An asset manager of its own, loaded at once: pictures that the session has loaded elsewhere
  // cannot hide one that is missing from this set.
  AssetManager assets;
  for (const auto& path : set) assets.enqueue(path);
  assets.loadQueueNow();
  std::set<std::string, std::less<>> names;
  for (const Texture& texture : assets.getTextures("")) names.emplace(texture.name());
  return names;
}

class AssetCoverageTest : public SandboxTest {};

// The music of a screen comes with its files.
TEST_F(AssetCoverageTest, EverySoundIdHasAClip) {
  SoundManager& sounds = session.app().sound;
  EXPECT_GT(sounds.ids().size(), 200U);
  // Stops each sound after starting it, so that more than 200 of them do not pile up. The id is
  // printed with a failure, as the loop goes on to the next.
  const auto play = [&](std::string_view id) {
    EXPECT_NO_THROW(sounds.playSound(id)) << id;
    sounds.stopSound(id);
  };
  int tracks = 0;
  QuickStart::loadMenuAssets();
  for (const std::string_view id : sounds.ids()) {
    // Music is left out here because its files may not be loaded yet. The menu's track is played
    // after the menu's assets, and a world's tracks after the assets of that world.
    if (!id.starts_with("music_")) play(id);
  }
  play("music_menu");
  for (const World world : allOf<World>()) {
    QuickStart::loadLevelAssets(world);
    for (const std::string_view id : sounds.ids()) {
      // The increment stands in the condition to count the track; its result is never zero, so it
      // does not keep a track from being played. The total shows below that the prefix did match,
      // since a wrong one would play nothing and pass.
      if (id.starts_with(fmt::format("music_game_{}_", world)) && ++tracks) play(id);
    }
  }
  EXPECT_EQ(tracks, 35);
}

TEST_F(AssetCoverageTest, EveryPyjamaDressesEveryMoveOfTheHero) {
  // Those whose names the code builds from numbers, which one run of the levels may not all meet.
  const std::vector<std::string> numbered{
      "tobrino_start_00", "tobrino_start_01",        "tobrino_win_00",         "tobrino_win_01",
      "tobrino_win_02",   "tobrino_hit_00",          "tobrino_hit_01",         "tobrino_rest_00",
      "tobrino_rest_01",  "tobrino_teleport_out_00", "tobrino_teleport_out_01"};
  data().currentPyjama = Pyjama::classic;
  // The hero's sheet is taken by its place in the set, at index 4, and that of the second hero
  // further down as the last one. A change to the order of gameSet has to be followed here.
  const auto classic = namesIn({gameSet(World::Tetris).at(4)});
  EXPECT_THAT(classic, IsSupersetOf(numbered));
  // Loaded once, while the classic pyjama is worn, yet it must hold the palette picture of every
  // pyjama checked in the loop.
  const auto pong = namesIn(gameSet(World::Pong));
  for (const Pyjama pyjama : allOf<Pyjama>()) {
    data().currentPyjama = pyjama;
    // Equal sets, not just a superset: a pyjama may neither lack a picture of the classic one nor
    // bring an extra name.
    EXPECT_EQ(namesIn({gameSet(World::Tetris).at(4)}), classic) << toText(pyjama);
    EXPECT_TRUE(pong.contains(fmt::format("{}/tobrino_transform_paleta", pyjama))) << toText(pyjama);
  }
  EXPECT_EQ(namesIn({gameSet(World::Tetris, 2).back()}), classic) << "Dede's sheet, in co-op";
}

TEST_F(AssetCoverageTest, EveryPictureThatATableNamesIsInTheSheetsThatShowIt) {
  // The same power-up has two pictures under different prefixes, one in the menus and one in the
  // levels, so the two lists are checked against different sheets.
  const auto menu = namesIn(menuSet());
  const auto survival = namesIn(gameSet(World::Survival));
  std::vector<std::string> inMenus{"ach_locked"};
  for (const std::string_view id : Achievements::achievementIds())
    inMenus.push_back(fmt::format("ach_{}", id));
  std::vector<std::string> inLevels;
  for (const PowerUpId id : POWER_UPS) {
    inMenus.push_back(fmt::format("power_up_{}", id));
    inLevels.push_back(fmt::format("pu_{}", id));
  }
  // The bag is the last fruit and is included. The coin is animated and goes by the name of its
  // first frame; the others have their number padded to two digits.
  for (int fruit = 0; fruit <= Fruit::BAG; ++fruit) {
    inLevels.push_back(fruit == Fruit::COIN ? "coin_anim_0001" : fmt::format("fruit_{:02}", fruit));
  }
  EXPECT_THAT(menu, IsSupersetOf(inMenus));
  EXPECT_THAT(survival, IsSupersetOf(inLevels));

  const TextureAtlas loading = embeddedAtlas("tobrino_spritesheet_loading");
  for (int animation = 0; animation < Constants::CANT_LOADING_ANIMS_MOBILE; ++animation) {
    EXPECT_TRUE(loading.findTexture(fmt::format("tobrino_load_{:02}", animation))) << animation;
  }
}

TEST_F(AssetCoverageTest, EveryLineOfDialogueHasItsPortraitAndEveryNamedTextExists) {
  const auto levels = namesIn(gameSet(World::Tetris));
  const nlohmann::json table = translations();
  for (const auto& [key, texts] : table.items()) {
    if (!key.starts_with("chat_")) continue;
    // A line without an expression of its own gives an empty name, and then dede_neutral has to
    // exist.
    const std::string portrait = Traduction::getDedeExpression(key);
    EXPECT_TRUE(levels.contains(fmt::format("dede_{}", portrait.empty() ? "neutral" : portrait))) << key;
  }
  std::vector<std::string> keys;
  for (const std::string_view id : Achievements::achievementIds()) keys.push_back(fmt::format("ach_{}", id));
  for (const PowerUpId id : POWER_UPS) keys.push_back(fmt::format("description_{}", id));
  for (const Pyjama pyjama : GameData::PYJAMAS_LIST) keys.push_back(fmt::format("pyjama_title_{}", pyjama));
  for (int tip = 0; tip < Constants::CANT_LOADING_TIPS; ++tip)
    keys.push_back(fmt::format("loading_level_{}", tip));
  for (const Difficulty difficulty : allOf<Difficulty>()) {
    keys.push_back(fmt::format("nick_{}", difficulty));
    keys.push_back(fmt::format("mode_{}", difficulty));
  }
  for (const std::string& key : keys) {
    // This has to stop the test: the table is const, and reading a key that it lacks with [] is
    // undefined.
    ASSERT_TRUE(table.contains(key)) << key;
    for (const Language language : allOf<Language>()) {
      // A language that is absent reads as empty text, so an absent and an empty translation fail
      // alike.
      EXPECT_FALSE(table[key].value(std::string(toText(language)), "").empty())
          << key << " " << toText(language);
    }
  }
  for (int slot = 0; slot < static_cast<int>(allOf<Weapon>().size()); ++slot) {
    EXPECT_NO_THROW(NameTables::getWeaponNameFromHudNumber(slot)) << slot;
  }
  for (const std::string_view id : Achievements::achievementIds()) {
    // The underscore parts the title from the description within one text.
    EXPECT_NE(Achievements::achievementText(id).find('_'), std::string::npos)
        << "a title and a description: " << id;
  }
}

// Only co-op shows the second hero's colours, and no run of the levels plays it.
TEST_F(AssetCoverageTest, TheSecondHeroFiresEveryGunInHisOwnColours) {
  start({.players = 2});
  // A controller for the second pad, which is counted from 0 and steers hero(1).
  InputController secondPad(session.app().input, 1);
  for (const WeaponTraits& gun : WEAPONS) {
    hero(1).changeProjectile(gun.weapon);
    secondPad.triggerOn(Action::shoot);
    session.frames(20);
    int shots = 0;
    level().forEachObject([&](GameObject& object) {
      // Counts only shots of the gun under test, so one left over from the gun before cannot pass
      // for it.
      if (const auto* shot = dynamic_cast<const Projectile*>(&object)) shots += shot->id == gun.weapon;
    });
    EXPECT_GT(shots, 0) << toText(gun.weapon);
    secondPad.triggerOff(Action::shoot);
    // Gives the shots time to leave before the next gun is tried.
    session.frames(120);
  }
}

// Words that are the same in English and in that language, names, and what its keyboards print on keys.
const std::map<std::string_view, std::set<std::string_view>> SAME_AS_ENGLISH{
    {"es",
     {"OK", "TOBRINO", "DEDE", "TREVOR", "?", "???", "TRIPLE", "MEGA", "TOTAL", "GLOBAL", "ALT", "CTRL",
      "ESC", "INSERT", "NUM", "TAB"}},
    {"fr", {"OK",      "TOBRINO", "DEDE",    "TREVOR",  "?",     "???",     "LASER", "BLASTER",
            "TRIPLE",  "TOTAL",   "GLOBAL",  "CHARGES", "PAUSE", "MINUTES", "MODE",  "OPTIONS",
            "PYJAMAS", "SCORE",   "SECTION", "TYPE",    "ALT",   "CTRL",    "NUM",   "TAB"}},
    {"it",
     {"OK", "TOBRINO", "DEDE", "TREVOR", "?", "???", "LASER", "BLASTER", "MEGA", "ALT", "BACKSPACE", "CTRL",
      "ESC", "NUM", "TAB"}},
    {"pt", {"OK",    "TOBRINO", "DEDE", "TREVOR",    "?",     "???",    "LASER", "BLASTER", "MEGA",
            "TOTAL", "GLOBAL",  "ALT",  "CAPS LOCK", "CTRL",  "DELETE", "END",   "ENTER",   "ESC",
            "HOME",  "INSERT",  "NUM",  "PG DN",     "PG UP", "SHIFT",  "TAB"}},
    {"zh", {"ALT", "CTRL", "END", "ESC", "HOME", "SHIFT", "TAB"}},
};

TEST(Translations, NoTextIsLeftInEnglishUnlessItIsTheSameWordThere) {
  const nlohmann::json table = translations();
  for (const auto& [key, texts] : table.items()) {
    const std::string english = texts.at("en");
    for (const auto& [language, allowed] : SAME_AS_ENGLISH) {
      // Most texts differ from the English and are done here. A text that the language lacks reads
      // as empty, so this test does not report it as English.
      if (texts.value(std::string(language), "") != english) continue;
      EXPECT_TRUE(allowed.contains(english)) << key << " is English in " << language << ": " << english;
    }
  }
}

}  // namespace
}  // namespace game
