/*
 * Joins the PNGs of all cels into one pack and describes in XML where each frame lies. Names are
 * checked first, then the pack is filled and a map remembers each distinct picture's place. The
 * descriptor comes last, since its header states the finished pack's size and its frames look
 * their places up in that map. The map's keys view the sprites' own pixels, so the sprites must
 * stay unchanged meanwhile.
 */
#include "bake/pictures/Atlas.h"

#include <map>

#include "bake/pictures/Markup.h"
#include "bake/pictures/SourceFile.h"

namespace bake {
namespace {

/// Where a cel's PNG lies in the pack.
struct Blob {
  std::size_t offset = 0;
  std::size_t length = 0;
};

/// Equal cels share their bytes. Their size is part of the key, as a picture of 2 x 1 and one of 1 x 2 may
/// have the same pixels.
using Blobs = std::map<std::pair<int, std::string_view>, Blob>;

void checkNames(const std::vector<Sprite>& sprites) {
  std::map<std::string_view, const Node*> seen;
  for (const auto& [drawing, cels] : sprites) {
    // For a name already seen, `emplace` returns the earlier entry, so the error stands at the
    // later drawing and points to the first.
    const auto [other, isNew] = seen.emplace(drawing.name, drawing.node);
    if (isNew) continue;
    const Place first = placeOf(*other->second);
    throw Error(placeOf(*drawing.node), fmt::format("the name '{}' is taken by {}:{}", drawing.name,
                                                    first.file.string(), first.line));
  }
}

std::string describe(const Sprite& sprite, const Blobs& blobs) {
  const Drawing& drawing = sprite.drawing;
  std::string frames;
  for (int frame = 0; frame < drawing.frames; ++frame) {
    // Each cel lasts `hold` frames: with 5 frames and a hold of 2 the cels are 0, 0, 1, 1, 2.
    const auto& cel = sprite.cels[frame / drawing.hold];
    const Image& image = cel.image;
    // An empty cel was never packed, so it gets offset and length 0 instead of a lookup that would
    // throw.
    const Blob blob = image.width() > 0 ? blobs.at({image.width(), image.bytes()}) : Blob{};
    frames += fmt::format("  <Frame offset=\"{}\" length=\"{}\" w=\"{}\" h=\"{}\" left=\"{}\" top=\"{}\"/>\n",
                          blob.offset, blob.length, image.width(), image.height(), cel.left, cel.top);
  }
  return fmt::format(
      " <{0} name=\"{1}\" width=\"{2}\" height=\"{3}\" density=\"{4}\" opaque=\"{5}\">\n{6} </{0}>\n",
      drawing.isClip ? "Clip" : "Picture", escaped(drawing.name), drawing.box.width, drawing.box.height,
      drawing.density, drawing.opaque, frames);
}

}  // namespace

Atlas packAtlas(const std::vector<Sprite>& sprites, const std::string& packName) {
  checkNames(sprites);
  Atlas atlas;
  Blobs blobs;
  for (const auto& [drawing, cels] : sprites) {
    for (const auto& cel : cels) {
      const Image& image = cel.image;
      // Tested before encoding, so equal cels are compressed only once.
      if (image.width() == 0 || blobs.contains({image.width(), image.bytes()})) continue;
      const std::string png = image.png();
      // The offset is the pack's size before the append: after a first PNG of 300 bytes, the
      // second starts at 300.
      blobs[{image.width(), image.bytes()}] = {atlas.pack.size(), png.size()};
      atlas.pack += png;
    }
  }

  atlas.descriptor =
      fmt::format("<TextureAtlas pack=\"{}\" bytes=\"{}\">\n", escaped(packName), atlas.pack.size());
  for (const Sprite& sprite : sprites) atlas.descriptor += describe(sprite, blobs);
  atlas.descriptor += "</TextureAtlas>\n";
  return atlas;
}

}  // namespace bake
