// The fonts that text fields can ask for by name.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/display/Current.h"

namespace platform {
class Typeface;
}

namespace engine {

struct Font {
  std::shared_ptr<const platform::Typeface> face;
  std::shared_ptr<const platform::Typeface> fallback;  // For the characters that `face` lacks. Optional.
  // How far ink reaches around the letters, as a part of the font size; 0.1 suits titles. Dark text goes
  // without, as it would drown in it.
  double outline = 0;
  Color outlineColor = 0x1B1033;
};

// The stage has one. Text fields use the current one.
class FontBook : public Current<FontBook> {
 public:
  // Register a font before the first text in it is measured or drawn.
  void add(const std::string& name, Font font) { fonts_[name] = std::move(font); }

  // Null, and reported as missing, for a name that has no face.
  [[nodiscard]] const Font* get(std::string_view name) const;

 private:
  std::map<std::string, Font, std::less<>> fonts_;
};

}  // namespace engine
