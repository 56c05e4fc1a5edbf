#include <fstream>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/assets/AssetError.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/Missing.h"
#include "engine/display/DisplayFixtures.h"
#include "platform/storage/TemporaryFolder.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::string descriptorOf(const std::string& name) {
  return fmt::format(R"(<TextureAtlas image="{0}.png" width="4" height="2">
      <Picture name="pic_{0}" width="2" height="1" density="2"><Frame x="0" y="0" w="4" h="2" left="0" top="0"/></Picture>
    </TextureAtlas>)",
                     name);
}

struct Assets : testing::Test {
  void write(const std::string& name, std::string_view bytes) const {
    std::ofstream(folder.path() / name, std::ios::binary) << bytes;
  }

  void writeAtlas(const std::string& name) const {
    write(name + ".xml", descriptorOf(name));
    write(name + ".png", "not a picture");
  }

  void load() {
    assets.loadQueue(juggler, owner, [this](double ratio) { progress.push_back(ratio); });
    advance(juggler, 10);
  }

  platform::TemporaryFolder folder;
  Juggler juggler;
  Owner owner;
  AssetManager assets;
  std::vector<double> progress;
};

TEST_F(Assets, LoadOverSeveralStepsWithoutDecodingPixelsAndEndOnOneOnce) {
  writeAtlas("b");
  writeAtlas("a");
  write("pop.ogg", "sound");
  assets.enqueue(folder.path());
  assets.enqueue(folder.path() / "lost.ogg");
  load();

  EXPECT_THAT(progress, ElementsAre(2.0 / 6, 4.0 / 6, 1));
  EXPECT_EQ(assets.getTextureAtlas("b").getTexture("pic_b").width(), 2);
  EXPECT_THAT(assets.getTextures("pic_"),
              ElementsAre(assets.getTexture("pic_a"), assets.getTexture("pic_b")));
  EXPECT_TRUE(assets.hasSound("pop"));
  EXPECT_FALSE(assets.hasSound("lost"));

  progress.clear();
  load();
  EXPECT_THAT(progress, ElementsAre(1));
}

TEST_F(Assets, APurgeEndsTheLoadingButSparesWhatIsInUse) {
  writeAtlas("a");
  writeAtlas("b");
  assets.enqueue(folder.path());
  assets.loadQueue(juggler, owner, [this](double ratio) { progress.push_back(ratio); });
  advance(juggler, 1);
  const Texture kept = assets.getTexture("pic_a");
  assets.purge();
  advance(juggler, 10);

  EXPECT_THAT(progress, ElementsAre(0.5));
  EXPECT_EQ(kept.name(), "pic_a");
  setMissingPolicy(MissingPolicy::fail);
  EXPECT_THROW(std::ignore = assets.getTexture("pic_a"), MissingAsset);
  setMissingPolicy(MissingPolicy::logOnce);
  EXPECT_FALSE(assets.getTextureAtlas("a").getTexture("pic_a"));
}

TEST_F(Assets, AnAtlasOrFontThatCannotBeLoadedIsAnErrorThatNamesTheFile) {
  write("garbled.xml", "<TextureAtlas");
  write("alone.xml", descriptorOf("alone"));
  write("garbled.otf", "not a font");
  for (const auto& [queued, named] : {std::pair{"lost.xml", "lost.xml"},
                                      {"garbled.xml", "garbled.xml"},
                                      {"alone.xml", "alone.png"},
                                      {"garbled.otf", "garbled.otf"}}) {
    assets.enqueue(folder.path() / queued);
    EXPECT_THAT([this] { load(); }, ThrowsMessage<AssetError>(HasSubstr(named)));
  }
}

TEST(Atlases, PixelsAreDecodedOnlyFromAWholeImageOfTheStatedSize) {
  platform::Bitmap bitmap(4, 2);
  bitmap.at(3, 0) = {10, 20, 30, 40};
  const std::vector<std::byte> png = platform::encodePng(bitmap);
  const std::string descriptor = descriptorOf("a");
  const auto decode = [&](std::span<const std::byte> file) {
    return TextureAtlas::fromMemory("a", std::as_bytes(std::span(descriptor)), file).sheet()->loadPixels();
  };
  EXPECT_TRUE(decode(png).pixels == bitmap.pixels);
  EXPECT_THROW(decode(std::span(png).first(png.size() - 24)), AssetError);
  EXPECT_THROW(decode({}), AssetError);
  EXPECT_THROW(decode(platform::encodePng(platform::Bitmap(2, 4))), AssetError);
}

// It decides whether the sheet needs mipmaps: a small clip baked finer must not outweigh the rest.
TEST(Atlases, TheSheetsDensityIsThatOfMostOfItsPixels) {
  const AtlasSheet sheet = AtlasSheet::parse(R"(<TextureAtlas image="a.png" width="64" height="64">
    <Picture name="big" width="30" height="30" density="2"><Frame x="0" y="0" w="60" h="60" left="0" top="0"/></Picture>
    <Clip name="fine" width="1" height="1" density="4">
      <Frame x="60" y="0" w="4" h="4" left="0" top="0"/><Frame x="0" y="0" w="0" h="0" left="0" top="0"/>
    </Clip>
  </TextureAtlas>)",
                                             "a.xml");
  EXPECT_NEAR(sheet.density, (3600 * 2 + 16 * 4) / 3616.0, 1e-9);
}

TEST(Atlases, ADescriptorWithAnythingOutOfPlaceIsRefused) {
  const std::pair<std::string, std::string> DAMAGE[] = {
      {"a.png", "../a.png"},
      {R"(width="4")", R"(width="99999")"},
      {R"(x="0")", R"(x="1")"},
      {R"(h="2")", R"(h="-2")"},
      {R"(density="2")", R"(density="0")"},
      {R"(width="2")", R"(width="nan")"},
      {R"(top="0")", ""},
      {"<Frame", "<Other"},
      {"pic_a", ""},
  };
  for (const auto& [sound, damaged] : DAMAGE) {
    std::string descriptor = descriptorOf("a");
    descriptor.replace(descriptor.find(sound), sound.size(), damaged);
    EXPECT_THROW(std::ignore = AtlasSheet::parse(descriptor, "a.xml"), AssetError) << descriptor;
  }
}

}  // namespace
}  // namespace engine
