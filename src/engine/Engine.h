// The running application: one current screen, and the stage, clock, input and sound that screens share.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Juggler.h"
#include "engine/core/Owner.h"
#include "engine/core/Random.h"
#include "engine/display/Current.h"
#include "engine/display/GlyphCache.h"
#include "engine/display/Stage.h"
#include "engine/input/GamePadManager.h"
#include "engine/input/Input.h"
#include "platform/Platform.h"

namespace engine {

class State;

// It never looks at a real clock: whoever runs it calls handle(), step() and render().
class Engine : public Owner, public Current<Engine> {
 public:
  // An area of `baseSize` from the stage's origin is shown as large as fits, in the middle of the screen.
  Engine(platform::Platform& machine, std::uint64_t seed, Vec2 baseSize);
  virtual ~Engine();

  platform::Platform& machine;
  Random random;
  Juggler juggler;  // The global clock. It runs whether or not the screen is playing.
  Stage stage;
  Input input;
  GamePadManager gamePads{input};
  SoundManager sound;

  // While false, the current screen is not updated.
  bool playing = true;

  // Every key that goes down, by its code in platform/KeyCodes.h.
  Signal<int> onKeyPressed;

  // Null before the first step.
  [[nodiscard]] State* state() const { return state_.get(); }
  // Takes effect at the start of the next step, where the old screen is destroyed and the new one
  // initialised, playing. Of several asked for in one step, the last wins.
  void setState(std::unique_ptr<State> next);
  // Makes a pending change without waiting for the step. Never from inside a step or a handler.
  void settleState();

  // Pixels of the screen to a unit of the stage.
  [[nodiscard]] double contentScale() const;
  // Steps so far.
  [[nodiscard]] int frame() const { return frame_; }
  // False in the background, where step() does nothing.
  [[nodiscard]] bool active() const { return active_; }

  void quit() { quitting_ = true; }
  [[nodiscard]] bool quitting() const { return quitting_; }

  void handle(const platform::Event& event);
  // One sixtieth of a second.
  void step();
  // Draws the stage. The picture can be read from the result until Platform::endFrame shows it.
  Renderer& render();
  // Pictures that a screen about to open will show: their frames are decoded and stored while the current
  // one waits, so that the new one's first frames cost no more than others. Nothing where nothing is drawn.
  void prepare(const std::vector<Texture>& pictures);
  // For a screen that will show more pictures than the first page of the frame cache holds: the next page is
  // made while the current one waits, since making it costs as much as several frames.
  void preparePage();
  // While a loading screen waits: the glyph cache's next page is made, which the frame that fills the
  // last one would pay for.
  void prepareGlyphPage();
  // While a loading screen waits, for the screen that it opens: a level copies and pictures what fills the
  // window, and the targets are made meanwhile (see Renderer::prepareTargets).
  void prepareTargets(bool forLevel);
  // After that, for a screen that copies a large opaque picture of another size, the targets of the most that
  // its box on the window rounds out to (see Renderer::prepareCopyTargets).
  void prepareCopyTargets(int width, int height);
  // The glyphs that a screen about to open draws in its first frame (see TextField::glyphsOf): rasterised
  // while the current one waits. A new list replaces the last; nothing where nothing is drawn.
  void prepareGlyphs(std::vector<GlyphCache::Wanted> glyphs);
  // The same, listed by `list` in the first time after a frame that has room for it, while `owner` lives: for
  // what has just been built in a busy step, whose texts would cost it their laying out.
  void prepareGlyphs(const Owner& owner, std::function<std::vector<GlyphCache::Wanted>()> list);
  // The time until `deadline` is free: the next band of a picture being made is drawn in it where there is
  // room (see Renderer::drawBandsAhead), then the glyphs that the frame left (see GlyphCache::prepareUntil)
  // and those that a loading screen asked for or a list of prepareGlyphs gives, and the effects that it
  // asked for are got ready; where frames are decoded in slices, they are decoded in it too, and then the
  // copies of large pictures that are on their way are made (see Renderer::prepareUntil).
  void idle(std::chrono::steady_clock::time_point deadline);

 protected:
  // In every step, before the screen is updated.
  virtual void onFrame() {}
  virtual void onBackKey() {}
  virtual void onMouseMoved() {}
  // Going to the background: all sounds are paused and input is off. Afterwards `playing` becomes false.
  virtual void onDeactivate() {}
  // Coming back: input is on and `playing` is true. The sounds are still paused.
  virtual void onActivate() { sound.resumeAll(); }

  // A subclass whose screens need it alive calls this first in its destructor.
  void destroyState();

 private:
  void on(const platform::TouchEvent& event);
  void on(const platform::MouseEvent&) { onMouseMoved(); }
  void on(const platform::PadConnectionEvent& event) { gamePads.handle(event); }
  void on(const platform::PadEvent& event) { gamePads.handle(event); }
  void on(const platform::KeyEvent& event);
  void on(const platform::BackEvent&);
  void on(const platform::BackgroundEvent&);
  void on(const platform::ForegroundEvent&);
  void on(const platform::ExposeEvent&) {}  // Whoever runs the engine draws again.
  void on(const platform::ResizeEvent&) { fitStage(); }
  void on(const platform::QuitEvent&) { quit(); }

  void fitStage();

  Vec2 baseSize_;
  std::unique_ptr<Renderer> renderer_;  // Made by the first render().
  // Of prepareGlyphs, listed in the next time between frames.
  Lease glyphsOwner_;
  std::function<std::vector<GlyphCache::Wanted>()> glyphsToList_;
  std::unique_ptr<State> state_;
  std::unique_ptr<State> nextState_;
  int frame_ = 0;
  bool active_ = true;
  bool quitting_ = false;
};

}  // namespace engine
