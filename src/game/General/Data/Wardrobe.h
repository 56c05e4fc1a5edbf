// The pyjamas that the player owns, and the one being worn.
#pragma once

#include <map>

#include "game/General/Data/Saved.h"
#include "game/Words.h"

namespace game {

class Wardrobe {
 public:
  // What the store shows, in its order.
  static constexpr std::array PYJAMAS_LIST{
      Pyjama::classic,  Pyjama::classic_dede, Pyjama::dragonball1,   Pyjama::dragonball1_dede,
      Pyjama::megaman1, Pyjama::mario1,       Pyjama::cuphead1_dede, Pyjama::cuphead1};

  Saved<Pyjama> currentPyjama;

  [[nodiscard]] bool isPyjamaUnlocked(Pyjama id) const;
  void unlockPyjama(Pyjama id);

  // The badge of the stores button shows until the pyjama store or the coin store has been opened.
  [[nodiscard]] bool showNewSkin() const { return !visited_.isStored(); }
  void visitedSkins();

  // Each puts its seasonal pyjama on, the first time only.
  void checkFirstTimeHalloween1() { wearOnce(Pyjama::halloween1, firstTimeHalloween_); }
  void checkFirstTimeChristmas1() { wearOnce(Pyjama::christmas1, firstTimeChristmas_); }

 protected:
  explicit Wardrobe(SaveFile& file);

  void takeOffSeasonalPyjama();

 private:
  void wearOnce(Pyjama id, Saved<bool>& marker);

  std::map<Pyjama, Saved<bool>> owned_;
  Saved<bool> visited_;
  Saved<bool> firstTimeHalloween_;
  Saved<bool> firstTimeChristmas_;
};

}  // namespace game
