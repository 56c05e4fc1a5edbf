/*
 * Settles the outcome of a level, then leads the player from it to the next screen. `init` builds
 * whatever is due, hidden, and `show` starts the sequence: a tap on the slide calls `show` again,
 * the closing of the celebration calls `showPopUp`, and the card then springs up while the upgrade
 * sign slides out from behind it. Two things end that motion: `showing` lets the buttons answer,
 * and the count in `motions_` tells the level when it can hold still. `init` has to come before
 * `show`, which uses the card that it builds.
 */
#include "game/GameElements/PopUps/PopUpEND.h"

#include <iterator>

#include "game/GameElements/Fxs/FxAchievement.h"
#include "game/GameElements/PopUps/Celebration.h"
#include "game/GameElements/PopUps/InitialsEntry.h"
#include "game/GameElements/PopUps/LevelExits.h"
#include "game/GameElements/PopUps/ResultCard.h"
#include "game/GameElements/PopUps/SignGoToUpgrade.h"
#include "game/General/GameData.h"
#include "game/Main.h"
#include "game/States/GameState.h"
#include "game/States/LoaderStates/Loaders.h"

namespace game {
namespace {

constexpr double PAIR_OFFSET = 30;
constexpr double TRIO_OFFSET = 57;
constexpr double NEXT_BUTTON_LIFT = 10;
constexpr Seconds BUTTONS_DELAY = 0.5s;  // After the card has appeared.

constexpr double SIGN_LIFT = 5;
constexpr double SIGN_SLIDE = 114;
constexpr double CARD_SLIDE = -74;
constexpr Seconds SIGN_DELAY = 0.5s;
constexpr Seconds SIGN_TIME = 1s;

}  // namespace

PopUpEND::PopUpEND(GameState& level) : level_(level) { visible = false; }

PopUpEND::~PopUpEND() { GameData::getInstance().saveSharedObject(); }

void PopUpEND::init(bool won) {
  decided_ = true;  // Before the settling, which may earn achievements.
  // The settling comes before the card, which takes the result and reads the best scores from the
  // saved data while it is built.
  result_ = settle(level_, won);
  level_.achievementPool.forEach([](FxAchievement& toast) { toast.clearTheResultCard(); });

  // Children are drawn in the order they are added: the backdrop lies behind the card, and the
  // celebration and the slide in front of it.
  addBackdrop(*this);
  card_ = &add<ResultCard>(level_.currentLevelData, result_);
  card_->visible = false;
  addButtons();
  if (GameData::getInstance().canUpgradeAnyPUWithCurrentCoins()) addUpgradeSign();
  if (result_.newPowerUp || result_.hardcoreUnlocked) addCelebration();
  if (won && level_.world == World::Boss) addWinSlide();
  // The step that settles the outcome is the end's busiest: the texts are laid out after its frame.
  if (showsCard()) Main::getInstance().prepareGlyphs(life(), [this] { return glyphsAhead(); });
}

bool PopUpEND::showsCard() const { return !(Main::arcade && level_.world == World::Survival); }

// The card shows some seconds after the outcome, once the hero has won or the jingle of a lost level has
// played, and the sign half a second later: rasterised meanwhile between frames, their glyphs, a dozen to
// some thirty in each of their first frames, and those of the sizes that the card's texts pass through as
// it springs in, are not rasterised as those frames draw them.
std::vector<GlyphCache::Wanted> PopUpEND::glyphsAhead() const {
  std::vector<GlyphCache::Wanted> glyphs = card_->glyphsAsItAppears();
  // The sign is built only when the player can afford an upgrade, so its glyphs are optional.
  if (signGoToUpgrade_) {
    std::vector<GlyphCache::Wanted> sign = TextField::glyphsUnder(*signGoToUpgrade_);
    glyphs.insert(glyphs.end(), std::make_move_iterator(sign.begin()), std::make_move_iterator(sign.end()));
  }
  return glyphs;
}

// A lost level gets two buttons, 30 to either side of the middle. A won one has play in the middle
// and up to two more at 57: level selection on the left for the arcade worlds, replay on the right
// except in Electronic. After the Boss, play leads to the menu.
void PopUpEND::addButtons() {
  if (!result_.won) {
    if (level_.world == World::Survival) {
      addButton("btn_menu", -PAIR_OFFSET, &PopUpEND::goToMenu);
    } else {
      addButton("btn_level_select", -PAIR_OFFSET, &PopUpEND::goToLevelSelection);
    }
    return addButton("btn_replay", PAIR_OFFSET, &PopUpEND::replay);
  }
  if (isArcade(level_.world)) addButton("btn_level_select", -TRIO_OFFSET, &PopUpEND::goToLevelSelection);
  addButton("btn_play", 0, level_.world == World::Boss ? &PopUpEND::goToMenu : &PopUpEND::goToNextLevel);
  if (level_.world != World::Electronic) addButton("btn_replay", TRIO_OFFSET, &PopUpEND::replay);
}

void PopUpEND::addButton(std::string_view picture, double offset, void (PopUpEND::*route)()) {
  const double top = card_->buttonsTop() - (picture == "btn_play" ? NEXT_BUTTON_LIFT : 0);
  card_->addButton(picture, offset, top, 0, [this, route] {
    // The buttons are on the card while it still springs, so a press before it has settled is
    // ignored here.
    if (!showing) return;
    playSound("button_click1");
    (this->*route)();
  });
}

void PopUpEND::addUpgradeSign() {
  signGoToUpgrade_ = &add<SignGoToUpgrade>();
  signGoToUpgrade_->setPosition(card_->x, card_->y - SIGN_LIFT);
  signGoToUpgrade_->visible = false;
  signGoToUpgrade_->onTriggered.add(*this, [this] {
    Main::open<LoaderPowerUpsState>(level_.world == World::Survival ? ScreenId::MenuState
                                                                    : ScreenId::UniverseState);
  });
  addChild(*card_);  // It hides the sign until they part.
}

void PopUpEND::addCelebration() {
  // One celebration at most: when a power-up and hardcore are unlocked together, the power-up is
  // the one shown.
  const Prize prize = result_.newPowerUp ? Prize::ofPowerUp(*result_.newPowerUp) : Prize::named("hardcore");
  celebration_ = &add<Celebration>(prize, level_.camera.zoom);
  celebration_->onClosed.add(*this, [this] { showPopUp(); });
}

void PopUpEND::addWinSlide() {
  // The slide is placed at the height the camera looks at and scaled against its zoom: at a zoom
  // of 2 it is drawn at half size.
  winSlide_ =
      &addCentred(*this, "win_slide", {Main::SCREEN_CENTER.x, level_.camera.focus.y}, 1 / level_.camera.zoom);
  winSlide_->onTouch.add(*this, [this](const Touch& touch) {
    if (!winSlide_ || !touch.isTap()) return;
    // The pointer is cleared before `show` runs again, which would otherwise stop at the slide
    // once more. A further touch finds it null and does nothing.
    discard(*std::exchange(winSlide_, nullptr));
    show();
  });
}

void PopUpEND::askForInitials() {
  visible = true;
  auto& entry = add<InitialsEntry>();
  entry.onSigned.add(*this, [this](const std::string& initials) {
    const CurrentLevelData& run = level_.currentLevelData;
    GameData::getInstance().saveArcadeScore(initials, run.secondsSurvived, run.getScore(0));
    openScreen(ScreenId::HighscoreState);
  });
  entry.show();
}

void PopUpEND::show() {
  if (!showsCard()) return askForInitials();
  visible = true;
  if (winSlide_) return;
  if (celebration_) return celebration_->show();
  showPopUp();
}

void PopUpEND::showPopUp() {
  card_->visible = true;
  // The count is set before either motion starts, since each lowers it by one as it ends. The card
  // takes 1 s and the sign 0.5 s of delay plus 1 s of sliding, so with a sign it is the sign that
  // ends last.
  motions_ = signGoToUpgrade_ ? 2 : 1;
  card_->appear(PopUpCard::APPEAR_TIME, [this] {
    // The stars start before `cameToRest`: without a sign that call holds the level still at once,
    // and by then the stars must be marked as moving.
    card_->animateStars();
    globalJuggler().delayCall(*this, BUTTONS_DELAY, [this] { showing = true; });
    cameToRest();
  });
  if (signGoToUpgrade_) slideSignOut();
}

void PopUpEND::slideSignOut() {
  // Both targets are measured from where the two stand now. The card goes 74 to the left and the
  // sign 114 to the right, which parts them by 188.
  globalJuggler()
      .tween(*this, SIGN_TIME, Ease::easeOut)
      .to(card_->x, card_->x + CARD_SLIDE)
      .to(signGoToUpgrade_->x, signGoToUpgrade_->x + SIGN_SLIDE)
      .delay(SIGN_DELAY)
      .onStart([this] { signGoToUpgrade_->visible = true; })
      .onComplete([this] { cameToRest(); });
}

void PopUpEND::cameToRest() {
  if (--motions_ == 0) level_.holdStillWithPopUp();
}

void PopUpEND::pressEnterWithKeyboard() {
  if (celebration_) celebration_->close();
}

void PopUpEND::goToNextLevel() {
  // Outside the arcade worlds, and after the finale, there is no following number to start, so
  // play leads to the selection.
  if (!isArcade(level_.world) || level_.isFinale()) return goToLevelSelection();
  Main::startLevel(level_.world, level_.levelNum + 1);
}

void PopUpEND::replay() { restartLevel(level_); }

void PopUpEND::goToLevelSelection() {
  // A newly reached world is shown on the universe screen even when the level belongs to an arcade
  // world, which otherwise goes to the grid.
  if (isArcade(level_.world) && !result_.nextWorldReached) return openLevelGrid(level_);
  Main::open<LoaderUniverseState>(
      UniverseEntry{.selectedLevel = level_.levelNum, .animateWorldAnyway = result_.nextWorldReached});
}

void PopUpEND::goToMenu() { Main::open<LoaderMenuState>(); }

}  // namespace game
