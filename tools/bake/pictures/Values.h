// Every value of a picture source is text. These read numbers and colours from it and write them back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

std::string_view trimmed(std::string_view text);

/// The trimmed pieces of `text` between any of `separators`, without the empty ones.
std::vector<std::string> split(std::string_view text, std::string_view separators = " \t\r\n");

std::optional<double> asNumber(std::string_view text);
/// Reads "#rgb" or "#rrggbb".
std::optional<std::uint32_t> asColor(std::string_view text);

/// These throw `std::invalid_argument` where the text is something else.
double toNumber(std::string_view text);
std::uint32_t toColor(std::string_view text);
std::vector<double> toNumbers(std::string_view text, std::size_t fewest, std::size_t most);

/// Rounds to four decimals, so that frames which differ only by rounding errors are equal.
std::string numberText(double number);

/// Blends the numbers and colours of two texts that are otherwise alike; nothing if they are not.
std::optional<std::string> blend(std::string_view from, std::string_view to, double amount);

/// A well-mixed number that depends only on `seed` and `text`, on every machine.
std::uint64_t scramble(std::uint64_t seed, std::string_view text);

/// Maps a scrambled number to [0, 1).
double unitInterval(std::uint64_t scrambled);

}  // namespace bake
