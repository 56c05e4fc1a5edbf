/*
 * Draws the pages, videos and notices of the local services on two sprites that stay on the stage
 * for good: one for a page or a video, one for the notice. Each page starts with openPage, which
 * closes whatever was open, and ends with a close button. The notice has its own life beside the
 * page and clears itself after a while. A video also leaves a callback in onClose_, which close
 * runs once, whichever way the page ends. Movement runs on the overlay's own clock, so update has
 * to be called for it to advance.
 */
#include "game/General/Services/ServiceOverlay.h"

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/TextField.h"
#include "engine/display/Video.h"
#include "game/General/CoinManager.h"
#include "game/General/EmbeddedFiles.h"
#include "game/General/GameData.h"
#include "game/General/Services/ServiceSettings.h"
#include "game/General/Traduction.h"
#include "game/Main.h"

namespace game {
namespace {

using Traduction::getTrad;

constexpr Color PAGE_COLOR = 0x1B1033;
constexpr Color CARD_COLOR = 0x352A63;
constexpr Color DIM_TEXT = 0x9A90C4;
constexpr Color NOTICE_LABEL = 0x5B46B8;
constexpr Color NOTICE_CREAM = 0xFFF3D6;
constexpr double LOCKED_ALPHA = 0.5;
constexpr Seconds NOTICE_TIME = 3s;
constexpr Seconds NOTICE_FADE = 0.3s;
// The notice sits below the hero's portrait and weapon, clear of the score and of a pop-up's card. Its top is
// measured from the top of a level's arena, 270 high and centred on every screen, which a screen taller
// than it shows with room above.
constexpr double NOTICE_LEFT = 6;
constexpr double NOTICE_TOP = 74;
// Half of the arena's 270, to go from the screen's centre up to the arena's top.
constexpr double ARENA_HALF_HEIGHT = 135;
constexpr double NOTICE_SLIDE = 30;
constexpr Vec2 MEDAL_AT{15, 13};
constexpr double MEDAL_SIZE = 26;

Quad& addBox(Sprite& parent, const Rect& area, Color color) {
  auto& box = parent.add<Quad>(area.width, area.height, color);
  box.setPosition(area.x, area.y);
  return box;
}

// The format is taken by value, so that the default font and the shrinking do not reach the
// caller's copy.
void addText(Sprite& parent, const Rect& area, const std::string& text, TextFormat format) {
  if (format.font.empty()) format.font = Main::fontText;
  format.shrinkToFit = true;
  parent.add<TextField>(area.width, area.height, text, format).setPosition(area.x, area.y);
}

// The title is what precedes the first underscore of the text. Without one, find gives npos and
// substr returns the whole text.
std::string achievementTitle(std::string_view id) {
  const std::string text = GameData::achievementText(id);
  return text.substr(0, text.find('_'));
}

}  // namespace

// The notice is added after the page, to lie above it, and takes no touches, so it does not catch
// a tap meant for the page.
ServiceOverlay::ServiceOverlay(const ServiceSettings& settings)
    : settings_(settings), notices_(embeddedAtlas("tobrino_spritesheet_startup")) {
  notice_.touchable = false;
  Main::getInstance().stage.addChild(page_);
  Main::getInstance().stage.addChild(notice_);
}

void ServiceOverlay::openPage(Color background, const std::string& title) {
  // Closing first lets a video that is being replaced restore the volume and report its end before
  // the new content arrives.
  close();
  addBox(page_, Main::getInstance().stage.visibleArea(), background);
  addText(page_, {70, 10, 340, 34}, title,
          {.font = Main::fontTitle, .size = 22, .color = Constants::FONT_GREEN});
}

void ServiceOverlay::addCloseButton() {
  constexpr double SIZE = 30, MARGIN = 10;
  auto& button = page_.add<Sprite>();
  button.name = "close";
  // The button's origin is its centre, 10 + 15 = 25 units in from the right and top edges of the
  // screen.
  button.setPosition(Main::SCREEN_RIGHT - MARGIN - SIZE / 2, Main::SCREEN_TOP + MARGIN + SIZE / 2);
  button.add<Quad>(SIZE, SIZE, CARD_COLOR).alignPivot();
  // Two thin strokes, turned 45 degrees either way, make the cross.
  for (const double angle : {PI / 4, -PI / 4}) {
    auto& stroke = button.add<Quad>(SIZE * 0.6, 3);
    stroke.alignPivot();
    stroke.rotation = angle;
  }
  button.onTouch.add(button, [this](const Touch& touch) {
    if (touch.isTap()) close();
  });
}

void ServiceOverlay::showLeaderboard(const std::string& board,
                                     const std::optional<platform::ScoreEntry>& today,
                                     const std::optional<platform::ScoreEntry>& allTime) {
  // The time board keeps its scores in thousandths of a second: 83500 is shown as the timecode of
  // 83.5 seconds. Scores of other boards are written as coins.
  const bool isTime = board == settings_.leaderboards.at(Leaderboard::time);
  const auto addCard = [&](double top, std::string_view span,
                           const std::optional<platform::ScoreEntry>& entry) {
    addText(page_, {80, top, 320, 20}, getTrad(span),
            {.size = 12, .color = DIM_TEXT, .hAlign = HAlign::left});
    const Rect card{80, top + 24, 320, 48};
    addBox(page_, card, CARD_COLOR);
    const Rect line = card.inflated(-16, 0);
    // This leaves only the lambda: the next card and the close button still follow.
    if (!entry) return addText(page_, line, getTrad("no_scores_yet"), {.size = 16, .color = DIM_TEXT});
    addText(page_, line, fmt::format("{}.  {}", entry->rank, entry->player),
            {.size = 16, .hAlign = HAlign::left});
    // It shares its box with the rank and the name, which are flush left while the score is flush
    // right.
    addText(page_, line,
            isTime ? Utils::secondsToTimecode(entry->score / 1000.0)
                   : CoinManager::transformIntCoinsToString(entry->score),
            {.size = 20, .color = Constants::FONT_YELLOW, .hAlign = HAlign::right});
  };
  openPage(PAGE_COLOR, getTrad("leaderboards"));
  // A card with its heading is 24 + 48 = 72 high, so the first ends at 162 and the second starts
  // 28 below it.
  addCard(90, "service_today", today);
  addCard(190, "service_all_time", allTime);
  addCloseButton();
}

void ServiceOverlay::showAchievements(const std::vector<std::string>& unlocked) {
  constexpr int COLUMNS = 4;
  constexpr Rect FIRST_CELL{8, 50, 116, 16};
  constexpr double ICON_SIZE = 13;
  const AssetManager& assets = GameData::getInstance().assets;
  const auto ids = GameData::achievementIds();
  openPage(PAGE_COLOR, fmt::format("{}  {}/{}", getTrad("achievements"), unlocked.size(), ids.size()));
  for (int index = 0; const std::string_view id : ids) {
    // The unlocked list holds the identifiers of the game services, so the game's own id is
    // translated before the search.
    const bool earned = Utils::isInArray(unlocked, settings_.achievements.at(id));
    const int row = index / COLUMNS;
    // The index moves on here, after the row has been taken from it. Index 5 falls in row 1,
    // column 1, at x 8 + 116 = 124 and y 50 + 16 = 66.
    const int column = index++ % COLUMNS;
    Rect cell = FIRST_CELL;
    cell.x += cell.width * column;
    cell.y += cell.height * row;
    addBox(page_, cell.inflated(-1, -1), earned ? NOTICE_CREAM : CARD_COLOR);
    if (const std::string icon = fmt::format("ach_{}", id); assets.hasTexture(icon)) {
      auto& medal = page_.add<Image>(assets.getTexture(icon));
      medal.setScale(ICON_SIZE / medal.width());
      medal.alignPivot();
      medal.setPosition(cell.x + cell.height / 2 + 1, cell.y + cell.height / 2);
      if (!earned) medal.alpha = LOCKED_ALPHA;
    }
    // The text starts one cell height in, which leaves a square of 16 for the medal, and has 116 -
    // 16 - 3 = 97 units of width.
    addText(page_, {cell.x + cell.height, cell.y, cell.width - cell.height - 3, cell.height},
            achievementTitle(id), {.size = 8, .color = earned ? PAGE_COLOR : DIM_TEXT});
  }
  addCloseButton();
}

void ServiceOverlay::announceAchievement(const std::string& id) {
  // The identifier is the services' one and has to be in the settings: value throws when the
  // search finds nothing.
  const std::string_view ownId = settings_.achievementKnownAs(id).value();
  const AssetManager& assets = GameData::getInstance().assets;
  const std::string icon = fmt::format("ach_{}", ownId);
  const bool hasMedal = assets.hasTexture(icon);
  announce(hasMedal ? assets.getTexture(icon) : notices_.getTexture("notice_medal"),
           hasMedal ? MEDAL_SIZE : 0, getTrad("service_achievement"), achievementTitle(ownId));
}

void ServiceOverlay::welcome(const std::string& player) {
  announce(notices_.getTexture("notice_medal"), 0, getTrad("service_signed_in"), player);
}

// `iconSize` 0 keeps the icon's own size.
void ServiceOverlay::announce(const Texture& icon, double iconSize, const std::string& label,
                              const std::string& title) {
  constexpr Rect TEXTS{32, 4, 72, 20};
  notice_.dropCallbacks();
  notice_.discardChildren();
  // One sprite serves every notice in turn, and the fade of the previous one may have left it
  // transparent.
  notice_.alpha = 1;
  // It starts 30 units left of its place, and the slide below brings it to 6 units from the
  // screen's left edge.
  notice_.setPosition(Main::SCREEN_LEFT + NOTICE_LEFT - NOTICE_SLIDE,
                      Main::SCREEN_CENTER.y - ARENA_HALF_HEIGHT + NOTICE_TOP);
  notice_.add<Image>(noticePanel()).setPosition(-2, -2);
  auto& medal = notice_.add<Image>(icon);
  if (iconSize > 0) medal.setScale(iconSize / medal.width());
  medal.alignPivot();
  medal.setPosition(MEDAL_AT);
  addText(notice_, {TEXTS.x, TEXTS.y, TEXTS.width, 7}, label,
          {.size = 6, .color = NOTICE_LABEL, .hAlign = HAlign::left});
  addText(notice_, {TEXTS.x, TEXTS.y + 8, TEXTS.width, 12}, title,
          {.font = Main::fontTitle, .size = 11, .color = PAGE_COLOR, .hAlign = HAlign::left});
  clock_.tween(notice_, NOTICE_FADE, Ease::easeOut).to(notice_.x, notice_.x + NOTICE_SLIDE);
  // The wait and the fade add up to 3.3 seconds, after which the content is dropped and the sprite
  // stays, empty, for the next notice.
  clock_.tween(notice_, NOTICE_FADE).to(notice_.alpha, 0).delay(NOTICE_TIME).onComplete([this] {
    notice_.discardChildren();
  });
}

void ServiceOverlay::playVideo(const std::string& clip, std::function<void(bool)> finished) {
  constexpr double BAR_HEIGHT = 4;
  const Rect screen = Main::screenArea();
  openPage(BLACK, "");
  auto& video = page_.add<Video>(clock_, GameData::getInstance().assets.getTexture(clip));
  video.alignPivot();
  video.setPosition(Main::SCREEN_CENTER);
  // The smaller ratio fits the whole picture on the screen and keeps its proportions. A clip
  // without a texture has no size to fit.
  if (video.texture) video.setScale(std::min(screen.width / video.width(), screen.height / video.height()));
  video.onEnd.add(video, [this] { close(); });

  auto& bar = addBox(page_, {screen.x, screen.bottom() - BAR_HEIGHT, screen.width, BAR_HEIGHT},
                     Constants::FONT_YELLOW);
  bar.scaleX = 0;
  // The bar lasts as long as the clip and runs on the clock that the video was given, so the two
  // keep step.
  clock_.tween(bar, video.duration()).to(bar.scaleX, 1);
  addCloseButton();

  SoundManager& sound = Main::getInstance().sound;
  // Set only after openPage, whose close would otherwise run it at once. The current volume is
  // captured here, before it is muted below. The caller gets true if the video reached its end,
  // false if the page was closed earlier.
  onClose_ = [&sound, &video, volume = sound.masterVolume(), finished = std::move(finished)] {
    video.pause();
    sound.setMasterVolume(volume);
    finished(video.ended());
  };
  sound.setMasterVolume(0);
}

void ServiceOverlay::handleInput(const Input& input) {
  if (input.started(Action::dash_back) || input.started(Action::escape)) close();
}

void ServiceOverlay::close() {
  // The callback still uses the video, so it runs before the children are discarded. It is taken
  // out of onClose_ first, so that a close from within it does not run it again.
  if (const Callback closed = std::exchange(onClose_, {})) closed();
  page_.discardChildren();
}

}  // namespace game
