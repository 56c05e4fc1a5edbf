/*
 * Stateless helpers for random picks, text and plane geometry. The angle helpers rest on
 * anguloRangoPI, which brings a difference back to half a turn or less either way.
 */
#include "game/General/Utils.h"

#include "game/Main.h"

namespace game::Utils {

int randomIndex(int count) { return Main::getInstance().random.below(count); }

std::string secondsToTimecode(double seconds) {
  const auto whole = static_cast<long long>(seconds);
  // The fraction is already cut off, and the minutes wrap at the hour: 3725 gives 62 minutes,
  // shown as 02, and 5 seconds.
  const std::string withinHour = fmt::format("{:02}:{:02}", whole / 60 % 60, whole % 60);
  return whole < 3600 ? withinHour : fmt::format("{}:{}", whole / 3600, withinHour);
}

std::string minutesAndSeconds(int seconds) { return fmt::format("{}:{:02}", seconds / 60, seconds % 60); }

std::string addLeadingZero(double value, int places) { return fmt::format("{:0>{}}", value, places); }

std::string toUpperCase(std::string_view text) {
  // In UTF-8 the accented letters from "à" to "þ" are C3 A0 to C3 BE, each 0x20 above its capital.
  constexpr unsigned char LATIN_1 = 0xC3, DIVISION_SIGN = 0xB7, LATIN_A = 0xC5, SMALL_OE = 0x93;
  std::string upper;
  unsigned char previous = 0;
  for (const unsigned char byte : text) {
    // For example "é" is C3 A9 and becomes C3 89, which is "É".
    const bool accented = previous == LATIN_1 && byte >= 0xA0 && byte <= 0xBE && byte != DIVISION_SIGN;
    int step = (byte >= 'a' && byte <= 'z') || accented ? 0x20 : 0;
    // The pair "œ" and "Œ" is C5 93 and C5 92, one apart instead of 0x20.
    if (previous == LATIN_A && byte == SMALL_OE) step = 1;
    upper += static_cast<char>(byte - step);
    previous = byte;
  }
  return upper;
}

double getDistanceTwoPoints(double x1, double y1, double x2, double y2) {
  return Vec2{x2 - x1, y2 - y1}.length();
}

double getAnglesTwoPoints(double x1, double y1, double x2, double y2) {
  return Vec2{x2 - x1, y2 - y1}.angle();
}

// From 3 to -3 the plain difference is -6, which becomes about 0.28, the short way round.
double menorDistAngulos(double from, double to) { return anguloRangoPI(to - from); }

double anguloRangoPI(double angle) {
  // The cap ends the loop for an infinite angle, which no number of turns would bring into range.
  constexpr int MAX_TURNS = 100;
  for (int turn = 0; turn < MAX_TURNS && (angle > PI || angle <= -PI); ++turn)
    angle += angle > PI ? -2 * PI : 2 * PI;
  return angle;
}

}  // namespace game::Utils
