/*
 * Pairs each tune or recipe with a digest of its output path and text, and with a closure that
 * renders and encodes it only when the job is run.
 */
#include "bake/sound/SoundJobs.h"

#include "bake/core/Digest.h"
#include "bake/sound/Effect.h"
#include "bake/sound/Music.h"
#include "bake/sound/Sox.h"

namespace bake {

std::vector<Job> soundJobs(const fs::path& assets) {
  std::vector<Job> jobs;
  for (const fs::path& file : listFiles(assets / "music", ".abc")) {
    const std::string baked = DATA_FOLDER + "music/" + file.stem().string() + ".ogg";
    // Captured by copy, since `file` and `baked` end with this turn of the loop.
    jobs.push_back({digest({baked, readFile(file)}), [=] {
                      return Outputs{{baked, encodeOgg({file}, renderMusic(file), Quality::music)}};
                    }});
  }
  for (const Recipe& recipe : readRecipes(assets / "effects")) {
    // An embedded recipe goes straight into its folder, with no `audio/` below it.
    const std::string baked =
        (recipe.embedded ? EMBEDDED_FOLDER : DATA_FOLDER + "audio/") + recipe.name + ".ogg";
    jobs.push_back({digest({baked, recipe.text}), [=] {
                      return Outputs{{baked, encodeOgg(recipe.place, renderEffect(recipe))}};
                    }});
  }
  return jobs;
}

}  // namespace bake
