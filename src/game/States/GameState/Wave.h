// The words in which a level writes its waves:
//
//   send({big(right, 0.6).after(1.2s).dropping(Drop::none),
//         medium(left, 0.9).soldier().after(7.2s).onHard()});
#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

#include "game/GameElements/PlayWords.h"
#include "game/Prelude.h"

namespace game::waves {

inline constexpr Direction left = Direction::left;
inline constexpr Direction right = Direction::right;

// One counted creation: a cell, or a rain of drops.
struct Spawn {
 private:
  // Ahead of its callers, which clang cannot otherwise evaluate in a constant.
  template <class T>
  [[nodiscard]] constexpr Spawn with(T Spawn::*field, T value) const {
    Spawn changed = *this;
    changed.*field = value;
    return changed;
  }

 public:
  std::optional<CellKind> kind;  // None for a rain.
  Direction direction = Direction::random;
  std::optional<double> fraction;  // Of the playable width, from its left edge; none for anywhere.
  double rainAngle = 0;
  Seconds delay = 0s;  // On the spawn clock, from when the wave is sent.
  Rank rank = Rank::basic;
  Drop drop = Drop::random;
  bool hardOnly = false;

  [[nodiscard]] constexpr Spawn after(Seconds wait) const { return with(&Spawn::delay, delay + wait); }
  [[nodiscard]] constexpr Spawn dropping(Drop item) const { return with(&Spawn::drop, item); }
  [[nodiscard]] constexpr Spawn ranked(Rank newRank) const { return with(&Spawn::rank, newRank); }
  [[nodiscard]] constexpr Spawn soldier() const { return ranked(Rank::soldier); }
  [[nodiscard]] constexpr Spawn captain() const { return ranked(Rank::captain); }
  [[nodiscard]] constexpr Spawn armored() const { return ranked(Rank::armored); }
  [[nodiscard]] constexpr Spawn trapper() const { return ranked(Rank::trapper); }
  // Left out on easy.
  [[nodiscard]] constexpr Spawn onHard() const { return with(&Spawn::hardOnly, true); }
};

// Spawns in the order in which they are scheduled. Waves nest, so that a timing is said once for a group:
//
//   Wave{every(2s, {small(left, 0.9), small(right, 0.8)}), together({...}).after(9s).onHard()}.after(1.2s)
class Wave {
 public:
  Wave() = default;
  Wave(const Spawn& spawn) : spawns_{spawn} {}
  Wave(std::initializer_list<Wave> groups);

  [[nodiscard]] Wave after(Seconds wait) const;
  [[nodiscard]] Wave ranked(Rank rank) const;
  [[nodiscard]] Wave onHard() const;

  Wave& operator+=(const Wave& more);

  [[nodiscard]] const std::vector<Spawn>& spawns() const { return spawns_; }

 private:
  template <class Change>
  [[nodiscard]] Wave changed(Change change) const;

  std::vector<Spawn> spawns_;
};

// The groups at the same time.
Wave together(std::initializer_list<Wave> groups);
// The first group at once, and each further one `gap` after the one before.
Wave every(Seconds gap, std::initializer_list<Wave> groups);
// A cell like `model` at each of these fractions of the width, `gap` apart in time.
Wave across(const Spawn& model, std::initializer_list<double> fractions, Seconds gap = 0s);

// How many counted creations a wave is waiting for.
struct Quota {
  int count;
};
constexpr Quota quota(int count) { return {count}; }

// big(left, 0.5) makes the spawn of a big cell going left from the middle; big() leaves both to chance.
struct CellWord {
  CellKind kind;

  constexpr Spawn operator()(Direction direction = Direction::random,
                             std::optional<double> fraction = {}) const {
    return {.kind = kind, .direction = direction, .fraction = fraction};
  }
};

inline constexpr CellWord big{CellKind::mayor};
inline constexpr CellWord medium{CellKind::media};
inline constexpr CellWord small{CellKind::menor};
inline constexpr CellWord mother{CellKind::madre};
inline constexpr CellWord spitter{CellKind::escupidora};
inline constexpr CellWord cross{CellKind::cruz};
inline constexpr CellWord cannon{CellKind::canion};
inline constexpr CellWord bomb{CellKind::bomba};
inline constexpr CellWord ice{CellKind::hielera};
inline constexpr CellWord lava{CellKind::volcanica};

// `angle` is the heading of the drops: PI / 2 falls straight down.
constexpr Spawn rain(double fraction, double angle) { return {.fraction = fraction, .rainAngle = angle}; }

}  // namespace game::waves
