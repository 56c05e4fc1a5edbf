/*
 * Makes a button for each entry of LINKS, in table order from the top. A press plays the click and
 * logs the link's name before it opens the link.
 */
#include "game/States/Sliders/SliderSOCIALS.h"

#include "game/General/GAnalyticsManager.h"
#include "game/General/RateMeManager.h"
#include "game/States/MenuKit.h"

namespace game {
namespace {

constexpr std::pair<std::string_view, Link> LINKS[]{{"btn_steam", Link::Steam},
                                                    {"btn_facebook", Link::Facebook},
                                                    {"btn_instagram", Link::Instagram},
                                                    {"btn_twitter", Link::Twitter}};

}  // namespace

SliderSOCIALS::SliderSOCIALS() {
  for (const auto& entry : LINKS) {
    // The handler runs long after the loop has ended, so it holds its own copy of the link.
    addButton(entry.first).onTriggered.add(*this, [link = entry.second] {
      MenuKit::playClick();
      GAnalyticsManager::getInstance().logEvent("LinkClicked", toText(link));
      openLink(link);
    });
  }
}

}  // namespace game
