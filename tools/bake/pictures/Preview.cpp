/*
 * Renders chosen pictures and clips and lays their cels out on one labelled sheet, written as a
 * PNG. Subjects are resolved to drawings, which are rendered through the cache and handed one by
 * one to a Sheet. The sheet gathers labels and frames as SVG markup and cels as pointers, and puts
 * them together only when its image is asked for. The sprites must therefore outlive the sheet.
 */
#include "bake/pictures/Preview.h"

#include <algorithm>
#include <set>

#include <fnmatch.h>

#include "bake/pictures/Markup.h"
#include "bake/pictures/PictureJobs.h"
#include "bake/pictures/Sprite.h"

namespace bake {
namespace {

constexpr int GAP = 4;
constexpr int SPRITE_GAP = 14;
constexpr int LABEL_HEIGHT = 18;
constexpr int LETTER_WIDTH = 7;
/// The renderer's limit.
constexpr int TALLEST_SHEET = 32'000;

// Patterns only narrow down what the named files and folders hold, so at least one subject has to
// be an existing path. With no pattern every drawing of those files is chosen.
std::vector<Drawing> chosenDrawings(SourceLibrary& library, const fs::path& art,
                                    const PreviewOptions& options) {
  std::vector<fs::path> files;
  std::vector<std::string> patterns;
  for (const auto& subject : options.subjects) {
    const auto places = {fs::path(subject), art / subject, art / "world_specific" / subject};
    // The first place that exists wins: the path as given, then below art, then among the worlds.
    const auto place = std::ranges::find_if(places, [](const fs::path& path) { return fs::exists(path); });
    if (place == places.end()) {
      patterns.push_back(subject);
    } else {
      std::ranges::copy(fs::is_directory(*place) ? listFiles(*place, ".svg") : std::vector{*place},
                        std::back_inserter(files));
    }
  }
  const Node* skin = options.skin.empty() ? nullptr : &loadPyjama(library, art, options.skin);
  std::vector<Drawing> chosen;
  for (const auto& file : files) {
    for (Drawing& drawing : drawingsOf(library.load(file), skin)) {
      const auto matches = [&](const auto& pattern) {
        return fnmatch(pattern.c_str(), drawing.name.c_str(), 0) == 0;
      };
      // Has to be set before rendering, as the sizes in pixels that the layout uses are read from
      // the drawing afterwards.
      if (options.zoom > 0) drawing.density = options.zoom;
      if (patterns.empty() || std::ranges::any_of(patterns, matches)) chosen.push_back(std::move(drawing));
    }
  }
  if (chosen.empty()) throw std::runtime_error("no picture or clip matches");
  return chosen;
}

/// The cels that differ from the one before, thinned out evenly to at most `most`.
std::vector<int> shownCels(const Sprite& sprite, std::size_t most) {
  // The position counts too, since the same image at another place is a visible change.
  const auto look = [&](int i) {
    return std::tuple(sprite.cels[i].left, sprite.cels[i].top, sprite.cels[i].image.bytes());
  };
  std::vector<int> distinct;
  for (int i = 0; i < std::ssize(sprite.cels); ++i) {
    // Compares neighbours only, so a look that comes back later in the clip is shown again.
    if (i == 0 || look(i) != look(i - 1)) distinct.push_back(i);
  }
  std::vector<int> shown(std::min(most, distinct.size()));
  // With 10 distinct cels and room for 4 this picks 0, 2, 5 and 7. If all fit, each index maps to
  // itself, and for a limit of 0 the loop never divides.
  for (std::size_t i = 0; i < shown.size(); ++i) shown[i] = distinct[i * distinct.size() / shown.size()];
  return shown;
}

// One region for all cels, so that a trimmed clip still shows its movement. Cels covering 10 to 30
// and 20 to 50 across give a left of 10 and a width of 40.
Region inkedRegion(const Sprite& sprite) {
  // The bounds start inside out, so the first cel with an image sets them. If there is none, right
  // stays 0 and a region of one pixel is returned.
  int left = sprite.drawing.pixelWidth(), top = sprite.drawing.pixelHeight(), right = 0, bottom = 0;
  for (const auto& cel : sprite.cels) {
    if (cel.image.width() == 0) continue;
    left = std::min(left, cel.left);
    top = std::min(top, cel.top);
    right = std::max(right, cel.left + cel.image.width());
    bottom = std::max(bottom, cel.top + cel.image.height());
  }
  return right > left ? Region{left, top, right - left, bottom - top} : Region{0, 0, 1, 1};
}

// Tells whether the image reaches the border of its drawing, where a shape may be cut off. Opaque
// drawings are exempt, and an empty cel touches nothing.
bool touchesEdge(const Sprite::Cel& cel, const Drawing& drawing) {
  return !drawing.opaque && cel.image.width() > 0 &&
         (cel.left == 0 || cel.top == 0 || cel.left + cel.image.width() == drawing.pixelWidth() ||
          cel.top + cel.image.height() == drawing.pixelHeight());
}

/// Lays sprites out as words on a page: left to right, and down where a line is full.
class Sheet {
 public:
  // Keeps a reference, so the options must live as long as the sheet.
  explicit Sheet(const PreviewOptions& options) : options_(options) {}

  void add(const Sprite& sprite) {
    const Drawing& drawing = sprite.drawing;
    const Region view =
        options_.trim ? inkedRegion(sprite) : Region{0, 0, drawing.pixelWidth(), drawing.pixelHeight()};
    const auto cels = shownCels(sprite, options_.frames);
    const std::string label = fmt::format("{} {}x{}{}", drawing.name, drawing.box.width, drawing.box.height,
                                          drawing.isClip ? fmt::format(" {}f", drawing.frames) : "");
    // The wider of label and row of cels: a label of 20 letters takes 140 pixels, three cels of 40
    // take 132, so 140 counts.
    const int width = std::max<int>(label.size() * LETTER_WIDTH, cels.size() * (view.width + GAP));
    // Starts a new line if the whole sprite does not fit in the rest of this one. A sprite wider
    // than the sheet is still broken up between its cels by addCel().
    if (x_ + width > options_.width) breakLine();
    write(label, x_, y_ + LABEL_HEIGHT - GAP, 12);
    const int labelEnd = x_ + static_cast<int>(label.size()) * LETTER_WIDTH;
    for (const int cel : cels) addCel(sprite, cel, view);
    // A long label can reach past its cels, and the next sprite must clear both.
    x_ = std::max(x_, labelEnd) + SPRITE_GAP;
    right_ = std::max(right_, labelEnd);
  }

  Image image() const {
    const int width = right_ + GAP;
    const int height = bottom_ + GAP;
    if (height > TALLEST_SHEET)
      throw std::runtime_error("the sheet is too tall: choose fewer names or less zoom");
    Image sheet = Image::fromSvg(
        fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {0} {1}" font-family="sans-serif">)"
            R"(<rect width="{0}" height="{1}" fill="{2}"/>{3}</svg>)",
            width, height, escaped(options_.background), markup_),
        width, height);
    // Cels are drawn as pixels over the finished background, so they are not scaled or rendered a
    // second time.
    for (const auto& placed : placed_) sheet.draw(*placed.image, placed.x, placed.y);
    return sheet;
  }

 private:
  struct Placed {
    const Image* image;
    int x, y;
  };

  void addCel(const Sprite& sprite, int index, Region view) {
    if (x_ + view.width > options_.width) breakLine();
    const auto& cel = sprite.cels[index];
    const int top = y_ + LABEL_HEIGHT;
    // A stroke is centred on its path, so half a pixel outwards puts the line on the pixels just
    // around the view, inside the gap.
    markup_ += fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" fill="none" stroke="{}"/>)",
                           x_ - 0.5, top - 0.5, view.width + 1, view.height + 1,
                           touchesEdge(cel, sprite.drawing) ? "#f44" : "#ffffff28");
    // The number is the frame at which the cel begins: cel 3 of a clip with a hold of 2 is
    // labelled 6.
    if (sprite.drawing.isClip) write(std::to_string(index * sprite.drawing.hold), x_ + 1, top + 9, 9);
    // Taking off the view's corner keeps each cel's offset within the drawing, trimmed or not.
    placed_.push_back({&cel.image, x_ + cel.left - view.x, top + cel.top - view.y});
    x_ += view.width + GAP;
    right_ = std::max(right_, x_);
    bottom_ = std::max(bottom_, top + view.height);
  }

  void breakLine() {
    // On an empty line there is nothing to break, which avoids a blank row before something too
    // wide.
    if (x_ == GAP) return;
    x_ = GAP;
    // bottom_ only ever grows, so the new line clears the tallest cel so far.
    y_ = bottom_ + GAP;
  }

  void write(std::string_view text, int x, int y, int size) {
    markup_ +=
        fmt::format(R"(<text x="{}" y="{}" font-size="{}" fill="#fff">{}</text>)", x, y, size, escaped(text));
  }

  const PreviewOptions& options_;
  std::string markup_;
  std::vector<Placed> placed_;
  int x_ = GAP, y_ = 0, right_ = 0, bottom_ = 0;
};

}  // namespace

std::string preview(const fs::path& assets, const PreviewOptions& options, const Cache& cache) {
  SourceLibrary library(assets / "art");
  const auto sprites = render(chosenDrawings(library, assets / "art", options), cache);
  Sheet sheet(options);
  std::set<std::string_view> distinct;
  double pixels = 0;
  for (const Sprite& sprite : sprites) {
    sheet.add(sprite);
    for (const auto& cel : sprite.cels) {
      // Counts all cels and not just those shown, with identical images once.
      if (distinct.insert(cel.image.bytes()).second) pixels += cel.image.width() * cel.image.height();
    }
  }
  const Image image = sheet.image();
  writeFile(options.output, image.png());
  return fmt::format("{} ({} x {}): {} pictures and clips, {} distinct frames, {:.2f} megapixels",
                     options.output, image.width(), image.height(), sprites.size(), distinct.size(),
                     pixels / 1e6);
}

}  // namespace bake
