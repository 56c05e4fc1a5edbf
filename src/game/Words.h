// The closed sets of words that the whole game shares, and the one way to turn any such set to and from text.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include <fmt/format.h>

namespace game {

// An enum becomes a Word by giving its texts, in order, through an overload of wordsOf(). It can then be
// used with toText(), fromText() and fmt::format("music_{}", word).
template <class E>
concept Word = std::is_enum_v<E> && requires(E word) {
  wordsOf(word);
};

template <class... Texts>
constexpr auto words(Texts... texts) {
  return std::array<std::string_view, sizeof...(Texts)>{texts...};
}

// The number of the first enumerator.
template <class E>
inline constexpr int FIRST_NUMBER = 0;

template <Word E>
constexpr int numberOf(E word) {
  return static_cast<int>(word);
}

template <Word E>
constexpr std::string_view toText(E word) {
  return wordsOf(word).at(static_cast<std::size_t>(numberOf(word) - FIRST_NUMBER<E>));
}

// Every word of the set, in order.
template <Word E>
constexpr auto allOf() {
  std::array<E, wordsOf(E{}).size()> all{};
  int number = FIRST_NUMBER<E>;
  for (E& word : all) word = static_cast<E>(number++);
  return all;
}

template <Word E>
constexpr std::optional<E> fromText(std::string_view text) {
  for (const E word : allOf<E>()) {
    if (toText(word) == text) return word;
  }
  return std::nullopt;
}

// The ten worlds of the story by number. Survival stands where a world's word is needed, but has no levels.
enum class World {
  Electronic,
  Tetris,
  Arkanoid,
  WonderBoy,
  Pacman,
  SnowBros,
  KunfuMaster,
  Pong,
  DonkeyKong,
  Boss,
  Survival
};
constexpr auto wordsOf(World) {
  return words("Electronic", "Tetris", "Arkanoid", "WonderBoy", "Pacman", "SnowBros", "KunfuMaster", "Pong",
               "DonkeyKong", "Boss", "Survival");
}
inline constexpr std::array STORY_WORLDS{
    World::Electronic, World::Tetris,      World::Arkanoid, World::WonderBoy,  World::Pacman,
    World::SnowBros,   World::KunfuMaster, World::Pong,     World::DonkeyKong, World::Boss};
// The eight worlds of ten levels.
inline constexpr std::array ARCADE_WORLDS{World::Tetris, World::Arkanoid,  World::WonderBoy,
                                          World::Pacman, World::SnowBros,  World::KunfuMaster,
                                          World::Pong,   World::DonkeyKong};
constexpr bool isArcade(World world) { return world > World::Electronic && world < World::Boss; }

enum class PowerUpId {
  wpNormal = -1,
  energy,
  wpMini,
  freeze,
  wpParabolic,
  shield,
  wpContinued,
  invulnerability,
  wpFire,
  bomb,
  wpMulti,
  wpMurder,
  wpChainer,
  wpHoming
};
template <>
inline constexpr int FIRST_NUMBER<PowerUpId> = -1;
constexpr auto wordsOf(PowerUpId) {
  return words("wpNormal", "energy", "wpMini", "freeze", "wpParabolic", "shield", "wpContinued",
               "invulnerability", "wpFire", "bomb", "wpMulti", "wpMurder", "wpChainer", "wpHoming");
}
// The thirteen that can drop, by number: all but the basic weapon.
inline constexpr auto POWER_UPS = [] {
  std::array<PowerUpId, 13> ids{};
  for (int number = 0; PowerUpId & id : ids) id = static_cast<PowerUpId>(number++);
  return ids;
}();

enum class PowerUpType { weapon, help, global };
constexpr auto wordsOf(PowerUpType) { return words("weapon", "help", "global"); }

// The hero's short names for its weapons.
enum class Weapon { normal, mini, parabolic, continued, fire, multi, murder, chainer, homing };
constexpr auto wordsOf(Weapon) {
  return words("normal", "mini", "parabolic", "continued", "fire", "multi", "murder", "chainer", "homing");
}

enum class Difficulty { easy, normal, hardcore };
constexpr auto wordsOf(Difficulty) { return words("easy", "normal", "hardcore"); }

// In store order; the last two are seasonal and in no store.
enum class Pyjama {
  classic,
  classic_dede,
  dragonball1,
  dragonball1_dede,
  megaman1,
  mario1,
  cuphead1_dede,
  cuphead1,
  halloween1,
  christmas1
};
constexpr auto wordsOf(Pyjama) {
  return words("classic", "classic_dede", "dragonball1", "dragonball1_dede", "megaman1", "mario1",
               "cuphead1_dede", "cuphead1", "halloween1", "christmas1");
}

// In the order in which the settings cycle through them.
enum class Language { en, es, fr, it, pt, zh };
constexpr auto wordsOf(Language) { return words("en", "es", "fr", "it", "pt", "zh"); }

enum class Leaderboard { money, time, score };
constexpr auto wordsOf(Leaderboard) { return words("money", "time", "score"); }

}  // namespace game

template <game::Word E>
struct fmt::formatter<E> : fmt::formatter<std::string_view> {
  auto format(E word, format_context& context) const {
    return formatter<std::string_view>::format(game::toText(word), context);
  }
};
