// A sound as it is stored: the bytes of an Ogg Vorbis file, and how long it plays.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

namespace platform {

class SoundClip {
 public:
  // Both give null for what is missing or is not Ogg Vorbis.
  [[nodiscard]] static std::shared_ptr<const SoundClip> fromFile(const std::filesystem::path& path);
  // Borrows the bytes, which must outlive the clip.
  [[nodiscard]] static std::shared_ptr<const SoundClip> fromMemory(std::span<const std::byte> bytes);

  SoundClip() = default;
  SoundClip(const SoundClip&) = delete;
  SoundClip& operator=(const SoundClip&) = delete;

  [[nodiscard]] std::span<const std::byte> bytes() const { return bytes_; }
  [[nodiscard]] std::chrono::duration<double> length() const { return length_; }

 private:
  bool measure(std::span<const std::byte> bytes);

  std::string owned_;
  std::span<const std::byte> bytes_;
  std::chrono::duration<double> length_{};
};

}  // namespace platform
