/*
 * Keeps the pose, skin, variant and tint, and derives the clip's name and colour from them
 * whenever one changes. show restarts the clip, while wear swaps it in mid-pose.
 */
#include "game/GameElements/Clonocells/CellLook.h"

#include <utility>

#include "engine/display/Sprite.h"
#include "game/Shortcuts.h"

namespace game {

// In the order of Pose. Death and fire have no word here, so clip must return their names before
// it formats a pose.
constexpr auto wordsOf(Pose) {
  return words("idle", "bounce", "hit", "attack_start", "attack_end", "divide");
}

namespace {

constexpr std::string_view DEATH_CLIP = "clono_generic_death_bn";
constexpr Color GHOST_DEATH_TINT = 0x8393FF;

}  // namespace

CellLook::CellLook(Sprite& view, const CellTraits& traits, World world) : anim(DEATH_CLIP), traits_(traits) {
  if (world == World::Pacman || world == World::SnowBros) {
    anim.addAtlas(atlas(toText(world)));
  }
  view.addChild(anim);
}

void CellLook::reset(Skin skin, std::optional<int> variant, Color tint) {
  skin_ = skin;
  variant_ = variant;
  tint_ = tint;
  show(Pose::idle);
}

void CellLook::show(Pose pose) {
  pose_ = pose;
  anim.show(clip(), pose == Pose::idle);
  anim.color = color();
  anim.setScale(traits_.artScale * (pose == Pose::fire ? traits_.fireScale : 1));
}

void CellLook::wear(Skin skin, Color tint) {
  tint_ = tint;
  // Only a change of skin needs another clip. show would restart the pose and set it playing, so
  // the frame is put back, and a paused clip is paused again.
  if (std::exchange(skin_, skin) != skin) {
    const int frame = anim.currentFrame();
    const bool playing = anim.isPlaying();
    show(pose_);
    anim.setCurrentFrame(frame);
    if (!playing) anim.pause();
  }
  anim.color = color();
}

std::string CellLook::clip() const {
  if (pose_ == Pose::death) return std::string(DEATH_CLIP);
  if (pose_ == Pose::fire) return "cel_fire";
  if (skin_ == Skin::snow) return fmt::format("snow_ball_{}", pose_);

  std::string name = fmt::format("{}_{}", traits_.clips, pose_);
  if (variant_) name += fmt::format("_{}", *variant_);
  if (skin_ == Skin::plain) return name;
  // A dividing ghost takes the blue clip too, which color then leaves untinted. An idle ghost of
  // "clono_bomba" without a variant gets "clono_bomba_idle_bn".
  return name + (skin_ == Skin::blue || pose_ == Pose::divide ? "_blue" : "_bn");
}

Color CellLook::color() const {
  if (pose_ == Pose::death) return skin_ == Skin::plain ? traits_.deathTint : GHOST_DEATH_TINT;
  const bool ownColors =
      pose_ == Pose::fire || pose_ == Pose::divide || skin_ == Skin::snow || skin_ == Skin::blue;
  return ownColors ? WHITE : tint_;
}

}  // namespace game
