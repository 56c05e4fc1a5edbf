#include "drive/Session.h"

#include "engine/core/Missing.h"

namespace drive {

Session::Session(const platform::HeadlessOptions& options, std::uint64_t seed)
    : HeadlessMachine{platform::HeadlessPlatform(options)}, Driver(seed) {
  engine::setMissingPolicy(engine::MissingPolicy::fail);
  restart();
}

// The bot lets go of the level before the game goes.
Session::~Session() { letGo(); }

void Session::restart() {
  letGo();
  app_.reset();
  app_ = std::make_unique<game::Main>(machine, seed());
  bind(*app_);
}

}  // namespace drive
