/*
 * Declares the option keys with their defaults and checks, and puts the choices into effect
 * through Main and Lang. A later assignment applies itself through its key's callback, but loading
 * runs no callbacks, so applySettings() has to follow the load. The key map is edited in memory
 * with hold() and reaches the store through saveKeys().
 */
#include "game/General/Data/Settings.h"

#include "game/Constants.h"
#include "game/General/Lang.h"
#include "game/General/Utils.h"
#include "game/Main.h"

namespace game {
namespace {

constexpr int PHONE_CONTROL_SCALE = 1;
constexpr int TABLET_CONTROL_SCALE = 5;
constexpr int LAST_CONTROL_SCALE = Constants::CONTROL_SCALE_ARRAY.size() - 1;

constexpr Settings::KeyMap DEFAULT_KEYS{{
    {37, 39, 38, 40, 90, 88, 190, 189, 67, 86, 80},  // The arrows, Z, X, full stop, minus, C, V, P.
    {65, 68, 87, 83, 71, 72, 84, 89, 81, 69, 49},    // A, D, W, S, G, H, T, Y, Q, E, 1.
}};

bool isResolution(const std::string& name) { return Utils::isInArray(Constants::RESOLUTIONS, name); }

// 0 passes, as it stands for a slot without a key; one negative code rejects the whole map.
bool holdsKeyCodes(const Settings::KeyMap& keys) {
  return std::all_of(keys.begin(), keys.end(), [](const auto& codes) {
    return std::none_of(codes.begin(), codes.end(), [](int code) { return code < 0; });
  });
}

}  // namespace

Settings::Settings(SaveFile& file)
    : musicVolume(file, "musicVolume", 1, {.valid = within(0.0, 1.0)}),
      soundVolume(file, "soundVolume", 1, {.valid = within(0.0, 1.0)}),
      graphicsHigh(file, "graphicsHigh", true),
      screenShakesOn(file, "screenShakesOn", true),
      controlSelected(file, "controlSelected", 1, {.valid = within(1, 2)}),
      controlScale(file, "controlScale", Main::isTablet() ? TABLET_CONTROL_SCALE : PHONE_CONTROL_SCALE,
                   {.valid = within(0, LAST_CONTROL_SCALE)}),
      difficulty(file, "difficulty", Difficulty::normal,
                 {.write = Write::always, .reset = Reset::progress, .then = [this] { applyDifficulty(); }}),
      fullscreenOn(file, "fullscreenOn", true,
                   {.write = Write::always, .then = [this] { Main::setFullscreen(fullscreenOn); }}),
      screenResolution(
          file, "screenResolution", Constants::RESOLUTION_DEFAULT,
          {.valid = isResolution, .then = [this] { Main::setResolution(screenResolution.get()); }}),
      file_(file),
      currentLang_(file, "currentLang", "", {.write = Write::always, .reset = Reset::inMemory}),
      updateTabletControlScale_(file, "updateTabletControlScale", false,
                                {.write = Write::lazily, .reset = Reset::inMemory}),
      keys_(file, "keys", DEFAULT_KEYS, {.valid = holdsKeyCodes}) {}

void Settings::applySettings() {
  if (!currentLang_.get().empty()) setCurrentLang(currentLang_.get());
  adjustTabletScaleOnce();
  // Assigning the value to itself looks idle, but this key is written always, so its callback runs
  // and sets the window. Its flush also takes along the lazy mark that adjustTabletScaleOnce() may
  // just have written.
  fullscreenOn = fullscreenOn.get();
  applyDifficulty();
}

// Easy sets neither flag, normal sets only hard, and hardcore sets both.
void Settings::applyDifficulty() const {
  Main::hard = difficulty != Difficulty::easy;
  Main::hardcore = difficulty == Difficulty::hardcore;
}

// A tablet that still has the phone's default gets its own, once: after that the choice is the player's.
void Settings::adjustTabletScaleOnce() {
  // The mark counts by being stored at all, whatever its value.
  if (controlScale != PHONE_CONTROL_SCALE || !Main::isTablet() || updateTabletControlScale_.isStored())
    return;
  controlScale = TABLET_CONTROL_SCALE;
  updateTabletControlScale_ = true;
}

void Settings::setCurrentLang(std::string_view code) {
  Lang& lang = Lang::getInstance();
  if (toText(lang.currentLang()) == code) return;
  lang.setCurrentLang(code);
  // Saves what Lang reports after the change, not the code that was asked for.
  currentLang_ = std::string(toText(lang.currentLang()));
}

// A player or slot out of range throws std::out_of_range.
int Settings::getKey(int player, int slot) const { return keys_.get().at(player).at(slot); }

void Settings::changeKey(int player, int slot, int code) {
  KeyMap keys = keys_;
  // This must come before the new code is set, or it would wipe that too. With the default keys,
  // giving 90 to player 0's slot 0 empties slot 4, which held it, and drops 37 from slot 0.
  for (auto& codes : keys) std::replace(codes.begin(), codes.end(), code, 0);
  keys.at(player).at(slot) = code;
  keys_.hold(keys);
  saveKeys();
}

void Settings::resetKeys() { keys_.restoreDefault(); }

void Settings::saveKeys() {
  // hold() and restoreDefault() leave the store untouched, so the map is written explicitly before
  // the flush.
  keys_.write();
  file_.saveSharedObject();
}

}  // namespace game
