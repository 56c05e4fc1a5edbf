#include "engine/display/FramePieces.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

// The sides of the cells that are told clear, opaque or neither, in pixels: the larger one for a picture that
// takes too many pieces in the smaller. Those are the picture's own pixels, but for one stored so coarse that
// it is drawn enlarged four times or more, as a soft glow is: there they are the window's, so that its cells
// are no larger on the window than those of a picture drawn near its own size.
constexpr std::array CELLS{32, 64};
constexpr double LEAST_ENLARGED = 4;
constexpr int LEAST_CELL = 4;
// Smaller pictures are drawn whole: a piece has a cost of its own.
constexpr int LEAST_AREA = 128 * 128;
constexpr std::size_t MOST_PIECES = 24;
// The share of the picture that must be clear or opaque for the pieces to pay.
constexpr double LEAST_GAIN = 0.15;

enum class Kind { clear, opaque, mixed };

class Cells {
 public:
  Cells(const platform::Bitmap& pixels, int gutter, int side)
      : pixels_(pixels),
        gutter_(gutter),
        side_(side),
        width_(pixels.width - 2 * gutter),
        height_(pixels.height - 2 * gutter),
        columns_((width_ + side - 1) / side),
        rows_((height_ + side - 1) / side) {}

  [[nodiscard]] int side() const { return side_; }

  [[nodiscard]] int width() const { return width_; }
  [[nodiscard]] int height() const { return height_; }
  [[nodiscard]] int columns() const { return columns_; }
  [[nodiscard]] int rows() const { return rows_; }

  // A linear filter reads a pixel beyond those it draws on each side; past the edge of the texture it reads
  // the edge.
  [[nodiscard]] Kind kindOf(int column, int row) const {
    const auto clamp = [](int value, int size) { return std::clamp(value, 0, size - 1); };
    const int left = gutter_ + column * side_ - 1;
    const int top = gutter_ + row * side_ - 1;
    const int right = gutter_ + std::min((column + 1) * side_, width_) + 1;
    const int bottom = gutter_ + std::min((row + 1) * side_, height_) + 1;
    bool clear = true;
    bool opaque = true;
    for (int y = top; y < bottom && (clear || opaque); ++y) {
      for (int x = left; x < right; ++x) {
        const int alpha = pixels_.at(clamp(x, pixels_.width), clamp(y, pixels_.height)).alpha;
        clear = clear && alpha == 0;
        opaque = opaque && alpha == 255;
      }
    }
    return clear ? Kind::clear : opaque ? Kind::opaque : Kind::mixed;
  }

 private:
  const platform::Bitmap& pixels_;
  int gutter_;
  int side_;
  int width_;
  int height_;
  int columns_;
  int rows_;
};

// Empty when there are too many.
std::vector<FramePiece> piecesIn(const Cells& cells) {
  const int side = cells.side();
  // Runs of cells of one kind along each row, each run grown down while the row below has the same one.
  struct Run {
    int first, end;  // Columns.
    Kind kind;
    int top;  // Row.
  };
  std::vector<FramePiece> pieces;
  double gain = 0;
  const auto close = [&](const Run& run, int bottomRow) {
    const FramePiece piece{run.first * side, run.top * side, std::min(run.end * side, cells.width()),
                           std::min(bottomRow * side, cells.height()), run.kind == Kind::opaque};
    if (run.kind != Kind::mixed)
      gain += static_cast<double>(piece.right - piece.left) * (piece.bottom - piece.top);
    if (run.kind != Kind::clear) pieces.push_back(piece);
  };
  std::vector<Run> open;
  for (int row = 0; row <= cells.rows(); ++row) {
    std::vector<Run> runs;
    for (int column = 0; row < cells.rows() && column < cells.columns(); ++column) {
      const Kind kind = cells.kindOf(column, row);
      if (runs.empty() || runs.back().kind != kind) {
        runs.push_back({column, column + 1, kind, row});
      } else {
        ++runs.back().end;
      }
    }
    for (Run& run : runs) {
      const auto same = std::find_if(open.begin(), open.end(), [&](const Run& above) {
        return above.first == run.first && above.end == run.end && above.kind == run.kind;
      });
      if (same != open.end()) run.top = same->top;
    }
    for (const Run& above : open) {
      const bool goesOn = std::any_of(runs.begin(), runs.end(), [&](const Run& run) {
        return run.first == above.first && run.end == above.end && run.kind == above.kind;
      });
      if (!goesOn) close(above, row);
    }
    open = std::move(runs);
  }

  if (pieces.size() > MOST_PIECES || gain < LEAST_GAIN * cells.width() * cells.height()) return {};
  return pieces;
}

}  // namespace

std::vector<FramePiece> piecesOf(const platform::Bitmap& pixels, int gutter, double enlarged) {
  const int times = enlarged >= LEAST_ENLARGED ? static_cast<int>(enlarged) : 1;
  for (const int side : CELLS) {
    const Cells cells(pixels, gutter, std::max(LEAST_CELL, side / times));
    if (cells.width() * cells.height() < LEAST_AREA) return {};
    if (std::vector<FramePiece> pieces = piecesIn(cells); !pieces.empty()) return pieces;
  }
  return {};
}

}  // namespace engine
