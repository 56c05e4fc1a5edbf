// The game's data files as the page downloads them, when a screen first asks for them.
#pragma once

#include "platform/DataFiles.h"

namespace platform {

class PageFiles final : public DataFiles {
 public:
  Ticket fetch(const std::vector<std::filesystem::path>& paths) override;
  [[nodiscard]] double arrived(Ticket ticket) const override;
};

}  // namespace platform
