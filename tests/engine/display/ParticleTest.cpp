/*
 * Steps particle systems by hand through a juggler to count their live particles, and feeds the
 * configuration parser input it must refuse.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetError.h"
#include "engine/display/DisplayFixtures.h"
#include "engine/display/ParticleSystem.h"

namespace engine {
namespace {

TEST(Particles, AreEmittedEvenlyForTheGivenTimeAndThenDieOut) {
  Juggler juggler;
  Random random(1);
  ParticleSystem system(juggler, random, ParticleConfig::parse(R"({"maxParticles": 100, "lifespan": 2})"),
                        {});
  // A hundred particles living 2 seconds make 50 a second, so half a second emits 25.
  system.start(0.5s);
  advance(juggler, 60);
  EXPECT_EQ(system.numParticles(), 25);
  advance(juggler, 90);
  EXPECT_EQ(system.numParticles(), 0);

  // Without a time, emission goes on, and the count levels off near the maximum as births replace
  // deaths.
  system.start();
  advance(juggler, 600);
  EXPECT_NEAR(system.numParticles(), 100, 1);
  // Here the live particles go too, not just the emission.
  system.stop(true);
  advance(juggler, 1);
  EXPECT_EQ(system.numParticles(), 0);
}

TEST(Particles, ABadConfigurationIsRefused) {
  // A misspelt key is refused like a wrong type or range, not ignored.
  for (const char* json :
       {"", "[1]", R"({"sped": 1})", R"({"speed": [1]})", R"({"lifespan": 0})",
        R"({"maxParticles": 1000000})", R"({"endColor": "red"})", R"({"emitterType": 3})"}) {
    EXPECT_THROW(std::ignore = ParticleConfig::parse(json), AssetError) << json;
  }
}

}  // namespace
}  // namespace engine
