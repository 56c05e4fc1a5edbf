/*
 * Turns a missing asset into an exception or a log line, depending on one policy shared by the
 * whole program.
 */
#include "engine/core/Missing.h"

#include <set>
#include <string>

#include "platform/Log.h"

namespace engine {
namespace {

MissingPolicy currentPolicy = MissingPolicy::logOnce;

}  // namespace

void setMissingPolicy(MissingPolicy policy) { currentPolicy = policy; }

void reportMissing(std::string_view kind, std::string_view name) {
  const std::string message = fmt::format("missing {} \"{}\"", kind, name);
  if (currentPolicy == MissingPolicy::fail) throw MissingAsset(message);

  static std::set<std::string> logged;
  // The insertion fails for a message already logged, which keeps repeats silent.
  if (logged.insert(message).second) platform::logLine(message);
}

}  // namespace engine
