/*
 * Sets up the look and the platforms of this world: a frame in two pieces in front of the
 * background, ledges, and heads that cap the rows. Levels describe their layout as lists, and each
 * piece pops in after its own delay. Requests for cells pass through createCell(), which flips one
 * flag before the base class acts on them.
 */
#include "game/States/GameStates/SnowBrosGameState.h"

#include "game/GameElements/Categories.h"
#include "game/GameElements/Platforms/Platform_Normal.h"
#include "game/Main.h"
#include "game/Shortcuts.h"

namespace game {
namespace {

using namespace Constants;

constexpr double FRAME_SCALE = 1.01;
constexpr Vec2 HEAD_SIZE{40, 56};
constexpr double HEAD_REACH =
    19.75;                        // From where it meets its row to its middle: it overlaps the row by 0.25.
// Half the head's height less half the row's: 28 - 7. For a row with its middle at 100, the head's
// middle is at 79 and both bottoms are at 107.
constexpr double HEAD_RISE = 21;  // Its bottom is the bottom of the row.
constexpr double HEAD_POP_DROP = 20;
constexpr Seconds HEAD_POP_TIME = 0.2s;

}  // namespace

SnowBrosGameState::SnowBrosGameState(const LevelPlan& plan)
    : GameState(World::SnowBros, Main::cantPlayers, plan, {.platformWidth = 40, .platformHeight = 14}) {}

void SnowBrosGameState::initialize() {
  GameState::initialize();
  Sprite& frame = layer(BG_FRONT_Z).add<Sprite>();
  frame.y = BG_Y + bg->height();
  frame.touchable = false;
  for (const HAlign side : {HAlign::left, HAlign::right}) {
    Image& piece = frame.add<Image>(texture(side == HAlign::left ? "bg1_ad_izq" : "bg1_ad_der"));
    // With the pivot in its outer bottom corner, the piece keeps that corner fixed while the scale
    // of 1.01 stretches it inwards and upwards.
    piece.alignPivot(side, VAlign::bottom);
    piece.x = shareOf(side) * bg->width();
    piece.setScale(FRAME_SCALE);
    (side == HAlign::left ? bgFrontIzq : bgFrontDer) = &piece;
  }
}

void SnowBrosGameState::createCell(CellKind kind, const CellRequest& request) {
  // The request is const, so the flag is flipped on a copy: nevada is on unless the caller sets
  // it, and setting it turns it off.
  CellRequest turned = request;
  turned.nevada = !request.nevada;
  GameState::createCell(kind, turned);
}

void SnowBrosGameState::finishWithChat(const Lines& lines) {
  // The chat stands as a wave of one that is not yet complete.
  nCels = 0;
  cantCels = 1;
  finishWith(lines);
}

void SnowBrosGameState::addLedges(std::initializer_list<Ledge> ledges, bool centered, int picture) {
  for (const Ledge& ledge : ledges) {
    add<Platform_Normal>(*this,
                         PlatformParams{.x = ledge.x, .y = ledge.y, .centered = centered, .imageN = picture})
        .pop(Seconds(ledge.pop));
  }
}

void SnowBrosGameState::addHeads(std::initializer_list<Head> heads) {
  for (const Head& head : heads)
    add<SnowBrosHead>(*this, Vec2{head.x, head.y}, head.left).pop(Seconds(head.pop));
}

// For an x of 100, a left head has its middle at 80.25 and a right one at 119.75. Its collision
// mask names only BadGuys.
SnowBrosHead::SnowBrosHead(GameState& level, Vec2 at, bool left)
    : PlatformJ(level, "platform", {at.x + (left ? -HEAD_REACH : HEAD_REACH), at.y - HEAD_RISE}, HEAD_SIZE,
                {.collisionGroup = Category::LevelCels, .collisionMask = Category::BadGuys}, PLATFORM_HEAD_Z),
      gameState_(level),
      picture_(texture("plataform_head")) {
  picture_.alignPivot();
  // One picture serves both ends, mirrored on the right.
  inverted = !left;
  view.addChild(picture_);
}

void SnowBrosHead::pop(Seconds delay) {
  picture_.alpha = 0;
  // The lift must come before the tween is built, because the target is worked out from the lifted
  // y: 79 becomes 59, and 59 + 20 leads back to 79.
  y -= HEAD_POP_DROP;
  gameState_.gameJuggler.tween(*this, HEAD_POP_TIME, Ease::easeOut)
      .delay(SECS_TO_PLATS + delay)
      .to(y, y + HEAD_POP_DROP)
      .to(picture_.alpha, 1);
}

}  // namespace game
