/*
 * Rolls the credits up the screen over and over: five pictures, one below the other, with the
 * words laid over them. The roll is one sprite, imgCredits, so a change of its y moves everything.
 * rollWords lists the words by picture, and addWords turns them into places on the roll once the
 * pictures' tops are known. The roll is moved by update(), by a finger through creditsTouched, and
 * by the up and down keys; userTouching_ and userScrolling_ keep these from pulling at the same
 * time.
 */
#include "game/States/NavigationStates/CreditsState.h"

#include "game/General/GAnalyticsManager.h"
#include "game/General/Traduction.h"
#include "game/Main.h"
#include "game/Shortcuts.h"

namespace game {
namespace {

constexpr int PICTURES = 5;
// A picture starts this much inside the one above it, so that no seam shows.
constexpr double PICTURE_OVERLAP = 1;
constexpr double AUTO_SPEED = perFrame(1.5);
constexpr double KEY_SPEED = perFrame(7);

// Where the top of the roll starts: at 260 on a screen 320 high, so that something is in view at
// once.
double startY() { return Main::SCREEN_HEIGHT - 60; }

// The words of the roll, which its pictures leave room for.
enum class Style { heading, work, note, sign };

struct Words {
  int picture;
  Vec2 at;  // The middle of the baseline, from the middle of the picture's top edge.
  Style style;
  std::string text;
};

// A work, with what it does for us and its licence under it: the name as it is, the note translated.
struct Credit {
  std::string_view work;
  // A key for getTrad, looked up when the roll is made.
  std::string_view note;
};

constexpr double HEADING_WIDTH = 300;
constexpr double COLUMN_WIDTH = 230;  // Between the pictures' sides.
constexpr double CAST_WIDTH = 108;
// Wider than CAST_WIDTH by 2, so the boxes of neighbouring names do not meet.
constexpr double CAST_SPACING = 110;
constexpr double FIRST_CREDIT_Y = 94;
constexpr double CREDIT_SPACING = 36;
constexpr double NOTE_BELOW = 14;
// The middle of a line stands about a third of its size above its baseline.
constexpr double MIDDLE_ABOVE_BASELINE = 0.35;

// An entry takes CREDIT_SPACING of its picture: the eighth stands at 94 + 7 * 36 = 346, with its
// note at 360. A further one needs 36 more in credits_1.
constexpr std::array LIBRARIES{
    Credit{"SDL, SDL_mixer, SDL_ttf", "credits_window"},
    Credit{"FreeType", "credits_letter_shapes"},
    Credit{"Chipmunk2D", "credits_physics"},
    Credit{"libpng and zlib", "credits_pictures"},
    Credit{"JSON for Modern C++", "credits_saved_data"},
    Credit{"pugixml", "credits_atlas_descriptions"},
    Credit{"fmt", "credits_text_formatting"},
    Credit{"CLI11", "credits_command_line"},
};
constexpr std::array TYPE_AND_INSTRUMENTS{
    Credit{"League Spartan", "credits_titles"},
    Credit{"M PLUS", "credits_texts"},
    Credit{"Noto Sans CJK", "credits_chinese"},
    Credit{"MuseScore General", "credits_sound_font"},
};
constexpr std::array TOOLS{
    Credit{"librsvg", "credits_drawing"},           Credit{"stb", "credits_atlas_packing"},
    Credit{"HarfBuzz", "credits_font_trimming"},    Credit{"abcMIDI", "credits_scores"},
    Credit{"FluidSynth", "credits_playing_scores"}, Credit{"SoX", "credits_sound_effects"},
    Credit{"GoogleTest", "credits_tests"},
};

std::vector<Words> rollWords() {
  using Traduction::getTrad;
  std::vector<Words> words{{0, {0, 156}, Style::heading, getTrad("credits_starring")}};
  const std::array<std::pair<std::string, std::string_view>, 3> cast{{
      {getTrad("player_name_1"), "credits_role_dede"},
      {getTrad("player_name_0"), "credits_role_tobrino"},
      {getTrad("credits_trevor"), "credits_role_trevor"},
  }};
  for (std::size_t index = 0; index < cast.size(); ++index) {
    // Gives -110, 0 and 110. The conversion comes before the subtraction, as an unsigned 0 - 1
    // would wrap to a huge number.
    const double x = (static_cast<double>(index) - 1) * CAST_SPACING;
    words.push_back({0, {x, 304}, Style::work, cast[index].first});
    words.push_back({0, {x, 304 + NOTE_BELOW}, Style::note, getTrad(cast[index].second)});
  }
  const auto addSection = [&](int picture, std::string_view heading, std::span<const Credit> credits) {
    words.push_back({picture, {0, 50}, Style::heading, getTrad(heading)});
    // Starts over for each section, since y is counted from the top of the section's own picture.
    double y = FIRST_CREDIT_Y;
    for (const Credit& credit : credits) {
      words.push_back({picture, {0, y}, Style::work, std::string(credit.work)});
      words.push_back({picture, {0, y + NOTE_BELOW}, Style::note, getTrad(credit.note)});
      y += CREDIT_SPACING;
    }
  };
  addSection(1, "credits_runs_on", LIBRARIES);
  addSection(2, "credits_type_and_instruments", TYPE_AND_INSTRUMENTS);
  addSection(3, "credits_made_with", TOOLS);
  words.push_back({4, {0, 60}, Style::heading, getTrad("credits_thanks")});
  words.push_back({4, {0, 226}, Style::sign, getTrad("credits_sleep_tight")});
  return words;
}

TextFormat formatOf(Style style) {
  switch (style) {
    case Style::heading: return {.font = Main::fontTitle, .size = 22, .color = Constants::FONT_GREEN};
    case Style::work: return {.font = Main::fontTitle, .size = 15, .color = Constants::FONT_WHITE};
    case Style::note: return {.font = Main::fontText, .size = 9, .color = Constants::FLASH_COLOR};
    case Style::sign: return {.font = Main::fontTitle, .size = 17, .color = Constants::FONT_YELLOW};
  }
  // Reached just by a value outside the enum. Without a default in the switch, the compiler can
  // warn of a style that has no case.
  return {};
}

// Lays the words over the pictures, which stand from `tops` down.
void addWords(Sprite& roll, std::span<const double> tops) {
  // The loop keeps the temporary list alive, and nobody reads it afterwards, so its texts can be
  // moved out.
  for (Words& words : rollWords()) {
    TextFormat format = formatOf(words.style);
    // Translations differ in length; a long one shrinks into its box.
    format.shrinkToFit = true;
    const bool wide = words.style == Style::heading || words.style == Style::sign;
    const double width = wide ? HEADING_WIDTH : words.picture == 0 ? CAST_WIDTH : COLUMN_WIDTH;
    // A heading at 50 on a picture whose top is 399 gets 399 + 50 - 0.35 * 22 = 441.3.
    const Vec2 middle{words.at.x, tops[words.picture] + words.at.y - MIDDLE_ABOVE_BASELINE * format.size};
    MenuKit::addText(roll, {width, 1.5 * format.size}, middle, format, std::move(words.text));
  }
}

}  // namespace

CreditsState::CreditsState(BackClass back) : NavigationState(ScreenId::CreditsState, "world_bg", back) {}

void CreditsState::initialize() {
  NavigationState::initialize();
  // The counter is made inside the base's initialize(), after createMenuSpecificObjects, so it
  // cannot be hidden there.
  btnCoins->visible = false;
}

void CreditsState::createMenuSpecificObjects(Sprite& root) {
  GAnalyticsManager::getInstance().trackScreen("Credits");
  // Hidden and not removed, because updateRelativeObjects still places both.
  barTitle->visible = title->visible = false;
  // Added before the roll, and so lies under it where they meet.
  MenuKit::addText(root, {80, 16}, {Main::SCREEN_RIGHT - 10, Main::SCREEN_BOTTOM - 10},
                   {.font = Main::fontText, .size = 12, .hAlign = HAlign::right, .vAlign = VAlign::bottom},
                   Main::versionAND)
      .alignPivot(HAlign::right, VAlign::bottom);

  std::array<double, PICTURES> tops{};
  double top = 0;
  for (int number = 0; number < PICTURES; ++number) {
    Image& picture = MenuKit::addImage(imgCredits, fmt::format("credits_{}", number), {0, top});
    picture.alignPivot(HAlign::center, VAlign::top);
    tops.at(number) = top;
    // Pictures 400 high get the tops 0, 399, 798 and so on.
    top += picture.height() - PICTURE_OVERLAP;
  }
  // After the pictures, so that the words lie on top of them.
  addWords(imgCredits, tops);
  imgCredits.setPosition(Main::SCREEN_CENTER.x, startY());
  imgCredits.onTouch.add(*this, [this](const Touch& touch) { creditsTouched(touch); });
  root.addChild(imgCredits);
}

void CreditsState::update(Seconds timeDelta) {
  NavigationState::update(timeDelta);
  // The step is the same at each call, whatever timeDelta is.
  if (!userTouching_ && !userScrolling_) raiseRoll(AUTO_SPEED);
}

void CreditsState::raiseRoll(double distance) {
  imgCredits.y -= distance;
  // Once the last picture has gone past the top edge, the roll begins again from below. The down
  // key comes through here too, so it wraps in the same way.
  if (imgCredits.bounds().bottom() < 0) imgCredits.y = startY();
}

void CreditsState::creditsTouched(const Touch& touch) {
  // While a key scrolls, a finger gets no hold: the flag stays false and the grip is dropped.
  userTouching_ = !userScrolling_ && touch.phase != TouchPhase::ended;
  if (!userTouching_) return touchLocalY_.reset();
  // A finger that came down under a held key takes hold where it is when the key is let go.
  if (touch.phase == TouchPhase::began || !touchLocalY_)
    touchLocalY_ = imgCredits.globalToLocal(touch.position).y;
  // Keeps the grabbed point under the finger: taken at 200 with the roll at 150, the grip is 50,
  // and a finger at 180 puts the roll at 130.
  imgCredits.y = touch.position.y - *touchLocalY_;
}

void CreditsState::pressDownWithKeyboard() {
  // A finger that already holds the roll wins over the keys.
  if (userTouching_) return;
  userScrolling_ = true;
  raiseRoll(KEY_SPEED);
}

void CreditsState::pressUpWithKeyboard() {
  if (userTouching_) return;
  userScrolling_ = true;
  // A larger y is lower, so startY is the limit, and going back does not wrap round to the end:
  // with a step of 7 and a start of 260, a roll at 257 stops at 260.
  imgCredits.y = std::min(imgCredits.y + KEY_SPEED, startY());
}

}  // namespace game
