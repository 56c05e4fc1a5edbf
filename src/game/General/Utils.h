// Small helpers: shuffles, numbers as text, distances and angles.
#pragma once

#include <algorithm>
#include <string>

#include "game/Prelude.h"

namespace game::Utils {

// From 0 to count - 1, out of the game's one random generator.
int randomIndex(int count);

// False when the list is too short to be shuffled.
template <class List>
bool shuffle(List& list) {
  if (list.size() < 2) return false;
  for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) std::swap(list[i], list[randomIndex(i + 1)]);
  return true;
}

template <class List, class Value>
bool isInArray(const List& list, const Value& value) {
  return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

// "01:05", and "1:02:05" from one hour on.
std::string secondsToTimecode(double seconds);
// "1:05", and "62:05" past the hour.
std::string minutesAndSeconds(int seconds);
std::string addLeadingZero(double value, int places);
// Capitals for UTF-8 text in the game's languages.
std::string toUpperCase(std::string_view text);

double getDistanceTwoPoints(double x1, double y1, double x2, double y2);
// The direction from the first point to the second, in radians.
double getAnglesTwoPoints(double x1, double y1, double x2, double y2);
// The signed smallest turn from one angle to another.
double menorDistAngulos(double from, double to);
// The same direction in (-pi, pi].
double anguloRangoPI(double angle);

}  // namespace game::Utils
