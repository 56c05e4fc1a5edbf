/*
 * Joins the game to the browser: the EM_JS bodies run as JavaScript, and platform::page wraps them
 * for C++. Most questions are answered within the call. What comes later, such as the end of a
 * load or a change of visibility, arrives through a C function that runs the handler stored for
 * it. Back presses are counted on Module instead, until the game polls for them.
 */
#include "platform/web/Page.h"

#include <array>
#include <cmath>
#include <utility>

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

// A history entry below the game's own, which the browser's back returns to. Browsers skip an entry made
// before the player has touched the page, so it is made at the first touch or key.
// clang-format off
EM_JS(void, tobrino_keep_history_entry, (), {
  Module.tobrinoBackPresses = 0;
  const GESTURES = ["pointerdown", "touchstart", "keydown"];
  const keep = () => {
    for (const type of GESTURES) window.removeEventListener(type, keep, true);
    if (history.state && history.state.tobrino === "top") return;
    history.replaceState({tobrino: "below"}, "");
    history.pushState({tobrino: "top"}, "");
  };
  for (const type of GESTURES) window.addEventListener(type, keep, true);
  window.addEventListener("popstate", (event) => {
    if (!event.state || event.state.tobrino !== "below") return;
    Module.tobrinoBackPresses += 1;
    history.pushState({tobrino: "top"}, "");
  });
});

// Reading also resets the count, so each press is reported once. The fallback to 0 covers a call
// made before the counter exists.
EM_JS(int, tobrino_take_back_presses, (), {
  const presses = Module.tobrinoBackPresses || 0;
  Module.tobrinoBackPresses = 0;
  return presses;
});

// From the "top" entry, one step back is "below" and two is the page before the game. With no such
// page, go() does nothing and the reload starts the game again half a second later.
EM_JS(void, tobrino_leave, (), {
  history.go(-2);
  setTimeout(() => location.reload(), 500);
});

// stringToUTF8 writes at most size bytes, the closing zero included, and cuts what is longer.
EM_JS(void, tobrino_language, (char* out, int size), {
  stringToUTF8(navigator.language || "en", out, size);
});

EM_JS(int, tobrino_has_touch_screen, (), { return navigator.maxTouchPoints > 0 ? 1 : 0; });

EM_JS(int, tobrino_screen_width, (), { return screen.width; });
EM_JS(int, tobrino_screen_height, (), { return screen.height; });

EM_JS(int, tobrino_want, (const char* names), { return Module.tobrinoData.want(UTF8ToString(names)); });

EM_JS(double, tobrino_progress, (int ticket), { return Module.tobrinoData.progress(ticket); });

EM_JS(void, tobrino_open_link, (const char* address), { Module.tobrinoOpenLink(UTF8ToString(address)); });

// Both the failed mount and the finished read end in done(), so the start-up goes on without
// stored data. syncfs(true) copies from IndexedDB into memory; false, used for storing, goes the
// other way.
EM_JS(void, tobrino_load_saves, (const char* folder), {
  const done = () => _tobrino_saves_loaded();
  try {
    FS.mkdir(UTF8ToString(folder));
    FS.mount(IDBFS, {}, UTF8ToString(folder));
  } catch (error) {
    console.warn("The saved data stays in memory: " + (error.message || error));
    return done();
  }
  FS.syncfs(true, (error) => {
    if (error) console.warn("The saved data could not be read back: " + (error.message || error));
    done();
  });
});

// One copy at a time: one that is asked for meanwhile runs after it, and takes in whatever came since.
EM_JS(void, tobrino_store_saves, (), {
  const saves = Module.tobrinoSaves || (Module.tobrinoSaves = {copying: false, again: false});
  if (saves.copying) {
    // A flag rather than a count: three requests during one copy lead to a single further copy,
    // which takes in all three.
    saves.again = true;
    return;
  }
  saves.copying = true;
  FS.syncfs(false, (error) => {
    if (error) console.warn("The saved data could not be stored: " + (error.message || error));
    saves.copying = false;
    if (saves.again) {
      // Both flags are down before the next copy starts. With copying still up, the call would
      // only set again and return, and no copy would run.
      saves.again = false;
      _tobrino_store_saves_again();
    }
  });
});
// clang-format on

namespace {

// One slot for each kind of event: setting a handler replaces the one before.
std::function<void()> savesLoaded;
std::function<void(bool)> visibilityChanged;

EM_BOOL onVisibility(int /*type*/, const EmscriptenVisibilityChangeEvent* event, void* /*data*/) {
  if (visibilityChanged) visibilityChanged(event->hidden != 0);
  // EM_FALSE tells Emscripten that the event was not consumed.
  return EM_FALSE;
}

}  // namespace

extern "C" {

// The slot is emptied before the handler runs, so it runs once and may itself store a new one.
// KEEPALIVE keeps the function in the build, as its caller is JavaScript.
EMSCRIPTEN_KEEPALIVE void tobrino_saves_loaded() {
  if (savesLoaded) std::exchange(savesLoaded, {})();
}

EMSCRIPTEN_KEEPALIVE void tobrino_store_saves_again() { tobrino_store_saves(); }

}  // extern "C"

namespace platform::page {

std::string language() {
  std::array<char, 64> text{};
  tobrino_language(text.data(), static_cast<int>(text.size()));
  return text.data();
}

double pixelRatio() { return emscripten_get_device_pixel_ratio(); }

bool hasTouchScreen() { return tobrino_has_touch_screen() != 0; }

ScreenSize screenPoints() { return {tobrino_screen_width(), tobrino_screen_height()}; }

ScreenSize canvasPixels() {
  ScreenSize size;
  emscripten_get_canvas_element_size("#canvas", &size.width, &size.height);
  return size;
}

// The laid-out size can be a fraction, so it is rounded: 411.6 becomes 412, where a bare cast
// would give 411.
ScreenSize canvasPoints() {
  double width = 0;
  double height = 0;
  emscripten_get_element_css_size("#canvas", &width, &height);
  return {static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height))};
}

int want(const std::string& names) { return tobrino_want(names.c_str()); }

double progress(int ticket) { return tobrino_progress(ticket); }

void openLink(const std::string& address) { tobrino_open_link(address.c_str()); }

void leave() { tobrino_leave(); }

void keepHistoryEntry() { tobrino_keep_history_entry(); }

int takeBackPresses() { return tobrino_take_back_presses(); }

void onVisibilityChange(std::function<void(bool hidden)> changed) {
  visibilityChanged = std::move(changed);
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, onVisibility);
}

void loadSaves(std::function<void()> loaded) {
  // Stored before the mount is tried: when mounting fails, the handler runs before
  // tobrino_load_saves returns.
  savesLoaded = std::move(loaded);
  tobrino_load_saves(SAVES_FOLDER);
}

void storeSaves() { tobrino_store_saves(); }

}  // namespace platform::page
