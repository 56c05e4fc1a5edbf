// Diagnostics: one line each on standard error, which leaves standard output to the driver's answers.
#pragma once

#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace platform {

void logLine(std::string_view line);

template <class... Args>
void log(fmt::format_string<Args...> format, Args&&... args) {
  logLine(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace platform
