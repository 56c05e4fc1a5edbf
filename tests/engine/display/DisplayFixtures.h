// A small atlas and the baked fonts, for tests of the display tree.
#pragma once

#include "engine/assets/AssetManager.h"
#include "engine/display/FontBook.h"
#include "platform/Platform.h"

namespace engine {

// 64 x 16 pixels: a white, a red, a green and a half transparent blue square. The pictures and frames lie
// well inside them, clear of their neighbours.
inline TextureAtlas squaresAtlas() {
  AtlasSheet sheet = AtlasSheet::parse(R"(
    <TextureAtlas image="squares.png" width="64" height="16">
      <Picture name="white" width="8" height="8" density="1"><Frame x="4" y="4" w="8" h="8" left="0" top="0"/></Picture>
      <Picture name="red" width="8" height="8" density="1" opaque="true"><Frame x="20" y="4" w="8" h="8" left="0" top="0"/></Picture>
      <Picture name="glass" width="8" height="8" density="1"><Frame x="52" y="4" w="8" h="8" left="0" top="0"/></Picture>
      <Picture name="trimmed" width="10" height="10" density="2"><Frame x="36" y="4" w="8" h="4" left="12" top="2"/></Picture>
      <Clip name="blink" width="20" height="10" density="1">
        <Frame x="20" y="4" w="8" h="8" left="0" top="0"/>
        <Frame x="0" y="0" w="0" h="0" left="0" top="0"/>
        <Frame x="36" y="4" w="8" h="8" left="0" top="0"/>
      </Clip>
    </TextureAtlas>)",
                                       "squares.xml");
  sheet.loadPixels = [] {
    constexpr std::array<platform::Rgba, 4> SQUARES{
        {{255, 255, 255, 255}, {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 128, 128}}};
    platform::Bitmap bitmap(64, 16);
    for (int y = 0; y < bitmap.height; ++y) {
      for (int x = 0; x < bitmap.width; ++x) bitmap.at(x, y) = SQUARES[x / 16];
    }
    return bitmap;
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
