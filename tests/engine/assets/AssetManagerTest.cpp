/*
 * Loads small atlases and sounds from a temporary folder and checks what AssetManager then holds,
 * the progress it reports and the errors it raises. The fixture queues files and drives the
 * loading through a Juggler, step by step, so a test can stop halfway. The atlas tests go round
 * the manager and read descriptors straight from memory or from a file. Both kinds start from
 * descriptorOf, whose valid one-picture descriptor is paired with a good, short, absent or
 * undecodable pack.
 */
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

// Thirteen bytes that are no PNG. An atlas over such a pack loads only as long as loading leaves
// the pixels alone.
constexpr std::string_view NOT_A_PICTURE = "not a picture";

// One picture of 4 x 2 pixels, which is the whole pack.
std::string descriptorOf(const std::string& name, std::size_t bytes = NOT_A_PICTURE.size()) {
  // Width and height are the pixel sizes divided by the density: 4 / 2 = 2 and 2 / 2 = 1.
  return fmt::format(R"(<TextureAtlas pack="{0}.pack" bytes="{1}">
      <Picture name="pic_{0}" width="2" height="1" density="2"><Frame offset="0" length="{1}" w="4" h="2" left="0" top="0"/></Picture>
    </TextureAtlas>)",
                     name, bytes);
}

struct Assets : testing::Test {
  void write(const std::string& name, std::string_view bytes) const {
    std::ofstream(folder.path() / name, std::ios::binary) << bytes;
  }

  void writeAtlas(const std::string& name) const {
    write(name + ".xml", descriptorOf(name));
    write(name + ".pack", NOT_A_PICTURE);
  }

  // Ten steps are enough for the queues used here. An error met while loading comes out of this
  // call, which the test of faulty files relies on.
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

  // Five files lie in the folder and lost.ogg makes six; the reports stand at 2, 4 and 6 of them.
  // A missing sound is passed over, where a missing atlas is an error.
  EXPECT_THAT(progress, ElementsAre(2.0 / 6, 4.0 / 6, 1));
  EXPECT_EQ(assets.getTextureAtlas("b").getTexture("pic_b").width(), 2);
  EXPECT_THAT(assets.getTextures("pic_"),
              ElementsAre(assets.getTexture("pic_a"), assets.getTexture("pic_b")));
  EXPECT_TRUE(assets.hasSound("pop"));
  EXPECT_FALSE(assets.hasSound("lost"));

  // An empty queue still reports its end, once, so a caller that waits for 1 is not left waiting.
  progress.clear();
  load();
  EXPECT_THAT(progress, ElementsAre(1));
}

TEST_F(Assets, APurgeEndsTheLoadingButSparesWhatIsInUse) {
  writeAtlas("a");
  writeAtlas("b");
  assets.enqueue(folder.path());
  assets.loadQueue(juggler, owner, [this](double ratio) { progress.push_back(ratio); });
  // One step loads the first of the two atlases, hence the single report of 0.5. The purge must
  // then stop the rest: ten more steps add no report.
  advance(juggler, 1);
  const Texture kept = assets.getTexture("pic_a");
  assets.purge();
  advance(juggler, 10);

  EXPECT_THAT(progress, ElementsAre(0.5));
  EXPECT_EQ(kept.name(), "pic_a");
  setMissingPolicy(MissingPolicy::fail);
  EXPECT_THROW(std::ignore = assets.getTexture("pic_a"), MissingAsset);
  // With this policy a lookup in an atlas that is gone gives an empty texture instead of throwing.
  setMissingPolicy(MissingPolicy::logOnce);
  EXPECT_FALSE(assets.getTextureAtlas("a").getTexture("pic_a"));
}

// Files that come over the network, as slowly as the test says.
struct Downloads final : platform::DataFiles {
  // A ticket is the number of requests so far, so the first is 1.
  Ticket fetch(const std::vector<std::filesystem::path>& paths) override {
    asked.push_back(paths);
    return static_cast<Ticket>(asked.size());
  }
  // Only the latest request is still on its way; earlier tickets count as fully arrived.
  [[nodiscard]] double arrived(Ticket ticket) const override {
    return ticket == std::ssize(asked) ? share : 1;
  }

  std::vector<std::vector<std::filesystem::path>> asked;
  double share = 0;
};

// Downloading fills the first DOWNLOAD_SHARE of the progress and loading the rest. With nothing
// arrived the report is 0, with half arrived share / 2; then each of the two atlases adds half of
// what remains.
TEST_F(Assets, FilesStillDownloadingAreWaitedForWithTheirShareOfTheProgress) {
  Downloads downloads;
  AssetManager fetched(downloads);
  fetched.enqueue(folder.path());
  fetched.loadQueue(juggler, owner, [this](double ratio) { progress.push_back(ratio); });
  advance(juggler, 1);
  downloads.share = 0.5;
  advance(juggler, 1);
  // The folder is listed once its files are there.
  writeAtlas("a");
  writeAtlas("b");
  downloads.share = 1;
  advance(juggler, 10);

  ASSERT_THAT(downloads.asked, ElementsAre(ElementsAre(folder.path())));
  const double share = AssetManager::DOWNLOAD_SHARE;
  EXPECT_THAT(progress, ElementsAre(0, share / 2, share + (1 - share) / 2, 1));
  EXPECT_TRUE(fetched.hasTexture("pic_b"));
}

TEST_F(Assets, AnAtlasOrFontThatCannotBeLoadedIsAnErrorThatNamesTheFile) {
  write("garbled.xml", "<TextureAtlas");
  write("alone.xml", descriptorOf("alone"));
  write("short.xml", descriptorOf("short"));
  write("short.pack", "not");
  write("garbled.otf", "not a font");
  // Each pair holds the file queued and the file that the error must name. Where the descriptor is
  // sound but its pack is absent or too short, 3 bytes for 13, the pack is blamed.
  for (const auto& [queued, named] : {std::pair{"lost.xml", "lost.xml"},
                                      {"garbled.xml", "garbled.xml"},
                                      {"alone.xml", "alone.pack"},
                                      {"short.xml", "short.pack"},
                                      {"garbled.otf", "garbled.otf"}}) {
    // The same manager goes through all the rounds, so a failed file must not stay in the queue
    // and be named again in the next one.
    assets.enqueue(folder.path() / queued);
    EXPECT_THAT([this] { load(); }, ThrowsMessage<AssetError>(HasSubstr(named)));
  }
}

TEST(Atlases, AFrameIsDecodedOnlyFromAWholePngOfItsStatedSize) {
  platform::Bitmap bitmap(4, 2);
  bitmap.at(3, 0) = {10, 20, 30, 40};
  const std::vector<std::byte> png = platform::encodePng(bitmap);
  const auto decode = [](std::span<const std::byte> pack) {
    const std::string descriptor = descriptorOf("a", pack.size());
    // The descriptor states the pack's true size, so a cut PNG gets past the size check and is
    // caught by decoding.
    const TextureAtlas atlas = TextureAtlas::fromMemory("a", std::as_bytes(std::span(descriptor)), pack);
    return atlas.sheet()->loadFrame(atlas.getTexture("pic_a").frame());
  };
  EXPECT_TRUE(decode(png).pixels == bitmap.pixels);
  // A PNG ends with a 12-byte IEND chunk; cutting 24 bytes also takes the end of the chunk before
  // it.
  EXPECT_THROW(decode(std::span(png).first(png.size() - 24)), AssetError);
  EXPECT_THROW(decode({}), AssetError);
  // This picture has the same eight pixels in all, but is 2 x 4 instead of the stated 4 x 2.
  EXPECT_THROW(decode(platform::encodePng(platform::Bitmap(2, 4))), AssetError);
  // One byte more than the pack has is refused on opening, before any frame is decoded.
  const std::string descriptor = descriptorOf("a", png.size() + 1);
  EXPECT_THROW(std::ignore = TextureAtlas::fromMemory("a", std::as_bytes(std::span(descriptor)), png),
               AssetError);
}

// The pack is 13 bytes of text followed by a PNG. Frame 1 starts at offset 13 and decodes; frame 0
// covers the text and fails only when it is asked for, so opening the atlas succeeds.
TEST_F(Assets, AFrameIsReadFromItsOwnBytesOfThePack) {
  platform::Bitmap bitmap(4, 2, {0, 0, 50, 50});
  const std::vector<std::byte> png = platform::encodePng(bitmap);
  const std::string_view picture(reinterpret_cast<const char*>(png.data()), png.size());
  write("a.xml", fmt::format(R"(<TextureAtlas pack="a.pack" bytes="{0}">
      <Clip name="pic_a" width="2" height="1" density="2">
        <Frame offset="0" length="{1}" w="4" h="2" left="0" top="0"/>
        <Frame offset="{1}" length="{2}" w="4" h="2" left="0" top="0"/>
      </Clip>
    </TextureAtlas>)",
                             NOT_A_PICTURE.size() + png.size(), NOT_A_PICTURE.size(), png.size()));
  write("a.pack", std::string(NOT_A_PICTURE) + std::string(picture));
  const TextureAtlas atlas = TextureAtlas::fromFile(folder.path() / "a.xml");
  const AtlasSheet& sheet = *atlas.sheet();
  EXPECT_TRUE(sheet.loadFrame(atlas.getTexture("pic_a").withFrame(1).frame()).pixels == bitmap.pixels);
  EXPECT_THAT([&] { sheet.loadFrame(atlas.getTexture("pic_a").frame()); },
              ThrowsMessage<AssetError>(HasSubstr("a.pack")));
}

TEST(Atlases, ADescriptorWithAnythingOutOfPlaceIsRefused) {
  // Each pair replaces a sound piece of the descriptor with a damaged one. The pack has 13 bytes,
  // so an offset of 13 or a length of 14 reaches past its end.
  const std::pair<std::string, std::string> DAMAGE[] = {
      {"a.pack", "../a.pack"},
      {R"(bytes="13")", R"(bytes="0")"},
      {R"(offset="0")", R"(offset="13")"},
      {R"(offset="0")", R"(offset="-1")"},
      {R"(length="13")", R"(length="14")"},
      {R"(w="4")", R"(w="4.5")"},
      {R"(h="2")", R"(h="-2")"},
      {R"(density="2")", R"(density="0")"},
      {R"(width="2")", R"(width="nan")"},
      {R"(top="0")", ""},
      {"<Frame", "<Other"},
      {"pic_a", ""},
  };
  for (const auto& [sound, damaged] : DAMAGE) {
    std::string descriptor = descriptorOf("a");
    // If a piece is no longer found, replace throws std::out_of_range, so a change to descriptorOf
    // cannot quietly turn a case into no damage.
    descriptor.replace(descriptor.find(sound), sound.size(), damaged);
    EXPECT_THROW(std::ignore = AtlasSheet::parse(descriptor, "a.xml"), AssetError) << descriptor;
  }
}

}  // namespace
}  // namespace engine
