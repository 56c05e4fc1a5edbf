/*
 * Answers for files that are already in place: every request gets ticket 0 and counts as complete
 * at once.
 */
#include "platform/DataFiles.h"

namespace platform {
namespace {

class Present final : public DataFiles {
 public:
  Ticket fetch(const std::vector<std::filesystem::path>& /*paths*/) override { return 0; }
  [[nodiscard]] double arrived(Ticket /*ticket*/) const override { return 1; }
};

}  // namespace

DataFiles& DataFiles::present() {
  static Present files;
  return files;
}

}  // namespace platform
