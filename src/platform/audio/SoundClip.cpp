#include "platform/audio/SoundClip.h"

#include <cstdint>
#include <string_view>

namespace platform {
namespace {

// Every page of an Ogg file begins with this mark (and a zero version) and then counts the samples so far.
constexpr std::string_view PAGE_MARK{"OggS\0", 5};
constexpr std::size_t SAMPLE_COUNT_OFFSET = 6;
// The first page holds the Vorbis identification and nothing else, so its fields have fixed places.
constexpr std::string_view VORBIS_MARK = "\x01vorbis";
constexpr std::size_t VORBIS_MARK_OFFSET = 28;
constexpr std::size_t SAMPLE_RATE_OFFSET = 40;

// Little-endian; 0 past the end of the file.
std::uint64_t numberAt(std::string_view file, std::size_t offset, std::size_t size) {
  if (offset + size > file.size()) return 0;
  std::uint64_t number = 0;
  for (std::size_t i = size; i-- > 0;) number = number << 8 | static_cast<unsigned char>(file[offset + i]);
  return number;
}

}  // namespace

SoundClip::SoundClip(std::span<const std::byte> bytes) {
  const std::string_view file(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  const std::uint64_t rate = numberAt(file, SAMPLE_RATE_OFFSET, 4);
  if (rate == 0 || !file.starts_with(PAGE_MARK)) return;
  if (!file.substr(VORBIS_MARK_OFFSET).starts_with(VORBIS_MARK)) return;

  const std::uint64_t samples = numberAt(file, file.rfind(PAGE_MARK) + SAMPLE_COUNT_OFFSET, 8);
  bytes_ = bytes;
  length_ = std::chrono::duration<double>(static_cast<double>(samples) / static_cast<double>(rate));
}

SoundClip::SoundClip(const File& file) {
  if (file) *this = SoundClip(std::as_bytes(std::span(*file)));
  file_ = file;
}

}  // namespace platform
