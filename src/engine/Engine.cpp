#include "engine/Engine.h"

#include <algorithm>

#include "engine/display/Renderer.h"
#include "engine/scene/State.h"
#include "platform/storage/SaveFolder.h"

namespace engine {

Engine::Engine(platform::Platform& machine, std::uint64_t seed, Vec2 baseSize)
    : machine(machine),
      random(seed),
      stage(machine.screenSize().width, machine.screenSize().height),
      sound(machine.audio()),
      baseSize_(baseSize) {
  fitStage();
}

Engine::~Engine() { destroyState(); }

void Engine::setState(std::unique_ptr<State> next) { nextState_ = std::move(next); }

double Engine::contentScale() const {
  const auto [width, height] = machine.screenSize();
  return std::min(width / baseSize_.x, height / baseSize_.y);
}

void Engine::handle(const platform::Event& event) {
  std::visit([this](const auto& one) { on(one); }, event);
}

void Engine::step() {
  if (!active_) return;
  settleState();
  onFrame();
  // A screen that has just been replaced must not act on what its successor has already set up.
  if (state_ && playing && !nextState_) state_->update(STEP);
  juggler.advanceTime(STEP);
  sound.advanceTime(STEP);
  input.endFrame();
  if (state_) state_->updateViews();
  stage.collectGarbage();
  ++frame_;
}

Renderer& Engine::render() {
  machine.beginFrame();
  if (!renderer_) {
    // In the first frame, which shows no screen yet.
    renderer_ = std::make_unique<Renderer>();
    renderer_->prepareStates();
    renderer_->frames().makePage();
  }
  stage.render(*renderer_);
  return *renderer_;
}

void Engine::prepare(const std::vector<Texture>& pictures) {
  if (!renderer_) return;
  for (const Texture& picture : pictures) renderer_->frames().prepare(picture);
}

void Engine::preparePage() {
  if (renderer_) renderer_->preparePage();
}

void Engine::prepareGlyphPage() {
  if (renderer_) renderer_->prepareGlyphPage();
}

void Engine::prepareTargets(bool forLevel) {
  if (renderer_) renderer_->prepareTargets(forLevel);
}

void Engine::prepareCopyTargets(int width, int height) {
  if (renderer_) renderer_->prepareCopyTargets(width, height);
}

void Engine::prepareGlyphs(std::vector<GlyphCache::Wanted> glyphs) {
  glyphsToList_ = {};
  if (renderer_) renderer_->glyphs().ask(std::move(glyphs));
}

void Engine::prepareGlyphs(const Owner& owner, std::function<std::vector<GlyphCache::Wanted>()> list) {
  glyphsOwner_ = owner.lease();
  glyphsToList_ = std::move(list);
}

void Engine::idle(std::chrono::steady_clock::time_point deadline) {
  // A band of a picture is at most a quarter of a window of 1280x720: drawn into a texture, it costs the GPU
  // about half such a frame, which it draws before the next frame where a quarter of a step is left.
  if (renderer_) {
    renderer_->drawBandsAhead(deadline - std::chrono::steady_clock::now() >= STEP / 4);
    renderer_->glyphs().prepareUntil(deadline);
    // Laid out where a quarter of a step is left, as a band is drawn: after a busy frame it waits for
    // another.
    if (!glyphsOwner_.valid()) glyphsToList_ = {};
    if (glyphsToList_ && deadline - std::chrono::steady_clock::now() >= STEP / 4) {
      renderer_->glyphs().ask(std::exchange(glyphsToList_, {})());
    }
    // Those that a screen about to open asked for: a few milliseconds in all, which its first frame would
    // pay.
    renderer_->glyphs().rasteriseUntil(deadline);
  }
  sound.prepareUntil(deadline);
  if (!renderer_) return;
  renderer_->frames().decodeUntil(deadline);
  renderer_->prepareUntil(deadline);
}

void Engine::destroyState() {
  nextState_.reset();
  if (!state_) return;
  // It stays current while it tears itself down, since its objects reach it through state().
  state_->destroy();
  state_.reset();
}

void Engine::settleState() {
  if (!nextState_) return;
  std::unique_ptr<State> next = std::move(nextState_);
  destroyState();
  state_ = std::move(next);
  playing = true;
  stage.addChildAt(state_->view(), 0);
  state_->initialize();
  state_->updateViews();
}

void Engine::fitStage() {
  const auto [width, height] = machine.screenSize();
  const Vec2 visible = Vec2{static_cast<double>(width), static_cast<double>(height)} / contentScale();
  const Vec2 corner = (baseSize_ - visible) / 2;
  stage.setViewport(width, height, {corner.x, corner.y, visible.x, visible.y});
}

void Engine::on(const platform::TouchEvent& event) {
  if (!active_) return;
  const Vec2 position = stage.fromWindow({event.x, event.y});
  switch (event.phase) {
    case platform::TouchEvent::Phase::began: return stage.touches.press(event.id, position);
    case platform::TouchEvent::Phase::moved: return stage.touches.move(event.id, position);
    case platform::TouchEvent::Phase::ended: return stage.touches.lift(event.id, position);
  }
}

void Engine::on(const platform::KeyEvent& event) {
  if (active_) onKeyPressed.dispatch(event.code);
}

void Engine::on(const platform::BackEvent&) {
  if (active_) onBackKey();
}

void Engine::on(const platform::BackgroundEvent&) {
  if (!active_) return;
  // A screen that has been asked for must be there to be paused.
  settleState();
  active_ = false;
  stage.touches.cancelAll();
  sound.pauseAll();
  input.resetActions();
  input.setEnabled(false);
  onDeactivate();
  playing = false;
  // A process in the background may be ended without a word.
  machine.saveFolder().wait();
}

void Engine::on(const platform::ForegroundEvent&) {
  if (active_) return;
  active_ = true;
  input.setEnabled(true);
  playing = true;
  onActivate();
}

}  // namespace engine
