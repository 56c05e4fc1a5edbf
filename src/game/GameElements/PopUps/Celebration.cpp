/*
 * Presents a prize in three stages. The constructor lays everything out hidden, show starts the
 * sounds, stars and tweens, and close ends them and reports through onClosed. Taps count only from
 * onReady on. Tweens and delayed calls are all registered under motion_, so that close can drop
 * them together.
 */
#include "game/GameElements/PopUps/Celebration.h"

#include "engine/audio/SoundManager.h"
#include "engine/display/ParticleSystem.h"
#include "engine/display/Quad.h"
#include "game/GameElements/HUD/Placing.h"
#include "game/General/PowerUpBox.h"
#include "game/General/Traduction.h"
#include "game/Main.h"

namespace game {
namespace {

using namespace Constants;
using Traduction::getTrad;

constexpr auto JINGLE = "powerup_unlocked";
constexpr Seconds JINGLE_DELAY = 0.2s;
constexpr Seconds TEXTS_DELAY = 0.5s;
constexpr Seconds TAP_DELAY = 1.5s;

constexpr double TEXTS_Y = 96;  // The title is this far above the middle, and the bubble below.
constexpr double BUBBLE_PADDING = 30;
constexpr Vec2 BOX_AT{74, 42};
constexpr Color INK = 0x1B1033;  // The description is written on a cream card.

constexpr auto GLOW = "powerup_star_piece";
constexpr std::array STARS{"powerup_particle_01", "powerup_particle_02", "powerup_particle_03"};
constexpr auto BUBBLE = "bg_chat";

constexpr double ICON_SCALE = 0.8;
constexpr double ICON_SQUEEZED = 0.76;
constexpr Seconds BREATH = 0.9s;
constexpr double GLOW_SCALE = 0.7;
// Nine seconds a turn. The tween ends on a whole number of turns, so its repeat shows no jump.
constexpr Seconds TWO_TURNS = 18s;

}  // namespace

Prize Prize::ofPowerUp(PowerUpId id) {
  return {.icon = fmt::format("power_up_{}", id),
          .title = getTrad("you_obtained") + '\n' + getTrad(toText(id)),
          .description = getTrad(fmt::format("description_{}", id)),
          .box = id};
}

Prize Prize::named(std::string_view word, std::string_view suffix) {
  // The suffix goes into the text keys only: "mode" with "_2" asks for unlocked_title_mode_2 but
  // still shows mode_unlocked.
  return {.icon = fmt::format("{}_unlocked", word),
          .title = getTrad(fmt::format("unlocked_title_{}{}", word, suffix)),
          .description = getTrad(fmt::format("unlocked_desc_{}{}", word, suffix))};
}

Celebration::Celebration(const Prize& prize, double cameraZoom) {
  // Cancels the zoom: at a zoom of 2 the scale is 0.5, and the product is 1.
  setScale(1 / cameraZoom);
  setPosition(Main::SCREEN_CENTER.x, GAME_HALF_POS_Y);
  touchable = visible = false;

  // The order of adding is the order of drawing: glow, stars, icon, then texts on top.
  auto& content = add<Sprite>();
  content.touchable = false;
  addQuarters(powerUpGlow_, GLOW, {}, 1);
  content.addChild(powerUpGlow_);
  static_assert(STARS.size() == std::tuple_size_v<decltype(particleSystems_)>);
  for (std::size_t n = 0; n < STARS.size(); ++n) {
    particleSystems_[n] =
        &content.add<ParticleSystem>(globalJuggler(), rng(), Main::starsConfig(), texture(STARS[n]));
  }
  iconPopUp_ = &addCentred(content, prize.icon);
  addTexts(prize);
  content.addChild(powerUpTexts_);

  // An unseen sheet as large as the screen gives taps something to hit everywhere, since the
  // content itself takes none.
  auto& catcher = add<Quad>(Main::SCREEN_WIDTH, Main::SCREEN_HEIGHT);
  catcher.alignPivot();
  catcher.alpha = 0;
  onTouch.add(*this, [this](const Touch& touch) {
    if (touch.isTap()) close();
  });
}

std::vector<std::string> Celebration::picturesOf(const Prize& prize) {
  // Keep this in step with the constructor and addTexts, which use these same pictures. The box of
  // a power-up is not listed, as it draws on SPRITESHEET_GAME.
  std::vector<std::string> pictures{prize.icon, GLOW, BUBBLE};
  pictures.insert(pictures.end(), STARS.begin(), STARS.end());
  return pictures;
}

void Celebration::addTexts(const Prize& prize) {
  addText(
      powerUpTexts_, boxAround({0, -TEXTS_Y}, 440, 80), prize.title,
      {.font = Main::fontTitle, .size = FONT_SIZE_END_TITLE, .color = FONT_COLOR_TITLE, .shrinkToFit = true});
  const Image& bubble = addCentred(powerUpTexts_, BUBBLE, {0, TEXTS_Y});
  // Leaves 30 units free at each side of the bubble, so the text width follows the picture.
  addText(powerUpTexts_, boxAround(bubble.position(), bubble.width() - 2 * BUBBLE_PADDING, 60),
          prize.description, {.font = Main::fontText, .size = 9, .color = INK});
  // Only prizes made by ofPowerUp have a box. It sits among the texts and so fades in with them.
  if (prize.box) powerUpTexts_.add<PowerUpBox>(*prize.box, SPRITESHEET_GAME).setPosition(BOX_AT);
}

void Celebration::show() {
  Juggler& clock = globalJuggler();
  visible = true;
  playSound("powerup_unlocked_pop");
  clock.delayCall(motion_, JINGLE_DELAY, [] { playSound(JINGLE); });

  // Grows an object from nothing to the given scale. The tween is returned so that the icon can go
  // on to breathe when it is done.
  const auto grow = [&](DisplayObject& object, double scale) -> Tween& {
    object.alpha = 0;
    object.setScale(0);
    return clock.tween(motion_, PU_POPUP_TIME, Ease::easeOut)
        .to(object.alpha, 1)
        .to(object.scaleX, scale)
        .to(object.scaleY, scale);
  };
  grow(*iconPopUp_, ICON_SCALE).onComplete([this] { breathe(true); });
  grow(powerUpGlow_, GLOW_SCALE);
  clock.tween(motion_, TWO_TURNS).to(powerUpGlow_.rotation, 4 * PI).repeat(Tween::FOR_EVER);

  powerUpTexts_.alpha = 0;
  clock.tween(motion_, PU_POPUP_TIME, Ease::easeOut).to(powerUpTexts_.alpha, 1).delay(TEXTS_DELAY);
  for (ParticleSystem* stars : particleSystems_) stars->start();

  // The wait keeps a tap meant for the game from closing the card before it can be read.
  clock.delayCall(motion_, TAP_DELAY, [this] {
    touchable = true;
    onReady.dispatch();
  });
}

void Celebration::breathe(bool narrow) {
  // Width and height trade places between 0.76 and 0.8 every 0.9 seconds. Each run starts the
  // next, so only dropping the callbacks of motion_ stops it.
  globalJuggler()
      .tween(motion_, BREATH)
      .to(iconPopUp_->scaleX, narrow ? ICON_SQUEEZED : ICON_SCALE)
      .to(iconPopUp_->scaleY, narrow ? ICON_SCALE : ICON_SQUEEZED)
      .onComplete([this, narrow] { breathe(!narrow); });
}

void Celebration::close() {
  // Ignores calls before the card is ready, and also a second one, so onClosed is sent once per
  // showing.
  if (!touchable) return;
  touchable = visible = false;
  sounds().stopSound(JINGLE);
  motion_.dropCallbacks();
  for (ParticleSystem* stars : particleSystems_) stars->stop(true);
  // Sent last, when the card is already hidden and its jingle stopped.
  onClosed.dispatch();
}

}  // namespace game
