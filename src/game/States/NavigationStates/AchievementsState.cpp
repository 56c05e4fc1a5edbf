/*
 * Shows one section of the achievements at a time between two bands, with a count for the section
 * and one for all. While the base screen is being built, the hook lays out the bands, sizes the
 * lists by the room between them, adds the arrows and fills in the first section. The lists are
 * all built then, and a switch just changes which one is visible. Arrows and keys go through
 * selectOption, which wraps the number and hands it to showType; selectedOption_ is what
 * visibleList() and the key scrolling go by.
 */
#include "game/States/NavigationStates/AchievementsState.h"

#include "game/General/AchievementRow.h"
#include "game/General/GAnalyticsManager.h"
#include "game/General/GGamesManager.h"
#include "game/General/GameData.h"
#include "game/General/Traduction.h"
#include "game/Main.h"
#include "game/Shortcuts.h"

namespace game {
namespace {

using namespace MenuKit;
using Traduction::getTrad;

constexpr double BAND_TOP = 50;      // Of the upper band: just under the title bar.
constexpr double BAND_OVERLAP = 10;  // The lists run this far under each band.
// Becomes a negative gap: rows 40 high start 34 apart.
constexpr double ROW_OVERLAP = 6;
constexpr double ARROW_DISTANCE = 190;
constexpr Seconds KEY_SCROLL_TIME = 0.7s;

// "TOTAL: 3/76".
std::string tally(std::string_view key, std::span<const std::string_view> ids) {
  // Counts anew at each call, so a text made from it does not follow later unlocks.
  const auto unlocked = std::count_if(ids.begin(), ids.end(), [](std::string_view id) {
    return GameData::getInstance().isAchievementUnlocked(id);
  });
  return Traduction::labelled(getTrad(key), fmt::format("{}/{}", unlocked, ids.size()));
}

Image& addBand(Sprite& layer) {
  Image& band = addImage(layer, "section_bg", Main::SCREEN_CENTER);
  band.setWidth(Main::SCREEN_WIDTH);
  return band;
}

TextField& addCounter(Sprite& layer, Vec2 at, HAlign side, Color color) {
  auto& counter =
      addText(layer, {150, 20}, at, {.font = Main::fontText, .size = 12, .color = color, .hAlign = side});
  // With the pivot on the side of the alignment, `at` is the outer end of the text, and a longer
  // count grows towards the middle of the screen.
  counter.alignPivot(side);
  return counter;
}

}  // namespace

AchievementsState::AchievementsState(BackClass back)
    : NavigationState(ScreenId::AchievementsState, "world_bg", back) {}

void AchievementsState::initialize() {
  NavigationState::initialize();
  // Has to wait for the base: createMenuSpecificObjects runs before the counter exists.
  btnCoins->visible = false;
}

void AchievementsState::createMenuSpecificObjects(Sprite& root) {
  GAnalyticsManager::getInstance().trackScreen("Achievements");
  title->text = getTrad("achievements");
  // Added ahead of the bands to lie under them, though it is filled after them, once their room is
  // known.
  auto& underBands = root.add<Sprite>();
  const Rect room = createBands(root);
  createLists(underBands, room.inflated(0, BAND_OVERLAP));
  createButtons(root, room.center().y);
  // Not selectOption, which would play its sound on opening. The texts and the lists must exist by
  // now.
  showType(0);
}

Rect AchievementsState::createBands(Sprite& layer) {
  Image& sectionBg1 = addBand(layer);
  // y is the band's middle: a band 30 high, with the screen's top at 0, gets 50 + 15 = 65.
  sectionBg1.y = Main::SCREEN_TOP + BAND_TOP + sectionBg1.height() / 2;
  sectionBg1.scaleY = -1;
  sectionTitle_ = &addText(layer, {280, 40}, sectionBg1.position(),
                           {.font = Main::fontText, .size = 17, .color = Constants::FONT_YELLOW});

  Image& sectionBg2 = addBand(layer);
  sectionBg2.y = Main::SCREEN_HEIGHT - 22;
  sectionText_ =
      &addCounter(layer, {Main::SCREEN_LEFT + 20, sectionBg2.y}, HAlign::left, Constants::FONT_YELLOW);
  addCounter(layer, {Main::SCREEN_RIGHT - 20, sectionBg2.y}, HAlign::right, Constants::FONT_GREEN).text =
      tally("total", GameData::achievementIds());

  const double top = sectionBg1.bounds().bottom();
  return {Main::SCREEN_LEFT, top, Main::SCREEN_WIDTH, sectionBg2.bounds().y - top};
}

void AchievementsState::createLists(Sprite& layer, const Rect& room) {
  const ScrollerOptions options{.width = texture(AchievementRow::BACKGROUND).width(),
                                .height = room.height,
                                .axis = Axis::vertical,
                                .gap = -ROW_OVERLAP,
                                .snapToPixels = true};
  // A list's place in lists_ is its section's number, by which visibleList() and scrollBy() find
  // it.
  for (int section = 0; section < Constants::ACHIEVEMENT_TYPES; ++section) {
    auto& list = center(layer.add<Scroller>(globalJuggler(), options), room.center());
    for (const std::string_view entry : GameData::achievementIds(section))
      list.content.add<AchievementRow>(entry);
    list.layOut();
    lists_.push_back(&list);
  }
}

void AchievementsState::createButtons(Sprite& layer, double middle) {
  for (const int way : {-1, 1}) {
    Button& arrow =
        addButton(layer, "section_arrow", {Main::SCREEN_CENTER.x + way * ARROW_DISTANCE, middle}, 1);
    // The same number mirrors the picture and gives the step, captured by value because it ends
    // with the loop.
    arrow.scaleX = way;
    arrow.onTriggered.add(*this, [this, way] { selectOption(selectedOption_ + way); });
  }

  Button& btnGooglePlay =
      addButton(spriteMenuThings, "btn_googleplay", {Main::SCREEN_RIGHT - MARGIN, Main::SCREEN_TOP + MARGIN});
  btnGooglePlay.alignPivot(HAlign::right, VAlign::top);
  btnGooglePlay.onTriggered.add(*this, [this] { googleplayTriggered(); });
}

void AchievementsState::selectOption(int section) {
  playSound("menu_select");
  // The remainder of a negative number is negative in C++, hence the addition: with four sections,
  // -1 becomes 3 % 4 = 3, and 4 becomes 8 % 4 = 0.
  showType((section + Constants::ACHIEVEMENT_TYPES) % Constants::ACHIEVEMENT_TYPES);
}

void AchievementsState::showType(int section) {
  // Must come first: visibleList() below reads it.
  selectedOption_ = section;
  sectionTitle_->text = getTrad(fmt::format("ach_type_{}", section));
  sectionText_->text = tally("section", GameData::achievementIds(section));
  for (Scroller* list : lists_) list->visible = list == &visibleList();
}

void AchievementsState::scrollBy(double distance) {
  Scroller& list = *lists_.at(selectedOption_);
  list.scrollToPosition(list.scrollPosition() + distance, KEY_SCROLL_TIME);
  playSound("world_select");
}

void AchievementsState::googleplayTriggered() {
  playClick();
  GameData::getInstance().synchronizeGGamesAchievements();
  GGamesManager::getInstance().showAchievements();
}

}  // namespace game
