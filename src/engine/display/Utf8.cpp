/*
 * The leading ones of a first byte give the length of its sequence; each continuation byte adds
 * six bits.
 */
#include "engine/display/Utf8.h"

#include <bit>

namespace engine {

std::u32string decodeUtf8(std::string_view text) {
  constexpr char32_t REPLACEMENT = 0xFFFD;
  const auto byteAt = [text](std::size_t index) { return static_cast<unsigned char>(text[index]); };

  std::u32string characters;
  for (std::size_t next = 0; next < text.size();) {
    const int length = std::countl_one(byteAt(next));  // 0 for ASCII, 1 inside a sequence.
    char32_t character = byteAt(next++) & (0xFF >> length);
    int read = 1;
    // A byte that does not continue the sequence is left to start the next character: C3 41 gives
    // U+FFFD, then "A".
    for (; read < length && next < text.size() && std::countl_one(byteAt(next)) == 1; ++read) {
      character = character << 6 | (byteAt(next++) & 0x3F);
    }
    const bool sound = length == 0 || (length >= 2 && length <= 4 && read == length);
    characters += sound ? character : REPLACEMENT;
  }
  return characters;
}

}  // namespace engine
