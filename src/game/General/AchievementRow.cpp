/*
 * Builds a whole row in the constructor, from the state of the achievement at that moment, so a
 * later unlock needs a new row. The medal is placed from the background's height, and the texts
 * from the medal's right edge.
 */
#include "game/General/AchievementRow.h"

#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "game/General/GameData.h"
#include "game/Main.h"
#include "game/Shortcuts.h"

namespace game {

AchievementRow::AchievementRow(std::string_view id) {
  const bool unlocked = GameData::getInstance().isAchievementUnlocked(id);
  const Rect row = add<Image>(texture(BACKGROUND)).bounds();
  if (!unlocked) add<Image>(texture("achievement_tag"));

  auto& icon = add<Image>(texture(fmt::format("ach_{}", unlocked ? id : "locked")));
  icon.alignPivot(HAlign::left);
  icon.setScale(0.8);
  icon.setPosition(16, row.height / 2);

  const double left = icon.bounds().right() + (unlocked ? 6 : 9);  // A locked row's texts sit on its tag.
  const auto addText = [&](double top, double height, std::string text, Color color) {
    const TextFormat format{.font = Main::fontText,
                            .size = 8,
                            .color = unlocked ? color : Constants::FONT_BLUE,
                            .hAlign = HAlign::left,
                            .vAlign = VAlign::top};
    add<TextField>(row.width - 12 - left, height, std::move(text), format).setPosition(left, top);
  };
  const std::string text = GameData::achievementText(id);
  // The part before the first underscore is the title, the rest the description. Without an
  // underscore, find gives npos, npos + 1 wraps to 0, and an unlocked row shows the whole text in
  // both places.
  const std::size_t split = text.find('_');
  addText(18, 14, unlocked ? text.substr(0, split) : "???", Constants::FONT_YELLOW);
  addText(32, 34, text.substr(split + 1), WHITE);
}

}  // namespace game
