// A sound as it is stored: the bytes of an Ogg Vorbis file, and how long it plays. It is cheap to copy.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace platform {

// A clip is empty when its bytes are missing or are not Ogg Vorbis.
class SoundClip {
 public:
  using File = std::shared_ptr<const std::vector<std::uint8_t>>;

  SoundClip() = default;
  // For embedded files: the bytes must last for the whole run.
  SoundClip(std::span<const std::byte> bytes);
  // For loaded files, which the clip keeps alive.
  SoundClip(const File& file);

  explicit operator bool() const { return !bytes_.empty(); }
  [[nodiscard]] std::span<const std::byte> bytes() const { return bytes_; }
  [[nodiscard]] std::chrono::duration<double> length() const { return length_; }

 private:
  File file_;
  std::span<const std::byte> bytes_;
  std::chrono::duration<double> length_{};
};

}  // namespace platform
