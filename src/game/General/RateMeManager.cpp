/*
 * Looks up a link's address in the settings of Services and hands it to the machine to open.
 */
#include "game/General/RateMeManager.h"

#include "game/General/Services/Services.h"
#include "game/Main.h"
#include "platform/Log.h"

namespace game {

void openLink(Link link) {
  const std::string& address = Services::getInstance().settings.links.at(link);
  if (address.empty()) return platform::log("The link \"{}\" has no address", link);
  Main::getInstance().machine.openLink(address);
}

}  // namespace game
