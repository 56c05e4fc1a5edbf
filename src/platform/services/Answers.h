// Holds the answers of the local services back until the next frame, as a network would.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace platform {

class Answers {
 public:
  void post(std::function<void()> answer) { waiting_.push_back(std::move(answer)); }

  // What is posted meanwhile waits for the next delivery.
  void deliver() {
    for (const auto& answer : std::exchange(waiting_, {})) answer();
  }

 private:
  std::vector<std::function<void()>> waiting_;
};

}  // namespace platform
