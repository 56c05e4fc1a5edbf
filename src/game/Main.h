// The application: it starts the game, holds what all screens share, and launches levels.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/State.h"
#include "game/Constants.h"
#include "game/General/NameTables.h"

namespace engine {
struct ParticleConfig;
}

namespace game {

class StateInputManager;

// The sound groups beside the engine's own.
inline constexpr std::string_view GROUP_SPECIAL_FX = "SPECIAL_FX";  // Not lowered when a level is lost.
inline constexpr std::string_view GROUP_BGM_FX = "BGM_FX";          // Heard while either volume is on.

// One exists at a time. A new one starts every static and every Singleton afresh.
class Main final : public Engine, public NameTables {
 public:
  // Build flags, as the phone build has them.
  static constexpr bool mobile = true;
  static constexpr bool steam = false;
  static constexpr bool arcade = false;
  static constexpr bool flash = false;
  static constexpr bool joysticks = true;
  static constexpr bool hackBtns = false;
  static constexpr bool showPhysics = false;
  static constexpr bool watermark = false;
  static constexpr bool interfazArcade = false;

  static constexpr auto versionAND = "V 3.7.3";
  static constexpr auto versionIOS = "V 3.7.3";
  static constexpr auto versionSTE = "V 2.2.4";
  static constexpr auto versionWEB = "V 1.0.0";

  static constexpr int fps = STEPS_PER_SECOND;
  // Durations are tuned in frames at 30 a second, and written N * factor.
  static constexpr int factor = fps / 30;
  static constexpr Seconds fixedTimeDelta = STEP;
  static constexpr double musicVolumeLowering = 0.46;

  // The visible part of the stage, in whole units: see generateScreenValues().
  static constexpr Vec2 SCREEN_CENTER{240, 180};
  static inline double SCREEN_WIDTH, SCREEN_HEIGHT, SCREEN_LEFT, SCREEN_RIGHT, SCREEN_TOP, SCREEN_BOTTOM;

  // They follow GameData::difficulty: easy is neither, normal is `hard`, hardcore is both.
  static inline bool hard, hardcore;
  static inline int cantPlayers;
  static inline bool menuMusicIsPlaying;
  // They follow the language.
  static inline std::string fontText, fontTitle, fontSpecialHud;
  // For each kind of fruit, the chance of drawing it or an earlier one.
  static inline std::vector<double> frutAcumProbabilities;

  // Runs the start-up sequence, which ends by opening the logo screen.
  Main(platform::Platform& device, std::uint64_t seed);
  ~Main() override;

  [[nodiscard]] static Main& getInstance() { return static_cast<Main&>(*Engine::current()); }
  [[nodiscard]] static platform::Date now() { return getInstance().machine.now(); }
  static void playSound(std::string_view id) { getInstance().sound.playSound(id); }

  // The current screen if it is a T, which may be a role; otherwise null.
  template <class T>
  [[nodiscard]] static T* currentScreen() {
    return dynamic_cast<T*>(getInstance().state());
  }
  // Makes a new T the current screen, from the next step on.
  template <class T, class... Args>
  static void open(Args&&... args) {
    getInstance().setState(std::make_unique<T>(std::forward<Args>(args)...));
  }
  // Opens a level at once: its atlases must be loaded. A level past the tenth is the next world's first.
  static void startLevel(World world, int level);
  static void exitApp() { getInstance().quit(); }

  // The metrics do not follow the window by themselves: start-up and the main menu call this.
  static void generateScreenValues();
  [[nodiscard]] static Rect screenArea() { return {SCREEN_LEFT, SCREEN_TOP, SCREEN_WIDTH, SCREEN_HEIGHT}; }
  [[nodiscard]] static bool isTablet();
  [[nodiscard]] static bool isVeryWide() { return SCREEN_WIDTH >= 2 * SCREEN_HEIGHT; }
  static void setFullscreen(bool on);
  static void setResolution(std::string_view name);

  // Each saves the volume, 0 to 1, and applies it to its sound groups.
  static void changeSound(double volume);
  static void changeMusic(double volume);

  static void updateFruitFrequencies(std::span<const int> weights);

  [[nodiscard]] static ParticleConfig bloodConfig();
  [[nodiscard]] static ParticleConfig starsConfig();
  [[nodiscard]] static ParticleConfig coverConfig();

 private:
  friend void keepUntilExit(std::shared_ptr<void> instance);

  void onFrame() override;
  void onBackKey() override;
  void onMouseMoved() override;
  void onDeactivate() override;
  void onActivate() override;

  std::unique_ptr<StateInputManager> stateInputManager_;
  std::vector<std::shared_ptr<void>> singletons_;
};

}  // namespace game
