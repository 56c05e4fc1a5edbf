/*
 * Runs small fake jobs through a real Baker in a temporary folder and checks which files it makes,
 * keeps, restores and removes. Each bake uses a new Baker, so what one call leaves to the next
 * lies on disk: the outputs in a checkout's folder, and a cache that the checkouts share. A
 * counter in the fixture goes up when a job really runs, which tells a fresh result from a reused
 * one.
 */
#include <atomic>

#include <gmock/gmock.h>

#include "bake/core/Baker.h"
#include "bake/core/Error.h"
#include "bake/core/Parallel.h"

namespace bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class BakerTest : public testing::Test {
 protected:
  // The first field joins name and bytes, so new bytes under an old name count as another job. The
  // lambda holds copies of both, as it runs after this call has returned.
  Job job(const std::string& name, const std::string& bytes) {
    return {name + bytes, [=, this] {
              ++made;
              return Outputs{{name, bytes}};
            }};
  }

  void bake(std::vector<Job> jobs, const std::string& checkout = "out", std::string_view code = "1") {
    Baker baker(folder / checkout, Cache(folder / "cache"));
    baker.add(std::move(jobs), code);
    baker.run();
  }

  TemporaryFolder folder;
  // Atomic, because parallelFor can run jobs on several threads at once.
  std::atomic<int> made = 0;
};

TEST_F(BakerTest, MakesOnlyWhatChangedAndRemovesWhatIsGone) {
  bake({job("data_mobile/a", "1"), job("data_mobile/b", "1"), job("embedded/c", "1")});
  // Three jobs have run; only b differs now, which makes four.
  bake({job("data_mobile/a", "1"), job("data_mobile/b", "2")});
  EXPECT_EQ(made, 4);
  EXPECT_EQ(readFile(folder / "out/data_mobile/a"), "1");
  EXPECT_EQ(readFile(folder / "out/data_mobile/b"), "2");
  EXPECT_FALSE(fs::exists(folder / "out/embedded/c"));

  bake({job("data_mobile/a", "1")}, "out", "new code");
  EXPECT_EQ(made, 5);
}

TEST_F(BakerTest, CheckoutsThatBakeAtOnceShareOneResult) {
  // The length is given because the text holds a zero byte, where a plain literal would end.
  const std::string bytes("\n 12\0x", 6);
  parallelFor(8, [&](std::size_t i) { bake({job("data_mobile/a b", bytes)}, std::to_string(i)); });
  EXPECT_EQ(made, 1);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(readFile(folder / std::to_string(i) / "data_mobile/a b"), bytes);
}

TEST_F(BakerTest, RestoresADeletedFileEvenFromADamagedCache) {
  bake({job("data_mobile/a", "whole")});
  fs::remove(folder / "out/data_mobile/a");
  // The size is rounded down, so an entry that is not empty loses at least its last byte.
  for (const fs::path& entry : listFiles(folder / "cache"))
    fs::resize_file(entry, fs::file_size(entry) * 0.95);
  bake({job("data_mobile/a", "whole")});
  EXPECT_EQ(readFile(folder / "out/data_mobile/a"), "whole");
}

TEST_F(BakerTest, AFailureNamesItsFileAndChangesNothing) {
  bake({job("data_mobile/a", "old")});
  const Job broken{"broken", []() -> Outputs { throw Error(Place{"b.sfx", 3}, "no such effect"); }};
  EXPECT_THAT(
      [&] {
        bake({job("data_mobile/a", "new"), broken});
      },
      ThrowsMessage<Error>(HasSubstr("b.sfx:3: no such effect")));
  EXPECT_THAT(
      [&] {
        bake({job("data_mobile/a", "old"), job("data_mobile/a", "rival")});
      },
      ThrowsMessage<Error>(HasSubstr("data_mobile/a: two sources")));
  EXPECT_EQ(readFile(folder / "out/data_mobile/a"), "old");
}

TEST_F(BakerTest, OnlyAnEmbeddedFileChangesTheListing) {
  const auto listing = [&](const std::string& loose, const std::string& embedded) {
    bake({job("data_mobile/a", loose), job("embedded/b", embedded)});
    return readFile(folder / "out/embedded.s");
  };
  const std::string first = listing("1", "1");
  EXPECT_EQ(listing("2", "1"), first);
  EXPECT_NE(listing("2", "2"), first);
}

}  // namespace
}  // namespace bake
