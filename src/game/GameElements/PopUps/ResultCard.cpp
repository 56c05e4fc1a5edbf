/*
 * Fills the result card for one of three outcomes: Survival, a won level or a lost one. The
 * outcome picks a layout, which fixes the picture, the title and the height of the buttons, and
 * then decides the contents: time and scores, empty star slots and scores, or the title alone. The
 * earned stars are not part of the building; `animateStars` flies them onto the slots later, once
 * the card has sprung up. Both steps take their places from `slotAt`, so the stars meet their
 * slots.
 */
#include "game/GameElements/PopUps/ResultCard.h"

#include "game/GameElements/CurrentLevelData.h"
#include "game/General/GameData.h"
#include "game/General/Traduction.h"
#include "game/General/Utils.h"
#include "game/Main.h"

namespace game {
namespace {

using namespace Constants;
using Traduction::getTrad;

constexpr double TITLE_WIDTH = 174;
constexpr double SLOT_SPACING = 78;
constexpr double STAR_START_SCALE = 4;
constexpr double STAR_START_SPREAD = 40;
constexpr double STAR_END_SPREAD = 2;
constexpr Seconds STAR_TIME = 0.3s;

std::string labelled(std::string_view key, const std::string& value) {
  return Traduction::labelled(getTrad(key), value);
}

}  // namespace

// The defaults are those of the end card, and each layout names only what differs from them.
struct ResultCard::Layout {
  std::string_view picture = "bg_popup_end";
  double middleY = 169;
  double titleY = 0;
  double titleHeight = 60;
  double titleSize = FONT_SIZE_END_TITLE;
  double buttonsTop = 149;
};

// Survival is tested first, so its layout serves whatever `won` says. The layouts are static
// because a reference to one is returned.
const ResultCard::Layout& ResultCard::layoutOf(const CurrentLevelData& run, bool won) {
  static constexpr Layout WON{.titleY = 5, .titleHeight = 30};
  static constexpr Layout LOST{.picture = "bg_popup_lose", .middleY = 177, .titleY = 12, .buttonsTop = 82};
  static constexpr Layout SURVIVED{.titleY = -9, .titleSize = 21};
  if (run.world() == World::Survival) return SURVIVED;
  return won ? WON : LOST;
}

// The base class needs the picture and the height before any body runs, so the layout is chosen
// here and handed to the private constructor.
ResultCard::ResultCard(const CurrentLevelData& run, const Settlement& result)
    : ResultCard(run, result, layoutOf(run, result.won)) {}

ResultCard::ResultCard(const CurrentLevelData& run, const Settlement& result, const Layout& layout)
    : PopUpCard(layout.picture, layout.middleY),
      cantStars_(result.cantStars),
      buttonsTop_(layout.buttonsTop) {
  const GameData& data = GameData::getInstance();
  if (run.world() == World::Survival) {
    addSurvivalTime(run);
    addScores(run.getScore(0), data.getSurvivalScore(run.cantPlayers(), data.difficulty));
  } else if (result.won) {
    for (const int side : {-1, 0, 1}) addStar(*this, "star_bg", side).setPosition(slotAt(side));
    addScores(run.getScore(0), data.getLevelScore(run.world(), run.level()));
  }
  addText(
      *this, boxBelow({middleX() + 1, layout.titleY}, TITLE_WIDTH, layout.titleHeight),
      getTrad(result.titleKey),
      {.font = Main::fontTitle, .size = layout.titleSize, .color = FONT_COLOR_TITLE, .shrinkToFit = true});
}

// `side` is -1 for the left star, 0 for the middle one and 1 for the right.
Image& ResultCard::addStar(Sprite& parent, std::string_view prefix, int side) {
  Image& star =
      addCentred(parent, fmt::format("{}_{}", prefix, side == 0 ? "center" : "side"), {}, HALF_SIZE);
  // One picture serves both sides: the right star is the left one mirrored by a negative scale.
  if (side > 0) star.scaleX = -HALF_SIZE;
  return star;
}

// The side slots lie 78 from the middle and 8 lower than the centre one.
Vec2 ResultCard::slotAt(int side) const { return {middleX() + side * SLOT_SPACING, side == 0 ? 72.0 : 80.0}; }

// Stars fill from the left, each starting as the one before it lands. With two earned, the left
// one flies at 0 s and the middle one at 0.3 s, with the sounds `end_stars_1` and `end_stars_2`.
// With none earned nothing happens. There are slots for three at most.
void ResultCard::animateStars() {
  for (int i = 0; i < cantStars_; ++i) {
    const int side = i - 1;
    const Vec2 slot = slotAt(side);
    // The holder is what moves and scales. The star inside keeps its half size and its mirroring,
    // which a tween of its own scale to 1 would undo.
    auto& holder = add<Sprite>();
    addStar(holder, "star", side);
    // A side star starts 40 outside its slot and lands 2 outside it, while the middle one, with a
    // side of 0, only shrinks in place.
    holder.setPosition(slot.x + side * STAR_START_SPREAD, slot.y - (side == 0 ? 2 : 1));
    holder.setScale(STAR_START_SCALE);
    // Hidden until its turn comes, or the waiting stars would stand on the card at four times
    // their size.
    holder.alpha = 0;
    holder.touchable = false;
    // Drawn over the picture kept of the card while it flies in.
    holder.movesWhileStill = true;
    globalJuggler()
        .tween(holder, STAR_TIME, Ease::easeInOutBack)
        .to(holder.scaleX, 1)
        .to(holder.scaleY, 1)
        .to(holder.x, slot.x + side * STAR_END_SPREAD)
        .delay(i * STAR_TIME)
        .onStart([&holder, i] {
          holder.alpha = 1;
          playSound(fmt::format("end_stars_{}", i + 1));
        })
        .onComplete([&holder] { holder.movesWhileStill = false; });
  }
}

void ResultCard::addSurvivalTime(const CurrentLevelData& run) {
  const int seconds = run.secondsSurvived;
  // 59 seconds are shown as a bare "59" with the word for seconds; from 60 on, the time is split
  // into minutes and seconds and the word changes with it.
  const bool inMinutes = Seconds(seconds) >= 1min;
  addText(*this, boxBelow({middleX(), 48}, 200, 60),
          inMinutes ? Utils::minutesAndSeconds(seconds) : std::to_string(seconds),
          {.font = FONT_TITLE, .size = FONT_SIZE_SECONDS, .color = FONT_GREEN, .vAlign = VAlign::top});
  addLine(getTrad(inMinutes ? "minutes" : "seconds"), {0, 84}, FONT_GREEN);

  const GameData& data = GameData::getInstance();
  // Records are kept apart by number of players and by difficulty, so this best is that of the
  // same kind of run.
  const int best = data.getSurvivalTime(run.cantPlayers(), data.difficulty);
  addLine(labelled("best", Utils::secondsToTimecode(best)), {0, 96}, FONT_YELLOW);
}

void ResultCard::addScores(int score, int best) {
  addLine(labelled("score", Utils::addLeadingZero(score, SCORE_DIGITS)), {4, 119}, FONT_WHITE);
  addLine(labelled("best", Utils::addLeadingZero(best, SCORE_DIGITS)), {0, 131}, FONT_YELLOW);
}

// `at` is measured from the middle of the card's top edge.
void ResultCard::addLine(std::string text, Vec2 at, Color color) {
  // The box is 200 wide and centred on the point, so an x of 0 centres the line on the card.
  addText(*this, boxBelow({middleX() + at.x, at.y}, 200, 20), std::move(text),
          {.font = Main::fontText, .size = FONT_SIZE_TEXT_M, .color = color, .vAlign = VAlign::top});
}

}  // namespace game
