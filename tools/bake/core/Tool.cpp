/*
 * Starts a program through GLib, waits for it and gathers both of its output streams into one
 * string.
 */
#include "bake/core/Tool.h"

#include <glib.h>

namespace bake {

std::string runTool(const Place& source, const std::vector<std::string>& command) {
  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
  // GLib finds the end of the arguments by this null. The pointers before it borrow from
  // `command`, which outlives the call.
  arguments.push_back(nullptr);

  g_autofree char* output = nullptr;
  g_autofree char* complaints = nullptr;
  g_autoptr(GError) error = nullptr;
  int status = 0;
  // Leaving descriptors alone lets GLib start the program without copying this whole process.
  const auto flags = GSpawnFlags(G_SPAWN_SEARCH_PATH | G_SPAWN_LEAVE_DESCRIPTORS_OPEN);
  if (!g_spawn_sync(nullptr, arguments.data(), nullptr, flags, nullptr, nullptr, &output, &complaints,
                    &status, &error)) {
    throw Error(source, error->message);
  }
  std::string printed = std::string(output) + complaints;
  // `status` is the raw wait status, not the exit code, but it is zero just when the program
  // exited with 0.
  if (status != 0) throw Error(source, fmt::format("{} failed: {}", command.front(), printed));
  return printed;
}

}  // namespace bake
