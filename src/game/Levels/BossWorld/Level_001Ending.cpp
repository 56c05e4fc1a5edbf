// From the last hit on: the ball breaks, Dede comes out and owns up, and the story ends under fireworks.
#include "game/GameElements/Bosses/BossEndMovie.h"
#include "game/GameElements/Bosses/ClonoBossBall.h"
#include "game/GameElements/Clonocells/Clonocelula.h"
#include "game/GameElements/Tobrino.h"
#include "game/GameElements/WorldSpecific/Tetris/TetrisFirework.h"
#include "game/Levels/BossWorld/Level_001.h"
#include "game/Main.h"
#include "game/Shortcuts.h"
#include "game/States/GameState/Flashes.h"

namespace game::Levels::BossWorld {
namespace {

constexpr double HUSHED_MUSIC = 0.08;
constexpr double DEDE_SCALE = 0.4;
// Flat and narrow at first, so that the elastic tween in changeDede springs up to DEDE_SCALE on
// both axes.
constexpr Vec2 DEDE_SQUASHED{0.3, 0.1};
constexpr double DEDE_BOB = 16;
constexpr Seconds DEDE_BOB_TIME = 1.5s;
constexpr Seconds DEDE_POP_DELAY = 0.7s;
constexpr Seconds LAST_WORDS_DELAY = 1.2s;

// Indexed by tobrinoN.
constexpr std::array HERO_MARKS{200.0, 280.0};  // Where each stands for the fireworks.
constexpr double DEDE_MARK = 280;
constexpr double DEDE_HOVER = 10;
constexpr int FIREWORKS = 6;
constexpr Seconds FADE_DELAY = 3s;
constexpr Seconds END_DELAY = 5s;

constexpr double OUT_OF_SIGHT = 50;

// The mood "happy" gives the texture name "dede_happy", so each mood needs a texture of that name.
std::string dedeLook(std::string_view mood) { return fmt::format("dede_{}", mood); }

}  // namespace

// Clears the cells and sets the win before the ball has blown up. The 5 s that blowUp takes are
// also the time there is to prepare the textures.
void Level_001::endThirdBoss() {
  destroyBossCels();
  setAsWinning();
  // The ending shows each of Dede's looks in turn: they are decoded while the ball blows up.
  std::vector<Texture> looks;
  for (const std::string_view mood : DEDE_MOODS) looks.push_back(texture(dedeLook(mood)));
  Main::getInstance().prepare(looks);
  blowUp(*clonoBossBall, {.centre = DEDE_HOME, .area = {50, 44}, .scale = 0.5}, [this] {
    changeToBg("bg3", "bg4", [this] { putDede(); });
    hideLifeBar();
  });
  // hero(1) is the second player, so everything below is for coop only. Both heroes are revived,
  // so that both can take part in the ending.
  if (!coopMode) return;
  for (Tobrino* tobrino : tobrinos) tobrino->forceRevive();
  hero(1).win();
}

void Level_001::destroyBossCels() {
  forEachCell([](Clonocelula& cell) { cell.kill = true; });
}

// A hero revived in the middle of a fight must not start winning, so the state is checked as well
// as coop.
void Level_001::onTobrinoRevived(int player) {
  GameState::onTobrinoRevived(player);
  if (coopMode && state == LevelState::win) hero(1).win();
}

// The ball died at DEDE_HOME, where Dede already sits and where the pieces start from, so the
// three line up without being moved.
void Level_001::putDede() {
  changeMusicVolume(HUSHED_MUSIC, 2s);
  stopExplosions();
  disappearWhiteFlash(Constants::FLASH_COLOR_BOSS);
  animateBallBreaking();
  clonoBossBall->kill = true;

  dede_->visible = true;
  // Bobs between y 120 and 136 for ever, 1.5 s each way, until startWinAnimation removes it.
  globalJuggler()
      .tween(*dede_, DEDE_BOB_TIME, Ease::easeInOut)
      .to(dede_->y, dede_->y + DEDE_BOB)
      .repeat(Tween::FOR_EVER)
      .reverse();
  globalJuggler().delayCall(*this, DEDE_POP_DELAY, [this] {
    playSound("boss3_dede_pop");
    changeDede(DEDE_OUT, true);
  });
  globalJuggler().delayCall(*this, LAST_WORDS_DELAY, [this] {
    say({"boss_1_07", "boss_1_08", "boss_1_09", "boss_1_10", "boss_1_11", "boss_1_12", "boss_1_13"},
        [this] { startWinAnimation(); });
  });
}

// The pivot is aligned again after each change of texture, as it depends on the size of the image.
// A pop tweens only the scale, so it can run together with the bob, which tweens only y.
void Level_001::changeDede(std::string_view mood, bool pop) {
  dede_->texture = texture(dedeLook(mood));
  dede_->alignPivot();
  if (!pop) return dede_->setScale(DEDE_SCALE);
  dede_->scaleX = DEDE_SQUASHED.x;
  dede_->scaleY = DEDE_SQUASHED.y;
  globalJuggler()
      .tween(*dede_, 1s, Ease::easeOutElastic)
      .to(dede_->scaleX, DEDE_SCALE)
      .to(dede_->scaleY, DEDE_SCALE);
}

void Level_001::animateBallBreaking() {
  const auto tumbling = [this](std::string_view clip) -> AnimationSequence& {
    return explosionSprite_->add<AnimationSequence>(globalJuggler(), atlas("Boss"), clip, true);
  };
  playSound("boss3_explode");
  AnimationSequence& rightShell = tumbling(SHELL);
  // Puts the right half out of step with the left, which plays the same clip mirrored by a
  // negative scaleX.
  rightShell.setCurrentFrame(RIGHT_SHELL_FRAME);
  // The halves fly symmetrically about x 240: peaks 90 to each side, landings 162 to each side.
  fling(rightShell, {330, 30}, 402);
  AnimationSequence& leftShell = tumbling(SHELL);
  leftShell.scaleX = -1;
  fling(leftShell, {150, 30}, 78);
  fling(tumbling("ball_anillo"), {240, 30}, 240);
  fling(explosionSprite_->add<Image>(texture("ball_antena")), {280, 0}, 300);
}

// The fall begins before the rise is over, and takes the piece over from it.
void Level_001::fling(Image& piece, Vec2 peak, double landingX) {
  piece.alignPivot();
  piece.setPosition(DEDE_HOME);
  Juggler& global = globalJuggler();
  global.tween(piece, 0.5s, Ease::easeOut).to(piece.x, peak.x).to(piece.y, peak.y);
  // It starts at 0.3 s, while the rise lasts until 0.5 s, and ends at 1.3 s, 50 below the bottom
  // of the screen. The two full turns take 1.5 s, so the piece is still spinning as it leaves.
  global.tween(piece, 1s).delay(0.3s).to(piece.x, landingX).to(piece.y, Main::SCREEN_BOTTOM + OUT_OF_SIGHT);
  global.tween(piece, 1.5s).to(piece.rotation, 4 * PI);
}

void Level_001::startWinAnimation() {
  hideLifeBar();
  // The endless bob has to go before Dede is sent to his mark, or two tweens would write his y.
  // This also drops an unfinished pop, and changeDede then sets the full scale.
  globalJuggler().removeTweens(*dede_);
  changeDede(DEDE_ALONG, false);
  for (Tobrino* tobrino : tobrinos) {
    // Listens before the run is ordered, so that its end can't be missed.
    tobrino->onForcedEnded.addOnce(*this, [tobrino] { tobrino->forceIdle(Direction::right); });
    tobrino->forceRunTo(HERO_MARKS.at(tobrino->tobrinoN));
  }
  gameJuggler.tween(*dede_, 2s, Ease::easeOut).to(dede_->x, DEDE_MARK).to(dede_->y, hero().y - DEDE_HOVER);
  win(false);
  addFireworks();
  // The fade takes 1.5 s from here, so the screen is black at 4.5 s, half a second before the end
  // pop-up is asked for.
  after(FADE_DELAY, [this] { fadeToBlack(); });
  after(END_DELAY, [this] { showEndPopUp(); });
}

void Level_001::addFireworks() {
  playSound("tetris_fireworks");
  for (int i = 0; i < FIREWORKS; ++i) add<TetrisFirework>(*this, "Boss");
}

// Reuses the flash sprite. Its alpha is cleared first, so black comes in gradually.
void Level_001::fadeToBlack() {
  whiteFlash->color = BLACK;
  whiteFlash->alpha = 0;
  gameJuggler.tween(*whiteFlash, 1.5s, Ease::easeOut).to(whiteFlash->alpha, 1);
}

// Off mobile, a win shows the film first, and removeEndMovie brings the pop-up when it ends. In
// any other case the pop-up comes at once.
void Level_001::showEndPopUp() {
  if (!Main::mobile && state == LevelState::win) return addEndMovie(atlas("Boss").findTexture("ending"));
  GameState::showEndPopUp();
}

void Level_001::addEndMovie(const Texture& film) {
  bossEndMovie_ = &layer(Constants::POPUP_Z).add<BossEndMovie>(film);
  bossEndMovie_->alignPivot();
  bossEndMovie_->setPosition(camera.focus);
  // Cancels the camera's zoom: at zoom 2 the film is drawn at half scale and keeps its size on
  // screen.
  bossEndMovie_->setScale(1 / camera.zoom);
  bossEndMovie_->onEnded.addOnce(*this, [this] { removeEndMovie(); });
}

void Level_001::removeEndMovie() {
  if (!bossEndMovie_) return;
  // The pointer is cleared before the film is discarded, so a second call returns early. The base
  // pop-up is then called by name, because the override would start the film again.
  layer(Constants::POPUP_Z).discard(*std::exchange(bossEndMovie_, nullptr));
  GameState::showEndPopUp();
}

bool Level_001::movieIsShowing() const { return bossEndMovie_ && bossEndMovie_->added; }

void Level_001::resumeVideo() {
  if (movieIsShowing()) bossEndMovie_->resumeVideo();
}

// The film is paused apart from the game, which knows nothing of it.
void Level_001::pause(Seconds appearTime, int player) {
  if (movieIsShowing()) bossEndMovie_->pauseVideo();
  GameState::pause(appearTime, player);
}

// Escape does nothing while the film is showing.
void Level_001::pressEscapeWithKeyboard(int player) {
  if (!movieIsShowing()) GameState::pressEscapeWithKeyboard(player);
}

}  // namespace game::Levels::BossWorld
