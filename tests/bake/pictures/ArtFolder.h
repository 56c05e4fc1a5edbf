// A scratch assets folder to draw in, and what the baker makes of it.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bake/pictures/PictureJobs.h"
#include "bake/pictures/Sprite.h"

namespace bake {

class ArtFolder : public testing::Test {
 protected:
  void write(const fs::path& file, std::string_view content) {
    writeFile(art_ / file, fmt::format("<svg>{}</svg>", content));
  }

  std::vector<Sprite> sprites(std::string_view content) {
    write("game/a.svg", content);
    library_ = SourceLibrary(art_);
    return render(drawingsOf(library_.load(art_ / "game/a.svg")), cache_);
  }

  Outputs bakeAll() {
    Outputs outputs;
    for (const Job& job : pictureJobs(folder_.path(), cache_)) outputs.merge(job.make());
    return outputs;
  }

  // Members are initialized in this order: the art path and the cache are built from the folder
  // and the library from the art path, so the folder has to come first.
  TemporaryFolder folder_;
  fs::path art_ = folder_ / "art";
  Cache cache_{folder_ / "cache"};
  SourceLibrary library_{art_};
};

}  // namespace bake
