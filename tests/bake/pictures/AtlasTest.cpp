/*
 * Bakes small SVG sources into atlases and checks the descriptor text, the packed bytes, the
 * output paths, the job keys and the error messages. Some tests pack sprites directly with
 * packAtlas, while others write files and run the jobs of the whole folder, which adds the mapping
 * from folder to output. Sources stay in the fixture's temporary folder, so a later write to the
 * same path replaces the earlier one within a test.
 */
#include <gmock/gmock.h>

#include "bake/pictures/ArtFolder.h"
#include "bake/pictures/Atlas.h"
#include "bake/pictures/Preview.h"

namespace bake {
namespace {

using testing::HasSubstr;
using testing::Key;

constexpr std::string_view DOT = R"(<picture name="dot" size="2 2"><circle r="2"/></picture>)";

using Atlases = ArtFolder;

TEST_F(Atlases, FramesAreTrimmedHeldAndShared) {
  const Atlas atlas = packAtlas(sprites(R"(
    <clip name="hop" box="-5 -5 10 10.5" density="2" frames="5" hold="2"><rect id="a" width="2" height="1"/>
      <tracks>a x 0 | 2: -3
              a show 4: 0</tracks></clip>)"),
                                "a.pack");
  // The box starts at -5 -5 and the density is 2, so the rect at 0 0 lands at (0 + 5) * 2 = 10
  // and, once x is -3, at (-3 + 5) * 2 = 4. A hold of 2 draws frames 0, 2 and 4, and the first two
  // are each listed twice. Both places share one 4 by 2 picture at offset 0, hence a length equal
  // to the whole pack; the hidden last frame takes no bytes.
  EXPECT_EQ(atlas.descriptor, fmt::format(R"(<TextureAtlas pack="a.pack" bytes="{0}">
 <Clip name="hop" width="10" height="10.5" density="2" opaque="false">
  <Frame offset="0" length="{0}" w="4" h="2" left="10" top="10"/>
  <Frame offset="0" length="{0}" w="4" h="2" left="10" top="10"/>
  <Frame offset="0" length="{0}" w="4" h="2" left="4" top="10"/>
  <Frame offset="0" length="{0}" w="4" h="2" left="4" top="10"/>
  <Frame offset="0" length="0" w="0" h="0" left="0" top="0"/>
 </Clip>
</TextureAtlas>
)",
                                          atlas.pack.size()));
}

TEST_F(Atlases, EachDistinctFrameIsAPictureOfItsOwnInThePack) {
  // Trimming leaves bar as 2 by 1 and post as 1 by 2. Both hold the same two black pixels, so the
  // size has to count when frames are compared. The third picture repeats the first and adds
  // nothing to the pack.
  const Atlas atlas = packAtlas(sprites(R"(
    <picture name="bar" size="2 3" density="1"><rect y="1" width="2" height="1"/></picture>
    <picture name="post" size="3 2" density="1"><rect x="1" width="1" height="2"/></picture>
    <picture name="again" size="2 3" density="1"><rect y="1" width="2" height="1"/></picture>)"),
                                "a.pack");
  const std::string first = Image(2, 1, {0, 0, 0, 255}).png();
  const std::string second = Image(1, 2, {0, 0, 0, 255}).png();
  EXPECT_EQ(atlas.pack, first + second);
  // The post starts where the first picture ends, and left="1" keeps the empty column that
  // trimming removed.
  EXPECT_THAT(atlas.descriptor,
              HasSubstr(fmt::format(R"(<Frame offset="{}" length="{}" w="1" h="2" left="1" top="0"/>)",
                                    first.size(), second.size())));
}

TEST_F(Atlases, EachFolderGoesWhereTheGameLooksForIt) {
  for (const auto* folder : {"menu/buttons", "world_specific/Pong", "loading", "tobrino", "common"}) {
    write(fs::path(folder) / "a.svg", DOT);
  }
  write("common/pyjamas/elf.svg", R"(<skin id="elf"/>)");
  write("common/pyjamas/classic_dede.svg", R"(<skin id="classic_dede"/>)");
  std::vector<testing::Matcher<Outputs::value_type>> files;
  for (const std::string name :
       {"data_mobile/textures/x2/tobrino_spritesheet_menu",
        "data_mobile/textures/x2/world_specific/tobrino_spritesheet_Pong",
        "data_mobile/textures/x2/elf/tobrino_spritesheet_tobrino",
        "data_mobile/textures/x2/classic_dede/tobrino_spritesheet_tobrino",
        "data_mobile/textures/x2/tobrino_spritesheet_dede", "embedded/tobrino_spritesheet_loading"}) {
    files.insert(files.end(), {Key(name + ".pack"), Key(name + ".xml")});
  }
  // The match is exact in both directions, so it also shows that common gets no atlas under its
  // own name, and that menu/buttons goes into the sheet of menu.
  EXPECT_THAT(bakeAll(), testing::UnorderedElementsAreArray(files));
}

TEST_F(Atlases, AnEditIsFeltOnlyByTheAtlasesThatIncludeIt) {
  write("common/cell.svg", "");
  write("game/a.svg", R"(<include href="common/cell.svg"/>)");
  write("menu/a.svg", DOT);
  const auto before = pictureJobs(folder_.path(), cache_);
  write("common/cell.svg", "<defs/>");
  const auto after = pictureJobs(folder_.path(), cache_);
  // The edit draws nothing, yet the key must change, since it follows the sources and not the
  // pictures. Job 0 is that of game, which includes the cell, and job 1 that of menu, which
  // doesn't.
  EXPECT_NE(before[0].key, after[0].key);
  EXPECT_EQ(before[1].key, after[1].key);
}

TEST_F(Atlases, ABrokenSourceIsNamedWithTheReason) {
  const auto inClip = [](std::string_view content) {
    return fmt::format("<clip name='c' size='4 4' frames='2'>\n{}</clip>", content);
  };
  const std::pair<std::string, std::string_view> cases[] = {
      {"\n<g></picture>", "a.svg:2: Start-end tags mismatch"},
      {"<include href='gone.svg'/>", "a.svg:1: no file 'gone.svg'"},
      {"<g id='a'/>\n<g id='a'/>", "a.svg:2: 'a' is defined twice"},
      {"<rect width='1'/>", "a.svg:1: this is drawn outside any picture"},
      {"<clip name='c' size='4 4'/>", "a.svg:1: 'frames' must be"},
      {fmt::format("{0}\n{0}", DOT), "a.svg:2: the name 'dot' is taken by"},
      {inClip("<use href='#gone'/>"), "a.svg:2: unknown part 'gone'"},
      {inClip("<rect fill='url(#gone)'/>"), "a.svg:2: unknown part 'gone'"},
      {inClip("<rect class='gone'/>"), "a.svg:2: unknown class 'gone'"},
      {inClip("<g skin='gone'/>"), "a.svg:2: unknown skin 'gone'"},
      {inClip("<circle r='$gone'/>"), "a.svg:2: unknown value 'gone'"},
      {inClip("<cirlce/>"), "a.svg:2: unknown element <cirlce>"},
      {inClip("<g id='a'><use href='#a'/></g>"), "a.svg:2: a part contains itself"},
      {inClip("<tracks>\ngone turn 1</tracks>"), "a.svg:3: 'gone' is never drawn"},
      {inClip("<tracks>. turn 1: 0 | 0: 1</tracks>"), "a.svg:2: the keys are out of order"},
      {inClip("<tracks>. trun 0 | 1</tracks>"), "a.svg:2: unknown property 'trun'"},
  };
  // Each source replaces the one before it, so a case holds a single mistake. The expected text
  // starts with file and line, which makes the position part of the check.
  for (const auto& [source, message] : cases) {
    write("game/a.svg", source);
    EXPECT_THAT([this] { bakeAll(); }, testing::ThrowsMessage<Error>(HasSubstr(message)));
  }
}

TEST_F(Atlases, APreviewShowsTheNamesAskedFor) {
  write("game/a.svg",
        "<for name='cell_a cell_b coin'><picture name='$name' size='4 4'><circle r='3'/></picture></for>");
  const fs::path sheet = folder_ / "sheet.png";
  // The pattern cell_* takes cell_a and cell_b and leaves out coin. Their circles are alike, so
  // two pictures make one distinct frame.
  EXPECT_THAT(preview(folder_.path(), {.subjects = {"game", "cell_*"}, .output = sheet}, cache_),
              HasSubstr("2 pictures and clips, 1 distinct frames"));
  EXPECT_THAT(readFile(sheet), testing::StartsWith("\x89PNG"));
}

}  // namespace
}  // namespace bake
