// A sandbox level, with ways to look at what its HUD and pop-ups show.
#pragma once

#include "drive/Sight.h"
#include "engine/display/Image.h"
#include "game/GameElements/HUD/HUD.h"
#include "game/General/Traduction.h"
#include "game/Sandbox.h"

namespace game {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using Traduction::getTrad;

class OverlayTest : public SandboxTest {
 protected:
  using SandboxTest::SandboxTest;

  [[nodiscard]] HUD& hud() const { return *level().hud; }
  [[nodiscard]] Vec2 pixelOf(Vec2 inArena) const {
    return session.app().stage.toWindow(hud().localToGlobal(inArena));
  }

  [[nodiscard]] std::vector<std::string> texts() const { return drive::visibleTexts(session.app()); }

  // The names of the visible pictures that begin so, back to front.
  [[nodiscard]] std::vector<std::string> pictures(std::string_view prefix) const {
    std::vector<std::string> names;
    for (const Image* image : session.app().stage.findVisible<Image>()) {
      if (image->texture.name().starts_with(prefix)) names.emplace_back(image->texture.name());
    }
    return names;
  }

  // Those of the pop-ups, left to right.
  [[nodiscard]] std::vector<std::string> buttons() const {
    std::vector<drive::SeenButton> seen = drive::visibleButtons(session.app());
    std::ranges::sort(seen, {}, [](const drive::SeenButton& button) { return button.pixel.x; });
    std::vector<std::string> names;
    for (const drive::SeenButton& button : seen) {
      if (button.texture != "btn_pause") names.push_back(button.texture);
    }
    return names;
  }
};

}  // namespace game
