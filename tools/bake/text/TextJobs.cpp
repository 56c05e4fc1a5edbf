/*
 * Makes one job for the table and one for each font. The translations are loaded and checked
 * first, then the characters of each font's languages are gathered and looked up in the font. A
 * missing character therefore throws while the jobs are being made, and the jobs themselves only
 * write the table or run hb-subset.
 */
#include "bake/text/TextJobs.h"

#include <memory>
#include <set>

#include <fmt/ranges.h>
#include <glib.h>
#include <hb.h>

#include "bake/core/Digest.h"
#include "bake/core/Tool.h"
#include "bake/text/Translations.h"

namespace bake {
namespace {

// The views point at string literals, so a job can keep a copy of a Font for as long as it likes.
struct Font {
  std::string_view bakedName;
  std::string_view source;
  bool forChinese = false;
  int faceIndex = 0;  // In a collection.
};

constexpr std::array FONTS{
    Font{"title.otf", "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Black.otf"},
    Font{"text.otf", "/usr/share/fonts/opentype/mplus/Mplus1-Bold.otf"},
    // The heavy weight, so that Chinese stands as firm as the Latin titles. Its third face is the simplified
    // one.
    Font{"chinese.otf", "/usr/share/fonts/opentype/noto/NotoSansCJK-Black.ttc", true, 2},
};

/// Kept in every font for what is not in the table: numbers, fixed labels and players' names.
constexpr std::string_view LATIN_RANGES = "20-7e,a0-17f,2010-2027";
/// 国, whose square the game measures to centre Chinese characters in their boxes.
constexpr hb_codepoint_t SQUARE_IDEOGRAPH = 0x56FD;

using Characters = std::set<hb_codepoint_t>;

// HarfBuzz objects are released by a function of their own type, which is passed in beside the
// pointer.
template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// The blob refers to the bytes of `font` without copying them, so `font` must stay alive until the
// face is gone. The set that is returned holds plain numbers and depends on neither.
Owned<hb_set_t> drawableCharacters(const std::string& font, int faceIndex) {
  const Owned<hb_blob_t> blob(
      hb_blob_create(font.data(), font.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr), hb_blob_destroy);
  const Owned<hb_face_t> face(hb_face_create(blob.get(), faceIndex), hb_face_destroy);
  Owned<hb_set_t> characters(hb_set_create(), hb_set_destroy);
  hb_face_collect_unicodes(face.get(), characters.get());
  return characters;
}

void collect(Characters& used, const Translations::Text& text, const Font& font, const hb_set_t& drawable) {
  // GLib's stepping does not check the encoding. It can rely on the words being UTF-8 because
  // Translations refuses a line that is not.
  for (const char* at = text.words.c_str(); *at != '\0'; at = g_utf8_next_char(at)) {
    const gunichar character = g_utf8_get_char(at);
    // A line break is laid out, not drawn, so no font needs a glyph for it.
    if (character == '\n') continue;
    if (!hb_set_has(&drawable, character)) {
      // Spans from this character to the start of the next, so that the message shows all its
      // bytes, such as the three of 国.
      const std::string_view shown(at, g_utf8_offset_to_pointer(at, 1));
      throw Error(text.place,
                  fmt::format("the font {} lacks {} (U+{:04X})", font.bakedName, shown, character));
    }
    used.insert(character);
  }
}

Job fontJob(const Font& font, const Translations& translations) {
  const std::string bytes = readFile(font.source);
  const auto drawable = drawableCharacters(bytes, font.faceIndex);
  Characters used;
  for (const std::string_view language : LANGUAGES) {
    // The Chinese font answers for `zh` alone, and each of the others for all the remaining
    // languages, so a new accent in a French text must be in both Latin fonts.
    if ((language == "zh") != font.forChinese) continue;
    for (const auto& [key, text] : translations.in(language)) collect(used, text, font, *drawable);
  }
  // Added even if no text happens to use it.
  if (font.forChinese) used.insert(SQUARE_IDEOGRAPH);
  // The set is sorted, so the same characters give the same string and digest whatever order the
  // texts come in. With A and é it ends in `2010-2027,41,e9`.
  const std::string unicodes = fmt::format("--unicodes={},{:x}", LATIN_RANGES, fmt::join(used, ","));
  const std::string face = fmt::format("--face-index={}", font.faceIndex);
  // The font's bytes are in the digest, so a changed font file under the same path changes it too.
  return {digest({font.bakedName, bytes, unicodes, face}), [font, unicodes, face] {
            const TemporaryFolder scratch;
            runTool({font.source}, {"hb-subset", std::string(font.source), face, unicodes, "--name-IDs=*",
                                    "--output-file", scratch / "subset"});
            return Outputs{
                {fmt::format("{}fonts/{}", DATA_FOLDER, font.bakedName), readFile(scratch / "subset")}};
          }};
}

}  // namespace

std::vector<Job> textJobs(const fs::path& assets) {
  const Translations translations(assets / "text");
  const std::string table = translations.toJson();
  std::vector<Job> jobs{{digest({table}), [table] {
                           return Outputs{{EMBEDDED_FOLDER + "translations.json", table}};
                         }}};
  // `translations` ends with this function, so fontJob reads it now and its job keeps only
  // finished strings.
  for (const Font& font : FONTS) jobs.push_back(fontJob(font, translations));
  return jobs;
}

}  // namespace bake
