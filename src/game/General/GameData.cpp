/*
 * Joins the sides of the saved data on one file and runs the operations that cut across them:
 * load, reset, unlock and copy from a cloud. Most of them walk savedKeys() and let each key's
 * group and reset rule decide, so a field is rarely named here. Loading fills memory from the
 * store first and then derives what depends on it.
 */
#include "game/General/GameData.h"

#include "game/Main.h"
#include "platform/storage/KeyValueStore.h"

namespace game {
namespace {

// The achievements and the levels are each written as a whole, so one key tells whether the group is there.
bool holdsGroup(const platform::KeyValueStore& store, Group group) {
  if (group == Group::achievements) return store.has("Achievement_complete_tutorial");
  if (group == Group::levels) return store.has("Tetris_1_unlocked");
  return group == Group::loose;
}

bool travelsByCloud(std::string_view key) {
  // The owned pyjamas, saved under "skin_", stay on the device, while "coins" passes every test
  // and travels.
  return !key.ends_with("Level") && !key.ends_with("_difficulty") && !key.starts_with("skin_") &&
         key != "askedForGGSignIn" && key != "cloversPicked";
}

}  // namespace

// Bases are built in the order in which the class declares them, so SaveFile has to stay ahead of
// those that receive it here.
GameData::GameData()
    : SaveFile(Main::getInstance().machine.saveFolder(), "saved_data_"),
      Settings(saveFile()),
      Wardrobe(saveFile()),
      Achievements(*this, *this),
      PlayCounters(*this, *this),
      LevelProgress(*this, *this),
      Unlocks(*this, *this),
      Wallet(saveFile()),
      ArcadeScores(saveFile()),
      assets(Main::getInstance().machine.dataFiles()),
      fontsManager(Main::getInstance().machine.dataFiles()),
      appDir(platform::Platform::dataFolder()),
      loadingAnimations(Constants::CANT_LOADING_ANIMS_MOBILE),
      loadingTips(Constants::CANT_LOADING_TIPS),
      askedForGGSignIn(*this, "askedForGGSignIn", false, {.reset = Reset::inMemory}),
      dataVersion_(*this, "dataVersion", 0, {.write = Write::always}) {}

void GameData::loadData() {
  for (SavedKey* saved : savedKeys()) {
    // Keys of an absent group are not read and keep the values they have in memory.
    if (holdsGroup(store(), saved->group)) saved->read();
  }
  if (!holdsGroup(store(), Group::achievements)) saveAchievementsData();

  // These steps work on the values just read, such as the pyjama being worn, and so must follow
  // the loop.
  applySettings();
  takeOffSeasonalPyjama();
  updateChargeLevel();
  if (isAchievementUnlocked("complete_game")) unlockPyjama(Pyjama::classic_dede);
  worldToDisplay = getLastWorld();

  // Compared before it is overwritten: an empty store gives 0, below 4, and sets the flag; the
  // next start reads 4 and does not.
  if (dataVersion_ < CURRENT_DATA_VERSION) showPopUpUpdate_3_6 = true;
  dataVersion_ = CURRENT_DATA_VERSION;
  loaded_ = true;
}

void GameData::resetData(bool complete) {
  worldToDisplay = 0;
  for (SavedKey* saved : savedKeys()) {
    if (complete || saved->reset == Reset::progress) saved->restoreDefault();
  }
  applyDifficulty();
}

void GameData::resetNonLevelSharedObjects(bool complete) {
  if (complete) {
    setCurrentLang(Main::getInstance().machine.device().language);
    Main::changeSound(1);
    Main::changeMusic(1);
    resetKeys();
  }
  for (const SavedKey* saved : savedKeys()) {
    // Keys marked Reset::inMemory fail both tests, so the stored date of the last gift outlasts
    // even a complete reset here. Levels are left to saveLevelsData().
    const bool cleared = saved->reset == Reset::progress || (complete && saved->reset == Reset::complete);
    if (cleared && saved->group != Group::levels) saved->writeDefault();
  }
  saveSharedObject();
}

void GameData::clearDataFromMenu() {
  // Memory must be reset first, because saveLevelsData() then writes the levels from it.
  resetData(false);
  resetNonLevelSharedObjects(false);
  saveLevelsData();
}

void GameData::unlockAll() {
  unlockAchievement("complete_tutorial", false);
  unlockAchievement("complete_game", false);
  for (Saved<bool>* flag : {&charge1Unlocked, &charge2Unlocked, &levelSelectionUnlocked,
                            &survivalModeUnlocked, &survivalCoopModeUnlocked, &hardcoreModeUnlocked}) {
    *flag = true;
  }
  for (const PowerUpId id : POWER_UPS) unlockPowerUp(id);
  for (const World world : STORY_WORLDS) raiseWorld(world, 3, 1);
}

void GameData::getDataFromCloud(const platform::KeyValueStore& cloud) {
  for (const SavedKey* saved : savedKeys()) {
    if (cloud.has(saved->key) && holdsGroup(cloud, saved->group) && travelsByCloud(saved->key)) {
      // Only the store changes; the fields in memory keep their old values until loadData() reads
      // them again.
      store().set(saved->key, cloud.get(saved->key));
    }
  }
  saveSharedObject();
}

}  // namespace game
