/*
 * Hashes a list of byte strings into one SHA-1, given as hexadecimal text, through GLib's checksum
 * object.
 */
#include "bake/core/Digest.h"

#include <memory>

#include <glib.h>

namespace bake {

std::string digest(const std::vector<std::string_view>& parts) {
  const std::unique_ptr<GChecksum, decltype(&g_checksum_free)> sum(g_checksum_new(G_CHECKSUM_SHA1),
                                                                   g_checksum_free);
  const auto add = [&](std::string_view bytes) {
    g_checksum_update(sum.get(), reinterpret_cast<const guchar*>(bytes.data()), std::ssize(bytes));
  };
  for (const std::string_view part : parts) {
    // The length keeps the boundaries apart: "ab", "c" feeds 2:ab1:c, while "a", "bc" feeds
    // 1:a2:bc.
    add(std::to_string(part.size()) + ':');
    add(part);
  }
  return g_checksum_get_string(sum.get());
}

}  // namespace bake
