/*
 * Enters a pool in its screen's list for exactly as long as the pool exists.
 */
#include "engine/scene/Pool.h"

#include "engine/scene/State.h"

namespace engine {

PoolBase::PoolBase(State& state) : state_(state) { state_.pools_.push_back(this); }

PoolBase::~PoolBase() { std::erase(state_.pools_, this); }

}  // namespace engine
