// The player's saved data and the loaded assets. Each base, in Data/, holds one side of the saved data.
#pragma once

#include <filesystem>

#include "engine/assets/AssetManager.h"
#include "game/General/Data/Achievements.h"
#include "game/General/Data/ArcadeScores.h"
#include "game/General/Data/LevelProgress.h"
#include "game/General/Data/PlayCounters.h"
#include "game/General/Data/Settings.h"
#include "game/General/Data/Unlocks.h"
#include "game/General/Data/Wallet.h"
#include "game/General/Data/Wardrobe.h"
#include "game/General/ShuffledCycle.h"
#include "game/General/Singleton.h"

namespace game {

// A `Saved` field reads like a plain one and is saved by assignment: `data.graphicsHigh = false`.
class GameData final : public Singleton<GameData>,
                       public SaveFile,
                       public Settings,
                       public Wardrobe,
                       public Achievements,
                       public PlayCounters,
                       public LevelProgress,
                       public Unlocks,
                       public Wallet,
                       public ArcadeScores {
 public:
  static constexpr int CURRENT_DATA_VERSION = 4;

  // What the last loading screen loaded.
  AssetManager assets;
  AssetManager fontsManager;
  const std::filesystem::path appDir;

  ShuffledCycle loadingAnimations;
  ShuffledCycle loadingTips;

  // Game services are offered unasked on the first launch only.
  Saved<bool> askedForGGSignIn;
  // The saved data came from an older version, or there was none. The main menu says so once.
  bool showPopUpUpdate_3_6 = false;

  void loadData();
  [[nodiscard]] bool loaded() const { return loaded_; }

  // The first puts the defaults into memory, the second into the store. Unless `complete`, they touch only
  // the progress: levels, modes, power-ups and the difficulty.
  void resetData(bool complete = true);
  void resetNonLevelSharedObjects(bool complete);
  void clearDataFromMenu();
  // For development. In memory, as far as levels go: follow it with saveLevelsData().
  void unlockAll();

  // The hooks of a desktop store's cloud saves. Nothing is sent; what a cloud holds is copied to the store.
  void saveSteamCloudData() {}
  void getDataFromCloud(const platform::KeyValueStore& cloud);

 private:
  friend Singleton;
  GameData();

  Saved<int> dataVersion_;
  bool loaded_ = false;
};

}  // namespace game
