#include "game/GameElements/HUD/HUD.h"

#include <algorithm>
#include <iterator>

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Renderer.h"
#include "game/GameElements/HUD/CoinCounter.h"
#include "game/GameElements/HUD/HUDLife.h"
#include "game/GameElements/HUD/HUDWeapon.h"
#include "game/GameElements/HUD/Placing.h"
#include "game/GameElements/HUD/RainWarning.h"
#include "game/GameElements/PopUps/PopUpUNLOCKED.h"
#include "game/General/ButtonJ.h"
#include "game/General/GameData.h"
#include "game/General/Traduction.h"
#include "game/General/Utils.h"
#include "game/Main.h"
#include "game/States/GameState.h"

namespace game {
namespace {

using namespace Constants;
using Traduction::getTrad;

constexpr double BASE_Y = 30;
constexpr double SMALL_LINE_Y = BASE_Y + 7 - HUD::PC_DISPLACEMENT_Y;
constexpr double BIG_LINE_Y = SMALL_LINE_Y + 8;
constexpr double COINS_Y = BASE_Y + 6;
constexpr double SHADE_Y = SMALL_LINE_Y + 15;  // Between the two lines.
constexpr double COINS_GAP = 4;                // To the pause button.
constexpr double SHADE_WELL_WIDTH = 96;        // Of the plate's picture, without its soft edge,
constexpr double SHADE_SIDE_ROOM = 12;         // and the room beside a line that its round ends need.

constexpr std::array LIFE_X{25.0, 459.0};
constexpr double LIFE_Y = BASE_Y + 21 - HUD::PC_DISPLACEMENT_Y;
constexpr Vec2 WEAPON_FROM_LIFE{9.7, 24};
constexpr Seconds DAMAGE_FADE = 0.8s;

constexpr int PAUSE_TOUCH_MARGIN = 20;
constexpr double PAUSE_SCALE = BTN_MOBILE_INGAME_SCALE * 0.75;
constexpr Vec2 PAUSE_TOP_RIGHT{STAGE_WIDTH - 8, 20};
constexpr double SECOND_PANELS_WIDTH = 102;  // The pause button and the coins make room for them.

constexpr double WIDE_SCREEN = 1.78;
constexpr double SHAKE_REACH = 12;  // Beyond the strongest shake, which moves the camera by 8.
constexpr double SIDE_PICTURE_OVERLAP = 40;
constexpr double TALL_SCREEN = 1.77;  // Below 16:9, the arena leaves room above and below it.

std::unique_ptr<ButtonJ> makePauseButton() {
  auto button = std::make_unique<ButtonJ>(texture("btn_pause"), PAUSE_TOUCH_MARGIN, PAUSE_TOUCH_MARGIN);
  button->alignPivot();
  button->setScale(PAUSE_SCALE);
  button->scaleWhenDown = 1;
  button->setPosition(PAUSE_TOP_RIGHT + Vec2{-button->width(), button->height()} / 2);
  return button;
}

Sprite& addDamageFx(Sprite& parent, int player) {
  const std::string picture = fmt::format("damage_fx_{}", player);
  const Texture quarter = texture(picture);
  auto& frame = parent.add<Sprite>();
  addQuarters(frame, picture, {quarter.width(), quarter.height()});
  frame.y = BG_Y;
  frame.alpha = 0;
  return frame;
}

// On a screen of another shape than the arena's, they hide what waits in the wings.
void addBorders(Sprite& parent, const Rect& arena) {
  const Rect screen = Main::screenArea();
  for (const Vec2 corner : {Vec2{screen.x, arena.y - screen.height}, Vec2{screen.x, arena.bottom()},
                            Vec2{arena.x - screen.width, 0}, Vec2{arena.right(), 0}}) {
    parent.add<Quad>(screen.width, screen.height, BLACK).setPosition(corner);
  }
}

// Where a picture meets the screen's edge, a shake would show the black that hides the wings. The picture
// goes on there, mirrored, as far as a shake reaches. It follows the picture's changes and tints.
class MirroredEdges : public DisplayObject {
 public:
  // `area` is where the picture lies; `screen` is what is seen of the stage at rest, in the same units.
  MirroredEdges(const Image& picture, const Rect& area, const Rect& screen, bool sidesToo = true)
      : picture_(picture), arena_(area) {
    constexpr double slack = 0.5;
    columns_ = {sidesToo && area.x <= screen.x + slack, true,
                sidesToo && area.right() >= screen.right() - slack};
    rows_ = {area.y <= screen.y + slack, true, area.bottom() >= screen.bottom() - slack};
    touchable = false;
  }

 protected:
  [[nodiscard]] Rect boundsUnder(const Transform& toSpace) const override {
    return toSpace.apply(arena_.inflated(SHAKE_REACH, SHAKE_REACH));
  }

  void draw(Renderer& renderer, const RenderState& state) override {
    if (!picture_.texture) return;
    // The part of the picture and the place on the stage of each third, along one side.
    struct Third {
      double share, shareLength, at, length;
    };
    const auto thirds = [](double start, double length) {
      const double reach = SHAKE_REACH / length;
      return std::array<Third, 3>{{{reach, -reach, start - SHAKE_REACH, SHAKE_REACH},
                                   {0, 1, start, length},
                                   {1, -reach, start + length, SHAKE_REACH}}};
    };
    // A picture's frame may leave out its clear margins.
    const Rect place = picture_.texture.frame().place;
    const auto across = thirds(arena_.x + place.x, place.width);
    const auto down = thirds(arena_.y + place.y, place.height);
    for (std::size_t column = 0; column < 3; ++column) {
      for (std::size_t row = 0; row < 3; ++row) {
        if ((column == 1 && row == 1) || !columns_.at(column) || !rows_.at(row)) continue;
        const Third& x = across.at(column);
        const Third& y = down.at(row);
        renderer.drawTexturePart(state, picture_.texture, {x.share, y.share, x.shareLength, y.shareLength},
                                 {x.at, y.at, x.length, y.length}, picture_.color);
      }
    }
  }

 private:
  const Image& picture_;
  Rect arena_;
  std::array<bool, 3> columns_{}, rows_{};  // Which thirds are drawn: before, along and after the arena.
};

// Their tops and bottoms go on under a shake as the arena's do.
void addSidePictures(Sprite& parent, const Rect& screen) {
  for (const int mirror : {1, -1}) {
    auto& side = parent.add<Sprite>();
    side.scaleX = mirror;
    side.setPosition(STAGE_WIDTH_HALF - mirror * (STAGE_WIDTH_HALF - SIDE_PICTURE_OVERLAP), BG_Y);
    auto& picture = side.add<Image>(texture("hud_center"));
    picture.alignPivot(HAlign::right, VAlign::top);
    const Rect area{-picture.texture.width(), 0, picture.texture.width(), picture.texture.height()};
    const Rect seen{screen.x, screen.y - side.y, screen.width, screen.height};
    side.add<MirroredEdges>(picture, area, seen, false);
  }
}

// On a screen taller than the arena, the same cabinet lies above and below it, turned over for the bottom.
void addCapPictures(Sprite& parent, const Rect& arena) {
  for (const int mirror : {1, -1}) {
    auto& cap = parent.add<Image>(texture("hud_cap"));
    cap.alignPivot(HAlign::center, VAlign::bottom);
    cap.scaleY = mirror;
    cap.setPosition(arena.center().x, mirror > 0 ? arena.y : arena.bottom());
  }
}

constexpr Vec2 TOP_LINE_SIZE{150, 20};

// The big line is the score in the story, and the clock in Survival; the small one the level's name, and the
// score.
TextFormat topLineFormat(bool survival, bool big) {
  const bool score = big != survival;
  return {.font = survival || score ? FONT_TEXT : Main::fontSpecialHud,
          .size = big ? FONT_SIZE_HUD_XL : FONT_SIZE_HUD_M,
          .color = score ? FONT_WHITE : FONT_YELLOW,
          .vAlign = VAlign::top};
}

TextField& addTopLine(Sprite& parent, bool survival, bool big) {
  return addText(
      parent, boxBelow({STAGE_WIDTH_HALF, big ? BIG_LINE_Y : SMALL_LINE_Y}, TOP_LINE_SIZE.x, TOP_LINE_SIZE.y),
      {}, topLineFormat(survival, big));
}

// The small line in the story: which level it is.
std::string levelLabel(World world, int levelNum, bool showData) {
  if (!showData) return getTrad("Electronic");
  if (world == World::Boss) return getTrad("Boss");
  return getTrad("level") + ' ' + (levelNum == CANT_LEVELS_PER_WORLD ? "X" : std::to_string(levelNum));
}

}  // namespace

void HUD::init(int cantPlayers, int health, bool showData, double bgWidth, double bgHeight) {
  std::unique_ptr<ButtonJ> btnPause = makePauseButton();
  if (cantPlayers > 1) btnPause->x -= SECOND_PANELS_WIDTH;
  btnPause->onTriggered.add(*this, [this] { level_.pause(); });

  buildControls(BG_Y + bgHeight);
  addChild(spImgButtons);

  auto& panels = add<Sprite>();
  panels.touchable = false;
  addPlayers(panels, cantPlayers, health, showData);
  addTopRow(panels, showData);
  coins_ = &panels.add<CoinCounter>(level_.gameJuggler, Vec2{btnPause->bounds().x - COINS_GAP, COINS_Y});
  rainWarning_ = &panels.add<RainWarning>(level_.gameJuggler);
  const Rect arena{0, BG_Y, bgWidth, bgHeight};
  addBorders(panels, arena);
  const Rect screen = level_.camera.visibleWorld();
  panels.add<MirroredEdges>(*level_.bg, arena, screen);
  if (Main::SCREEN_WIDTH / Main::SCREEN_HEIGHT >= WIDE_SCREEN) addSidePictures(panels, screen);
  if (Main::SCREEN_WIDTH / Main::SCREEN_HEIGHT < TALL_SCREEN) addCapPictures(panels, arena);

  adopt(std::move(btnPause));
  addChild(arrowsContainer);
}

void HUD::addPlayers(Sprite& panels, int cantPlayers, int health, bool showData) {
  auto& flashes = panels.add<Sprite>();
  for (int player = 0; player < cantPlayers; ++player) {
    auto& weapon = panels.add<HUDWeapon>(level_.gameJuggler, player);
    auto& life = panels.add<HUDLife>(level_.gameJuggler, player, health, showData);
    life.setPosition(LIFE_X.at(player), LIFE_Y);
    weapon.setPosition(life.x + mirrorOf(player) * WEAPON_FROM_LIFE.x, life.y + WEAPON_FROM_LIFE.y);
    players_.push_back({&addDamageFx(flashes, player), &weapon, &life});
  }
}

void HUD::addTopRow(Sprite& panels, bool showData) {
  topShade_ = &addCentred(panels, "hud_top_shade", {STAGE_WIDTH_HALF, SHADE_Y});
  topShade_->touchable = false;
  if (level_.world == World::Survival) {
    secondsSurvivedText_ = &addTopLine(panels, true, true);
    scoreText_ = &addTopLine(panels, true, false);
    topLines_ = {secondsSurvivedText_, scoreText_};
    setSecondsSurvived(0);
  } else {
    TextField& title = addTopLine(panels, false, false);
    title.text = levelLabel(level_.world, level_.levelNum, showData);
    scoreText_ = &addTopLine(panels, false, true);
    topLines_ = {&title, scoreText_};
  }
  setScore(0);
}

// A long name, such as the tutorial's in some languages, or a long score, widens the plate to keep the
// whole line on it.
void HUD::fitTopShade() {
  double widest = 0;
  for (const TextField* line : topLines_) widest = std::max(widest, line->textBounds().width);
  topShade_->scaleX = std::max(1.0, (widest + 2 * SHADE_SIDE_ROOM) / SHADE_WELL_WIDTH);
}

std::vector<GlyphCache::Wanted> HUD::glyphsAhead(World world, int levelNum, int cantPlayers, bool showData,
                                                 double pixelsPerUnit) {
  std::vector<GlyphCache::Wanted> glyphs;
  const auto add = [&](std::vector<GlyphCache::Wanted> more) {
    glyphs.insert(glyphs.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
  };
  const bool survival = world == World::Survival;
  const auto addLine = [&](std::string_view text, bool big) {
    add(TextField::glyphsOf(text, topLineFormat(survival, big), TOP_LINE_SIZE, pixelsPerUnit));
  };
  addLine(survival ? Utils::minutesAndSeconds(0) + std::string(DIGITS) : std::string(DIGITS), true);
  addLine(survival ? std::string(DIGITS) : levelLabel(world, levelNum, showData), false);
  for (int player = 0; player < cantPlayers; ++player) {
    add(HUDLife::nameGlyphs(player, pixelsPerUnit));
    add(HUDWeapon::firstNameGlyphs(player, pixelsPerUnit));
  }
  add(CoinCounter::digitGlyphs(pixelsPerUnit));
  return glyphs;
}

void HUD::setHealth(int player, int value, bool hurt) {
  const Player& panels = players_.at(player);
  panels.life->setHealth(value, hurt);
  if (!hurt || !GameData::getInstance().graphicsHigh) return;
  Sprite& flash = *panels.damageFx;
  flash.alpha = 1;
  level_.gameJuggler.tween(flash, DAMAGE_FADE, Ease::easeIn).to(flash.alpha, 0);
}

void HUD::setScore(int score) {
  scoreText_->text = Utils::addLeadingZero(score, SCORE_DIGITS);
  fitTopShade();
}

void HUD::setSecondsSurvived(int seconds) {
  secondsSurvivedText_->text = Utils::minutesAndSeconds(seconds);
  fitTopShade();
}

void HUD::changeWeapon(int num, int player) {
  players_.at(player).weapon->change(num);
  level_.currentLevelData.resetComboWithSameWeapon();
}

void HUD::updateWeaponBar(double ratio, int player) { players_.at(player).weapon->updateRatio(ratio); }

void HUD::updateCharge() {
  for (const Player& player : players_) player.weapon->updateCharge();
}

void HUD::animateGluck(Direction side, double rainX) { rainWarning_->show(side, rainX); }

void HUD::animateCoins(Vec2 from) { coins_->fly(from); }

void HUD::unlockSpecial(Drop id, Vec2 at) {
  if (popUpUnlocked) discard(*popUpUnlocked);
  popUpUnlocked = &add<PopUpUNLOCKED>(level_, id, at);
  popUpUnlocked->show();
}

}  // namespace game
