// What a player hears: the game is played by the bot, the loudspeaker's orders are logged, and the log is
// mixed from the shipped sounds as the loudspeaker mixes them.
#include <gmock/gmock.h>

#include "bake/core/Files.h"
#include "bake/core/Tool.h"
#include "bake/listen/Listen.h"
#include "bake/sound/Meter.h"

namespace bake {
namespace {

/// A minute and a half of a screen, and its mix.
Audio play(const std::string& script, const TemporaryFolder& scratch, bool limited = true) {
  writeFile(scratch / "script", script + "frames 5400\n");
  const fs::path log = scratch / "sound.log";
  runTool({"driver"}, {"sh", "-c",
                       fmt::format("'{}/tobrino-drive' --seed 1 --sound-log '{}' < '{}' > /dev/null",
                                   BUILD_FOLDER, log.string(), (scratch / "script").string())});
  return mixSoundLog({.log = log, .built = BUILD_FOLDER, .limited = limited});
}

// Girder Heights 5 is the busiest level: hundreds of bounces, shots and hits a minute.
TEST(Mix, ABusyLevelStaysUnderFullScaleAndNearTheMenusLoudness) {
  const TemporaryFolder scratch;
  const double menu = integratedLoudness(play("until MenuState\n", scratch));
  const Audio level = play("bot undying\nlevel DonkeyKong 5\n", scratch);
  EXPECT_LT(truePeakDecibels(level), -1);
  EXPECT_NEAR(integratedLoudness(level), menu, 2);
}

TEST(Mix, TheLimiterHoldsACrowdOfLoudSoundsUnderFullScale) {
  // Thirty copies of the loudest fanfare, started a frame apart at full volume.
  const TemporaryFolder scratch;
  const std::string ogg = (fs::path(BUILD_FOLDER) / "data_mobile/audio/world_unlock.ogg").string();
  std::string log;
  for (int voice = 0; voice < 30; ++voice) {
    log += fmt::format("{} play {} {} 1\n", voice / 60.0, voice, fs::file_size(ogg));
  }
  writeFile(scratch / "sound.log", log);
  const MixOptions options{.log = scratch / "sound.log", .built = BUILD_FOLDER};
  MixOptions bare = options;
  bare.limited = false;
  ASSERT_GT(mixSoundLog(bare).peak(), 1.2);
  EXPECT_LT(mixSoundLog(options).peak(), 0.9);
}

}  // namespace
}  // namespace bake
