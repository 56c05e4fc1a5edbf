// A picture with an optional text that is triggered by a tap.
#pragma once

#include <optional>
#include <string>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"

namespace engine {

// Its bounds are the picture's, pressed or not, and it answers for all its parts in a hit test.
class Button : public Sprite {
 public:
  explicit Button(Texture upState, std::string text = {}, Texture downState = {});

  TextField label;  // Over the whole picture until `setTextBounds`. Give its format a font.
  Sprite overlay;   // For badges and further texts: it shrinks and fades with the button.

  bool enabled = true;  // A disabled button still stops touches, but does not react.
  double scaleWhenDown = 0.9;
  double alphaWhenDisabled = 0.5;

  // When the finger that pressed it lifts on it or close to it.
  Signal<> onTriggered;

  [[nodiscard]] const Texture& upState() const { return upState_; }
  void setUpState(Texture texture);
  // Tints the picture.
  void setColor(Color color) { background_.color = color; }
  void setTextBounds(const Rect& area);
  [[nodiscard]] bool isDown() const { return down_ && enabled; }

  // Where it takes touches, in its own units: the picture, unless a subclass has margins.
  [[nodiscard]] virtual Rect touchArea() const { return localBounds(); }

  [[nodiscard]] std::size_t look() const override;

 protected:
  [[nodiscard]] Rect boundsUnder(const Transform& toSpace) const override;
  [[nodiscard]] DisplayObject* objectAt(Vec2 localPoint) override;
  void draw(Renderer& renderer, const RenderState& state) override;
  void handleTouch(const Touch& touch) override;

 private:
  [[nodiscard]] bool isNear(Vec2 globalPoint) const;
  [[nodiscard]] bool isReachable(const Touch& touch) const;
  // Shrinks, fades and swaps the picture as the button is pressed or disabled.
  void pose();

  Sprite contents_;
  Image background_;
  Texture upState_;
  Texture downState_;
  bool hasTextBounds_ = false;
  std::optional<int> finger_;
  bool down_ = false;
};

}  // namespace engine
