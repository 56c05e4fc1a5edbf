/*
 * Looks up fonts by name, answering with pointers into the book's own map.
 */
#include "engine/display/FontBook.h"

#include "engine/core/Missing.h"

namespace engine {

const Font* FontBook::get(std::string_view name) const {
  const auto found = fonts_.find(name);
  // Map entries stay in place, so the pointer outlasts later `add` calls.
  if (found != fonts_.end() && found->second.face) return &found->second;
  reportMissing("font", name);
  return nullptr;
}

}  // namespace engine
