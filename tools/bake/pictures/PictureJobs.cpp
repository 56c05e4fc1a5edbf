#include "bake/pictures/PictureJobs.h"

#include <algorithm>
#include <map>

#include "bake/core/Digest.h"
#include "bake/pictures/Atlas.h"

namespace bake {
namespace {

const std::string TEXTURES = DATA_FOLDER + "textures/x2/";
const fs::path PYJAMAS = "common/pyjamas";
const fs::path WORLDS = "world_specific";
const fs::path ICON = "icon";
// The sizes that desktops ask for most, and the two that a phone asks of a page, in pixels.
constexpr int ICON_SIZES[] = {32, 48, 64, 128, 192, 256, 512};
// The program carries one for its window, which the desktop shows in its title bar and task switcher.
constexpr int WINDOW_ICON_SIZE = 64;
// The hero's partner in co-op wears his own pyjamas, and his sheet has a name of its own.
const std::string PARTNER_PYJAMA = "classic_dede";

/// The sources of each atlas, by its folder below `art`.
std::map<fs::path, std::vector<fs::path>> atlasFolders(const fs::path& art) {
  std::map<fs::path, std::vector<fs::path>> folders;
  for (const auto& file : listFiles(art, ".svg")) {
    const fs::path relative = file.lexically_relative(art);
    fs::path folder = *relative.begin();
    if (folder == WORLDS) folder /= *std::next(relative.begin());
    if (folder == relative) throw Error(file, "lies in no atlas's folder");
    if (folder != "common" && folder != ICON) folders[folder].push_back(file);
  }
  return folders;
}

struct AtlasRecipe {
  std::shared_ptr<const SourceLibrary> library;  ///< Keeps the sources alive.
  fs::path folder;
  std::vector<const SourceFile*> sources;
  const Node* skin = nullptr;
  std::string destination;
  std::string sheet;  ///< By default the folder's name.

  std::string name() const {
    return "tobrino_spritesheet_" + (sheet.empty() ? folder.filename().string() : sheet);
  }

  std::string key() const {
    const std::string path = destination + name();
    std::vector<std::string_view> parts = {path};
    const auto add = [&parts](const SourceFile& source) {
      for (const SourceFile* file : source.closure) parts.push_back(file->contentDigest);
    };
    for (const SourceFile* source : sources) add(*source);
    if (skin) add(*skin->file);
    return digest(parts);
  }

  Outputs bake(const Cache& cache) const {
    std::vector<Drawing> drawings;
    for (const SourceFile* source : sources)
      std::ranges::move(drawingsOf(*source, skin), std::back_inserter(drawings));
    const Atlas atlas = packAtlas(render(drawings, cache), name() + ".pack");
    return {{destination + name() + ".pack", atlas.pack}, {destination + name() + ".xml", atlas.descriptor}};
  }
};

/// Desktops want straight alpha, where the game wants it premultiplied.
Image unpremultiplied(Image image) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      Pixel& pixel = image.at(x, y);
      if (pixel.alpha == 0) continue;
      const auto straight = [&pixel](std::uint8_t& channel) {
        channel = (channel * 255 + pixel.alpha / 2) / pixel.alpha;
      };
      straight(pixel.red);
      straight(pixel.green);
      straight(pixel.blue);
    }
  }
  return image;
}

/// Each picture of a file in `icon/` as a scalable drawing, at each of the ICON_SIZES, and embedded as
/// NAME_icon.png for the window.
Outputs bakeIcons(const SourceFile& source) {
  Outputs outputs;
  for (const Drawing& drawing : drawingsOf(source)) {
    if (drawing.isClip) throw Error(source.path, drawing.name + ": an icon is a picture, not a clip");
    const std::string document = drawing.documents().front();
    outputs[fmt::format("{}scalable/apps/{}.svg", ICON_FOLDER, drawing.name)] = document;
    for (const int size : ICON_SIZES) {
      const Image image = unpremultiplied(Image::fromSvg(document, size, size));
      outputs[fmt::format("{}{}x{}/apps/{}.png", ICON_FOLDER, size, size, drawing.name)] = image.png();
      if (size == WINDOW_ICON_SIZE)
        outputs[fmt::format("{}{}_icon.png", EMBEDDED_FOLDER, drawing.name)] = image.png();
    }
  }
  return outputs;
}

std::string destinationOf(const fs::path& folder) {
  if (folder == "loading" || folder == "startup") return EMBEDDED_FOLDER;
  return folder.parent_path() == WORLDS ? TEXTURES + WORLDS.string() + '/' : TEXTURES;
}

}  // namespace

const Node& loadPyjama(SourceLibrary& library, const fs::path& art, const std::string& id) {
  const SourceFile& file = library.load(art / PYJAMAS / (id + ".svg"));
  if (const Node* skin = file.findSkin(id)) return *skin;
  throw Error(file.path, fmt::format("has no <skin id=\"{}\">", id));
}

std::vector<Job> pictureJobs(const fs::path& assets, const Cache& cache) {
  const fs::path art = assets / "art";
  const auto library = std::make_shared<SourceLibrary>(art);
  std::vector<Job> jobs;
  const auto add = [&](const AtlasRecipe& recipe) {
    jobs.push_back({recipe.key(), [recipe, cache] { return recipe.bake(cache); }});
  };
  for (const auto& file : listFiles(art / ICON, ".svg")) {
    const SourceFile& source = library->load(file);
    std::vector<std::string_view> parts = {ICON_FOLDER};
    for (const SourceFile* part : source.closure) parts.push_back(part->contentDigest);
    jobs.push_back({digest(parts), [library, icon = &source] { return bakeIcons(*icon); }});
  }
  for (const auto& [folder, files] : atlasFolders(art)) {
    AtlasRecipe recipe{.library = library, .folder = art / folder, .destination = destinationOf(folder)};
    for (const auto& file : files) recipe.sources.push_back(&library->load(file));
    if (folder != "tobrino") {
      add(recipe);
      continue;
    }
    for (const auto& pyjama : listFiles(art / PYJAMAS, ".svg")) {
      recipe.skin = &loadPyjama(*library, art, pyjama.stem());
      recipe.destination = TEXTURES + pyjama.stem().string() + '/';
      add(recipe);
      if (pyjama.stem() != PARTNER_PYJAMA) continue;
      AtlasRecipe partner = recipe;
      partner.destination = TEXTURES;
      partner.sheet = "dede";
      add(partner);
    }
  }
  return jobs;
}

}  // namespace bake
