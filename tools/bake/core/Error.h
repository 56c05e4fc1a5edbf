// The failure of a bake, told as a compiler would: "file:line: reason".
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

namespace bake {

/// A line of a source file, counted from 1; 0 stands for the whole file.
struct Place {
  std::filesystem::path file;
  int line = 0;
};

class Error : public std::runtime_error {
 public:
  Error(const std::filesystem::path& file, std::string_view reason)
      : std::runtime_error(fmt::format("{}: {}", file.string(), reason)) {}
  Error(const Place& place, std::string_view reason)
      : Error(place.line > 0 ? fmt::format("{}:{}", place.file.string(), place.line) : place.file.string(),
              reason) {}
};

}  // namespace bake
