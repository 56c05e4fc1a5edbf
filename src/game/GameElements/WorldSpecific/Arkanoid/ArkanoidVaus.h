// The paddle that carries a hero. It is all the floor there is, for him, for the cells and for the items.
#pragma once

#include "engine/display/Image.h"
#include "engine/scene/PhysicsObject.h"
#include "game/Prelude.h"
#include "game/Words.h"

namespace game {

enum class VausSize { normal, big, small };
constexpr auto wordsOf(VausSize) { return words("normal", "big", "small"); }

class ArkanoidVaus final : public PhysicsObject {
 public:
  ArkanoidVaus(State& level, Vec2 at, int playerN);

  // Each does nothing to a paddle that has that size already.
  void makeBigger();
  void makeSmaller();
  void makeNormal();
  [[nodiscard]] VausSize size() const { return size_; }

  // Whatever meets one of its ends passes through.
  [[nodiscard]] bool handlePreContact(const Contact& contact) const override { return contact.normal.y != 0; }

  const int player;

 private:
  // The body changes at once; the picture eases in from `proportion` of its new width.
  void changeSize(VausSize newSize, double proportion);
  void dress();

  VausSize size_ = VausSize::normal;
  Image image_;
  Owner sizeTween_;
};

}  // namespace game
