/*
 * Turns JSON text into a checked ParticleConfig. Each known key is converted by the overload for
 * its field's type and then taken out of the object, so whatever is left at the end is an unknown
 * key. Absent keys keep the defaults of the struct. Faults of the JSON library and of the checks
 * here leave parse() as one kind of error.
 */
#include "engine/display/ParticleConfig.h"

#include <charconv>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetError.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// Checked only for parsed configs: one filled in by code is not held to it.
constexpr int MAX_PARTICLES = 10000;

void convert(const Json& json, int& number) { number = json.get<int>(); }
void convert(const Json& json, double& number) { number = json.get<double>(); }
void convert(const Json& json, Vec2& vector) {
  vector = {json.at(0).get<double>(), json.at(1).get<double>()};
}

// A bare number leaves the variance at 0: 5 gives {5, 0} and [5, 2] gives {5, 2}.
void convert(const Json& json, Spread& spread) {
  spread = json.is_array() ? Spread{json.at(0).get<double>(), json.at(1).get<double>()}
                           : Spread{json.get<double>()};
}

void convert(const Json& json, Color& color) {
  const auto text = json.get<std::string>();
  const char* end = text.data() + text.size();
  // The parse must use up all six characters: "FF8000" gives 0xFF8000, "#FF800" stops at its first
  // character and "FFF" is too short.
  if (text.size() != 6 || std::from_chars(text.data(), end, color, 16).ptr != end) {
    throw std::invalid_argument(text + " is not a colour");
  }
}

void convert(const Json& json, EmitterType& type) {
  if (json != "gravity" && json != "radial") throw std::invalid_argument("unknown emitter type");
  type = json == "radial" ? EmitterType::radial : EmitterType::gravity;
}

void convert(const Json& json, BlendMode& mode) {
  if (json != "normal" && json != "add") throw std::invalid_argument("unknown blend mode");
  mode = json == "add" ? BlendMode::add : BlendMode::normal;
}

ParticleConfig fromJson(Json json) {
  const auto take = [&json](const char* key, auto& field) {
    // For JSON that is not an object, contains answers false and erase throws, so a list is
    // refused at the first key.
    if (json.contains(key)) convert(json[key], field);
    json.erase(key);
  };
  ParticleConfig config;
  take("emitterType", config.emitterType);
  take("blendMode", config.blendMode);
  take("maxParticles", config.maxParticles);
  take("lifespan", config.lifespan);
  take("emitterVariance", config.emitterVariance);
  take("emitAngle", config.emitAngle);
  take("startSize", config.startSize);
  take("endSize", config.endSize);
  take("startRotation", config.startRotation);
  take("endRotation", config.endRotation);
  take("startColor", config.startColor);
  take("endColor", config.endColor);
  take("startAlpha", config.startAlpha);
  take("endAlpha", config.endAlpha);
  take("speed", config.speed);
  take("gravity", config.gravity);
  take("maxRadius", config.maxRadius);
  take("minRadius", config.minRadius);
  take("rotatePerSecond", config.rotatePerSecond);

  if (!json.empty()) throw std::invalid_argument("unknown key " + json.begin().key());
  if (config.maxParticles < 1 || config.maxParticles > MAX_PARTICLES || config.lifespan.value <= 0) {
    throw std::invalid_argument("maxParticles or lifespan is out of range");
  }
  return config;
}

}  // namespace

ParticleConfig ParticleConfig::parse(std::string_view json, const std::string& file) {
  try {
    return fromJson(Json::parse(json));
  } catch (const std::exception& fault) {
    throw AssetError(file, fault.what());
  }
}

}  // namespace engine
