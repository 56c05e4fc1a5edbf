/*
 * Plays the trial on a session of its own, with a callback that watches the running result for new
 * hits and for frames to photograph, and writes the trial's report to the line stream at the end.
 */
#include "drive/Replay.h"

#include <iostream>

#include "drive/Session.h"

namespace drive {

void replay(const platform::HeadlessOptions& options, const Trial& trial, const Album& album,
            std::ostream& line) {
  Session session(options, trial.seed);
  int hits = 0;
  const TrialResult result = play(session, trial, [&](const TrialResult& soFar) {
    const int frame = soFar.frames;
    // exchange stores the new count and returns the old one, so going from 2 hits to 3 prints once
    // and the frames after it stay quiet.
    if (std::exchange(hits, soFar.hits) < soFar.hits) std::cerr << fmt::format("hit at frame {}\n", frame);
    if (std::count(album.frames.begin(), album.frames.end(), frame) == 0 &&
        (album.every == 0 || frame % album.every != 0))
      return;

    const auto file = album.folder / fmt::format("{}-{}-{:05}.png", trial.world, trial.level, frame);
    std::filesystem::create_directories(album.folder);
    session.shot(file);
    std::cerr << file.string() << '\n' << describeLevel(session);
  });
  if (result.outcome == Outcome::stuck) std::cerr << "stuck\n" << describeLevel(session);
  line << report(trial, result) << std::endl;
}

}  // namespace drive
