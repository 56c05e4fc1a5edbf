#include "platform/HeadlessPlatform.h"

#include <GLES2/gl2.h>

#include "platform/sdl/Window.h"

namespace platform {

HeadlessPlatform::HeadlessPlatform(const HeadlessOptions& options)
    : device_{.language = options.language,
              .fullScreen = options.size,
              .dpi = options.dpi,
              .hasServices = options.hasServices},
      saveFolder_(options.dataFolder.empty() ? temporary_.path() : options.dataFolder, Writing::onWait) {}

HeadlessPlatform::~HeadlessPlatform() = default;

void HeadlessPlatform::beginFrame() {
  if (!window_) window_ = std::make_unique<Window>(WindowOptions{.size = screenSize(), .offscreen = true});
}

void HeadlessPlatform::endFrame() { glFinish(); }

bool HeadlessPlatform::openInBrowser(const std::string& address) {
  openedLinks.push_back(address);
  return true;
}

}  // namespace platform
