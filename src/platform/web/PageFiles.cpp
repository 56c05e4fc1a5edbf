/*
 * Turns the game's requests for data files into calls to the page, whose ticket then serves to ask
 * for progress.
 */
#include "platform/web/PageFiles.h"

#include <string>

#include "platform/web/Page.h"

namespace platform {

DataFiles::Ticket PageFiles::fetch(const std::vector<std::filesystem::path>& paths) {
  std::string names;
  // "/data_mobile/./audio" is sent as "/data_mobile/audio" and a line break.
  for (const std::filesystem::path& path : paths) names += path.lexically_normal().string() + '\n';
  return page::want(names);
}

double PageFiles::arrived(Ticket ticket) const { return page::progress(ticket); }

}  // namespace platform
