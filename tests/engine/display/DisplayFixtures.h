// A small atlas and the baked fonts, for tests of the display tree.
#pragma once

#include "engine/assets/AssetManager.h"
#include "engine/display/FontBook.h"
#include "platform/Platform.h"

namespace engine {

// A white, a red and a half transparent blue square, and a green bar and square. The pack holds a byte for
// each distinct frame, which tells its colour.
inline TextureAtlas squaresAtlas() {
  AtlasSheet sheet = AtlasSheet::parse(R"(
    <TextureAtlas pack="squares.pack" bytes="5">
      <Picture name="white" width="8" height="8" density="1"><Frame offset="0" length="1" w="8" h="8" left="0" top="0"/></Picture>
      <Picture name="red" width="8" height="8" density="1" opaque="true"><Frame offset="1" length="1" w="8" h="8" left="0" top="0"/></Picture>
      <Picture name="glass" width="8" height="8" density="1"><Frame offset="3" length="1" w="8" h="8" left="0" top="0"/></Picture>
      <Picture name="trimmed" width="10" height="10" density="2"><Frame offset="2" length="1" w="8" h="4" left="12" top="2"/></Picture>
      <Clip name="blink" width="20" height="10" density="1">
        <Frame offset="1" length="1" w="8" h="8" left="0" top="0"/>
        <Frame offset="0" length="0" w="0" h="0" left="0" top="0"/>
        <Frame offset="4" length="1" w="8" h="8" left="0" top="0"/>
      </Clip>
    </TextureAtlas>)",
                                       "squares.xml");
  sheet.loadFrame = [](const AtlasFrame& frame) {
    constexpr std::array<platform::Rgba, 5> COLOURS{
        {{255, 255, 255, 255}, {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 128, 128}, {0, 255, 0, 255}}};
    return platform::Bitmap(frame.width, frame.height, COLOURS.at(frame.offset));
  };
  return TextureAtlas(std::move(sheet));
}

// Registers "text" and "title", the latter with a red outline.
inline void addBakedFonts(FontBook& fonts) {
  AssetManager assets;
  assets.enqueue(platform::Platform::dataFolder() / "fonts");
  assets.loadQueueNow();
  fonts.add("text", {.face = assets.getFont("text"), .fallback = assets.getFont("chinese")});
  fonts.add("title", {.face = assets.getFont("title"), .outline = 0.1, .outlineColor = 0xFF0000});
}

inline void advance(Juggler& juggler, int steps) {
  for (int step = 0; step < steps; ++step) juggler.advanceTime(STEP);
}

}  // namespace engine
