// The achievement toast over the result card: it shows, and leaves the card's title to be read.
#include <algorithm>
#include <ranges>

#include <gmock/gmock.h>

#include "drive/Session.h"
#include "engine/display/TextField.h"
#include "game/GameElements/Fxs/FxAchievement.h"
#include "game/GameElements/PopUps/PopUpEND.h"
#include "game/General/GameData.h"
#include "game/General/Traduction.h"
#include "game/States/GameState.h"
#include "game/States/QuickStart.h"

namespace game {
namespace {

struct Screen {
  platform::ScreenSize size;
  Language language;
};

// The band of the card title's letters, once it shows: from a capital's height above the baseline of its
// first line to the baseline of its last. The box of the field is taller than what it writes.
std::optional<Rect> titleOf(const drive::Session& session, const GameState& level) {
  constexpr double CAPITAL = 0.75;  // Of the size.
  const std::string title = Traduction::getTrad(level.popUpEnd->result().titleKey);
  for (const TextField* field : session.app().stage.findVisible<TextField>()) {
    if (field->text != title) continue;
    const TextLayout& layout = field->layout();
    const auto [top, bottom] = std::ranges::minmax(
        layout.glyphs | std::views::transform([](const auto& glyph) { return glyph.pen.y; }));
    const Vec2 from = field->localToGlobal({layout.bounds.x, top - CAPITAL * layout.size});
    const Vec2 to = field->localToGlobal({layout.bounds.right(), bottom});
    return Rect{from.x, from.y, to.x - from.x, to.y - from.y};
  }
  return std::nullopt;
}

// A toast earned before the card came, and one earned once it is up; a story level won and lost, and a run of
// Survival, in every language and on a wide, a middling and a narrow screen. No one signs in to the game
// services here, so the toast is the game's own.
TEST(ToastTest, NoAchievementToastCoversTheTitleOfTheResultCard) {
  std::vector<Screen> screens;
  for (const Language language : allOf<Language>()) screens.push_back({{1280, 720}, language});
  for (const platform::ScreenSize size : {platform::ScreenSize{1024, 768}, {2340, 1080}}) {
    screens.push_back({size, Language::en});
  }
  for (const auto& [size, language] : screens) {
    drive::Session session({.size = size, .language = std::string(toText(language)), .hasServices = false});
    QuickStart::startUp();
    GameData& data = GameData::getInstance();
    const auto ids = GameData::achievementIds();
    auto next = ids.begin();
    for (const auto& [world, won] :
         {std::pair{World::Tetris, true}, {World::Tetris, false}, {World::Survival, false}}) {
      SCOPED_TRACE(fmt::format("{} {} in {} at {}x{}", toText(world), won ? "won" : "lost", toText(language),
                               size.width, size.height));
      if (world == World::Survival) {
        session.survival();
      } else {
        session.level(world, 2);
      }
      GameState& level = session.screen<GameState>();
      session.frames(60);
      int seen = 0;
      // From when the card stands: as it springs in, the title bounces above where it comes to rest.
      const auto expectClear = [&] {
        for (int frame = 0; frame < 300; ++frame) {
          session.frames(1);
          const auto title = titleOf(session, level);
          if (!level.popUpEnd->showing) continue;
          level.achievementPool.forEach([&](const FxAchievement& toast) {
            if (!title || !toast.visible || toast.view.alpha == 0) return;
            ++seen;
            EXPECT_FALSE(toast.view.globalBounds().intersects(*title))
                << "frame " << frame << ": toast " << toast.view.globalBounds().y << " + "
                << toast.view.globalBounds().height << ", title " << title->y << " + " << title->height;
          });
        }
      };
      data.unlockAchievement(*next++);
      session.frames(20);
      // The shortest wait for the card, after the decisive frame.
      level.state = won ? LevelState::win : LevelState::lose;
      level.popUpEnd->init(won);
      session.frames(30);
      level.showEndPopUp();
      expectClear();
      data.unlockAchievement(*next++);
      expectClear();
      EXPECT_GT(seen, 100) << "the toasts showed";
    }
  }
}

}  // namespace
}  // namespace game
