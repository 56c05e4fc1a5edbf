/*
 * Dispatches signals and checks who is called, in what order, as listeners leave, join or die. A
 * listener lasts until its owner dies, drops its callbacks or is removed, or after one call if
 * added once.
 */
#include <gtest/gtest.h>

#include "engine/core/Signal.h"

namespace engine {
namespace {

TEST(Signal, CallsInOrderAndForgetsOnceListenersAndDeadOwners) {
  Signal<int> signal;
  Owner stays;
  auto goes = std::make_unique<Owner>();
  std::string heard;
  signal.add(stays, [&](int n) { heard += "a" + std::to_string(n); });
  signal.addOnce(stays, [&](int) { heard += "b"; });
  signal.add(*goes, [&](int) { heard += "c"; });

  signal.dispatch(1);
  goes.reset();
  signal.dispatch(2);
  stays.dropCallbacks();
  signal.dispatch(3);

  EXPECT_EQ(heard, "a1bca2");
}

TEST(Signal, ChangesDuringADispatchRemoveAtOnceAndAddForTheNext) {
  Signal<> signal;
  Owner first, second;
  std::string heard;
  signal.addOnce(first, [&] {
    // Second has not been called yet in this dispatch and must now be skipped.
    signal.remove(second);
    signal.add(first, [&] { heard += "new"; });
  });
  signal.add(second, [&] { heard += "removed"; });

  signal.dispatch();
  EXPECT_EQ(heard, "");
  signal.dispatch();
  EXPECT_EQ(heard, "new");
}

TEST(Signal, AListenerMayDestroyTheSignalAndItsOwnOwner) {
  auto signal = std::make_unique<Signal<>>();
  auto owner = std::make_unique<Owner>();
  Owner other;
  std::string heard;
  // The closure reads its own string after the signal holding it is gone, so the dispatch must
  // keep the closure alive.
  signal->add(*owner, [&, word = std::string(100, 'x')] {
    signal.reset();
    owner.reset();
    heard = word;
  });
  signal->add(other, [&] { heard = "too late"; });

  signal->dispatch();

  EXPECT_EQ(heard, std::string(100, 'x'));
}

}  // namespace
}  // namespace engine
