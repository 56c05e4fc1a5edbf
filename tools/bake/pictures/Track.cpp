/*
 * Reads one line of animation into timed keys and computes the property's value at a given frame.
 * The constructor takes the words in order: targets, property, options, then keys separated by
 * bars. Keys without a time get one from spreadKeys(), after which every key has a frame and the
 * frames never fall. valueAt() relies on both, and on there being at least one key.
 */
#include "bake/pictures/Track.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "bake/pictures/Markup.h"
#include "bake/pictures/Values.h"

namespace bake {
namespace {

/// Keeps a key that falls on a frame but for a rounding error from coming a frame late.
constexpr double TOLERANCE = 1e-6;

}  // namespace

Track::Track(std::string_view line, Timeline timeline) : timeline_(timeline) {
  const auto words = split(line);
  if (words.size() < 3) throw std::invalid_argument("a track needs a target, a property and a value");
  readTargets(words[0]);
  property = words[1];
  if (!isAnimatable(property)) throw std::invalid_argument(fmt::format("unknown property '{}'", property));
  // Options count only before the first key. They must be read before the keys, which use the
  // easing and the span that they set.
  const auto firstKey =
      std::find_if_not(words.begin() + 2, words.end(), [this](auto& w) { return readOption(w); });
  for (const auto& key : split(fmt::format("{}", fmt::join(firstKey, words.end(), " ")), "|")) {
    keys_.push_back(readKey(key));
  }
  if (keys_.empty()) throw std::invalid_argument("a track needs a value");
  spreadKeys();
  // Checked only now, when every key has a frame. Equal frames pass.
  if (!std::ranges::is_sorted(keys_, {}, &Key::frame))
    throw std::invalid_argument("the keys are out of order");
}

void Track::readTargets(std::string_view list) {
  for (auto& written : split(list, ",")) {
    const bool optional = written.ends_with('?');
    if (optional) written.pop_back();
    // "a/b?" becomes the ids a and b, marked optional; "." has no ids.
    targets.push_back({written, written == "." ? std::vector<std::string>{} : split(written, "/"), optional});
  }
}

bool Track::readOption(std::string_view word) {
  // Without a '=', npos + 1 wraps to 0 and the value is the whole word, which no branch then uses.
  const auto value = word.substr(word.find('=') + 1);
  if (word.starts_with("every=")) {
    // Replaces the clip's timeline, so percentages now refer to this period. valueAt() divides by
    // the span, hence the check.
    timeline_ = {.span = toNumber(value), .loops = true};
    if (timeline_.span <= 0) throw std::invalid_argument("'every' must be positive");
  } else if (word.starts_with("delay=")) {
    delay_ = toNumber(value);
  } else if (word.starts_with("ease=")) {
    easing_ = findEasing(value);
    if (!easing_) throw std::invalid_argument(fmt::format("unknown easing '{}'", value));
  } else {
    return false;
  }
  return true;
}

Track::Key Track::readKey(std::string_view text) const {
  Key key{.easing = easing_};
  if (const auto colon = text.find(':'); colon != std::string_view::npos) {
    const auto time = trimmed(text.substr(0, colon));
    // With a span of 24, "50%" is frame 12; a bare "12" is that frame directly.
    key.frame = time.ends_with('%') ? toNumber(time.substr(0, time.size() - 1)) / 100 * timeline_.span
                                    : toNumber(time);
    text = trimmed(text.substr(colon + 1));
  }
  // The easing needs a value before it, so a key of one word is always a value.
  if (const auto space = text.rfind(' '); space != std::string_view::npos) {
    if (const auto easing = findEasing(text.substr(space + 1))) {
      key.easing = easing;
      text = text.substr(0, space);
    }
  }
  key.value = text;
  // Short forms are written out, so that they blend with long ones.
  if (split(text, " ,").size() == 1) {
    // A scale of "2" becomes "2 2", a move of "0" becomes "0 0" and a tint of "#f00" becomes "#f00
    // 1".
    if (property == "scale") key.value += ' ' + std::string(text);
    if (property == "move" && text == "0") key.value += " 0";
    if (property == "tint") key.value += " 1";
  }
  return key;
}

void Track::spreadKeys() {
  // Values that do not blend each get an equal share of the time, the last one too.
  const double lastShare = blends() ? 1 : 1 - 1.0 / static_cast<double>(keys_.size());
  if (!keys_.front().frame) keys_.front().frame = 0;
  if (!keys_.back().frame) keys_.back().frame = timeline_.span * lastShare;
  for (auto key = keys_.begin() + 1; key != keys_.end(); ++key) {
    const auto timed = std::find_if(key, keys_.end(), [](const Key& k) { return k.frame.has_value(); });
    // Two untimed keys between 0 and 9 get a third of the way, 3, then half of the rest, 6. The
    // last key is timed, so the search always succeeds.
    if (timed != key) key->frame = std::lerp(*key[-1].frame, *timed->frame, 1.0 / (timed - key + 1));
  }
}

std::optional<std::string> Track::valueAt(double frame) const {
  frame -= delay_;
  // Rounding down also wraps negative frames: with a span of 8, -1 becomes 7.
  if (timeline_.loops) frame -= timeline_.span * std::floor(frame / timeline_.span);
  const auto next =
      std::ranges::find_if(keys_, [&](const Key& key) { return *key.frame > frame + TOLERANCE; });
  if (next == keys_.begin()) {
    // During a delay, a value that does not blend already shows if its key is at frame 0.
    return blends() || *next->frame == 0 ? std::optional(next->value) : std::nullopt;
  }
  const Key& previous = next[-1];
  if (next == keys_.end() || !blends()) return previous.value;
  // The tolerance can pick a key slightly ahead of the frame, which would make the progress
  // negative.
  const double progress = std::max(0.0, (frame - *previous.frame) / (*next->frame - *previous.frame));
  // The easing belongs to the key being approached. Texts that cannot be blended hold the previous
  // value until then.
  return blend(previous.value, next->value, next->easing(progress)).value_or(previous.value);
}

}  // namespace bake
