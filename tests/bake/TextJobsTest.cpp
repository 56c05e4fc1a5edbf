/*
 * Writes small topic.txt files into a temporary assets folder, runs the jobs that textJobs makes
 * for it, and checks the merged outputs by path or the error raised on the way. A test first gives
 * the languages one shared text and then overwrites single ones, so a difference in the result
 * comes from those files.
 */
#include <gmock/gmock.h>

#include "bake/text/TextJobs.h"
#include "bake/text/Translations.h"

namespace bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class TextJobsTest : public testing::Test {
 protected:
  void writeEverywhere(std::string_view text) {
    for (const std::string_view language : LANGUAGES) write(language, text);
  }
  void write(std::string_view language, std::string_view text) {
    writeFile(assets / "text" / language / "topic.txt", text);
  }
  Outputs bake() {
    Outputs outputs;
    for (const Job& job : textJobs(assets.path())) outputs.merge(job.make());
    return outputs;
  }

  TemporaryFolder assets;
};

TEST_F(TextJobsTest, BakesTheTableWithPortraitsAndLineBreaks) {
  writeEverywhere("chat_hi = ¡Olé!");
  write("en", "# A greeting\n\nchat_hi [happy] = 1 = \"1\"\\n#2 \r\n");
  write("zh", "chat_hi = 你好");
  // The first = splits key from value and the later one stays in the text. The word in brackets
  // ends up under dede, the typed \n becomes a line break, and the space and carriage return at
  // the end are dropped.
  EXPECT_EQ(bake().at("embedded/translations.json"),
            "\xEF\xBB\xBF"
            R"({"chat_hi":{"en":"1 = \"1\"\n#2","es":"¡Olé!","fr":"¡Olé!","it":"¡Olé!","pt":"¡Olé!",)"
            R"("de":"","ru":"","jp":"","zh":"你好","dede":"happy"}})");
}

TEST_F(TextJobsTest, TheChineseFontGrowsWithTheCharactersUsed) {
  writeEverywhere("back = BACK");
  const auto withoutChinese = bake().at("data_mobile/fonts/chinese.otf").size();
  write("zh", "back = 返回");
  EXPECT_GT(bake().at("data_mobile/fonts/chinese.otf").size(), withoutChinese);
  EXPECT_LT(withoutChinese, 200'000u);
}

TEST_F(TextJobsTest, ABrokenSourceIsNamedWithItsReason) {
  // Each pair is the French text and a part of the error it must cause. A missing key is reported
  // where it does exist: an empty French file names en/topic.txt:1, an extra key on the second
  // French line names fr/topic.txt:2.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", "en/topic.txt:1: back is missing in fr"},
      {"back = A\nextra = B", "fr/topic.txt:2: extra is missing in en"},
      {"back = A\nback = B", "fr/topic.txt:2: back is already at"},
      {"back RETOUR", "fr/topic.txt:1: expected"},
      {"back [happy] = A", "only English"},
      {"back = \xE9", "not UTF-8"},
      {"back = 返", "fr/topic.txt:1: the font title.otf lacks 返"},
      {"ach_first = A_B_C", "one underscore"},
  };
  writeEverywhere("back = BACK");
  for (const auto& [french, reason] : cases) {
    write("fr", french);
    EXPECT_THAT([&] { bake(); }, ThrowsMessage<Error>(HasSubstr(reason)));
  }
}

}  // namespace
}  // namespace bake
