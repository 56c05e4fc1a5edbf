// A picture of an atlas. It is cheap to copy and keeps its atlas alive.
#pragma once

#include <memory>
#include <string_view>

#include "engine/assets/AtlasSheet.h"

namespace engine {

// The default one is empty: it has no size and draws nothing.
class Texture {
 public:
  Texture() = default;
  Texture(std::shared_ptr<const AtlasSheet> sheet, const Clip& clip, int frame = 0)
      : sheet_(std::move(sheet)), clip_(&clip), frame_(frame) {}

  explicit operator bool() const { return sheet_ != nullptr; }
  bool operator==(const Texture&) const = default;

  // Every frame of a clip has the clip's name and size.
  [[nodiscard]] std::string_view name() const { return sheet_ ? clip_->name : std::string_view(); }
  [[nodiscard]] double width() const { return sheet_ ? clip_->width : 0; }
  [[nodiscard]] double height() const { return sheet_ ? clip_->height : 0; }
  [[nodiscard]] int frameCount() const { return sheet_ ? static_cast<int>(clip_->frames.size()) : 0; }

  // These are not for an empty texture.
  [[nodiscard]] Texture withFrame(int frame) const { return {sheet_, *clip_, frame}; }
  [[nodiscard]] const std::shared_ptr<const AtlasSheet>& sheet() const { return sheet_; }
  [[nodiscard]] const Clip& clip() const { return *clip_; }
  [[nodiscard]] const AtlasFrame& frame() const { return clip_->frames[frame_]; }
  [[nodiscard]] int frameIndex() const { return frame_; }
  [[nodiscard]] bool opaque() const { return clip_->opaque; }

 private:
  std::shared_ptr<const AtlasSheet> sheet_;
  const Clip* clip_ = nullptr;
  int frame_ = 0;
};

}  // namespace engine
