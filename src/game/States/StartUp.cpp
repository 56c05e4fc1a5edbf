#include "game/States/StartUp.h"

#include "game/General/AdMobManager.h"
#include "game/General/CoreMobileManager.h"
#include "game/General/GGamesManager.h"
#include "game/General/GameData.h"
#include "game/General/SoundRegistry.h"
#include "game/Main.h"

namespace game::StartUp {
namespace {

// In the order of the fruit, the commonest first.
constexpr std::array FRUIT_WEIGHTS{30, 30, 30, 30, 30, 25, 25, 25, 25, 25, 15, 15, 15, 15, 15, 10,
                                   10, 10, 10, 10, 5,  5,  5,  5,  5,  3,  3,  2,  2,  1,  2};

// The ink around the letters, as a part of their size.
constexpr double TITLE_OUTLINE = 0.1;
constexpr double TEXT_OUTLINE = 0.07;
// The match digits glow like the lines of the court behind them.
constexpr double PONG_GLOW = 0.08;
constexpr Color PONG_PHOSPHOR = 0x2FA8B8;

}  // namespace

void startDataAndServices() {
  GameData& data = GameData::getInstance();
  if (data.loaded()) return;
  data.loadData();
  AdMobManager::getInstance();
  CoreMobileManager::getInstance().activateNotifications();
  GGamesManager& games = GGamesManager::getInstance();
  if (data.askedForGGSignIn) return;
  data.askedForGGSignIn = true;
  games.signIn();
}

void registerFonts() {
  const AssetManager& files = GameData::getInstance().fontsManager;
  const auto text = files.getFont("text");
  const auto chinese = files.getFont("chinese");
  FontBook& fonts = Main::getInstance().stage.fonts;
  fonts.add(Constants::FONT_TITLE,
            {.face = files.getFont("title"), .fallback = chinese, .outline = TITLE_OUTLINE});
  fonts.add(Constants::FONT_LOCK, {.face = files.getFont("title"), .outline = TITLE_OUTLINE});
  fonts.add(Constants::FONT_PONG,
            {.face = files.getFont("title"), .outline = PONG_GLOW, .outlineColor = PONG_PHOSPHOR});
  fonts.add(Constants::FONT_TEXT, {.face = text, .fallback = chinese, .outline = TEXT_OUTLINE});
  // Digits and Latin words keep the game's own look among the Chinese characters. Chinese titles and texts
  // share this font, so it takes the titles' ink: the heavy Chinese face carries it even at small sizes.
  fonts.add(Constants::FONT_ALT, {.face = text, .fallback = chinese, .outline = TITLE_OUTLINE});
}

void finish() {
  const GameData& data = GameData::getInstance();
  addSounds(Main::getInstance().sound, data.assets);
  Main::cantPlayers = 1;
  Main::changeSound(data.soundVolume);
  Main::changeMusic(data.musicVolume);
  Main::updateFruitFrequencies(FRUIT_WEIGHTS);
}

bool finished() { return !Main::frutAcumProbabilities.empty(); }

}  // namespace game::StartUp
