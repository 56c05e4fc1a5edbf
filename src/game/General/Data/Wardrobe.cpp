/*
 * Stores ownership as one saved flag for each pyjama but the classic one, and one-time events as
 * markers in the same file. Putting on a seasonal pyjama writes its marker, so a later call leaves
 * the player's own choice alone.
 */
#include "game/General/Data/Wardrobe.h"

#include "game/General/Utils.h"

namespace game {
namespace {

// Only the presence of a marker counts.
SaveRule<bool> marker() { return {.write = Write::always, .reset = Reset::inMemory}; }

}  // namespace

Wardrobe::Wardrobe(SaveFile& file)
    : currentPyjama(file, "currentPyjama", Pyjama::classic),
      visited_(file, "firstTime_megaman1", false, marker()),
      firstTimeHalloween_(file, "firstTimeHalloween1", false, marker()),
      firstTimeChristmas_(file, "firstTimeChristmas1", false, marker()) {
  for (const Pyjama id : allOf<Pyjama>()) {
    if (id != Pyjama::classic) owned_.try_emplace(id, file, fmt::format("skin_{}", id), false);
  }
}

// The classic pyjama has no entry in the map, so it is tested first: at() would throw for it.
bool Wardrobe::isPyjamaUnlocked(Pyjama id) const { return id == Pyjama::classic || owned_.at(id); }

void Wardrobe::unlockPyjama(Pyjama id) {
  if (id != Pyjama::classic) owned_.at(id) = true;
}

void Wardrobe::visitedSkins() {
  if (showNewSkin()) visited_ = true;
}

void Wardrobe::takeOffSeasonalPyjama() {
  // Seasonal pyjamas are not in the store's list, which is how they are recognised here.
  if (!Utils::isInArray(PYJAMAS_LIST, currentPyjama.get())) currentPyjama = Pyjama::classic;
}

void Wardrobe::wearOnce(Pyjama id, Saved<bool>& marker) {
  if (marker.isStored()) return;
  currentPyjama = id;
  marker = true;
}

}  // namespace game
