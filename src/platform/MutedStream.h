// Discards what is written to standard output or error while it lives: for libraries that chatter.
#pragma once

#include <cstdio>

#include "platform/storage/Files.h"

namespace platform {

class MutedStream {
 public:
  explicit MutedStream(std::FILE* stream);
  ~MutedStream();

 private:
  void redirect(const Descriptor& target);

  std::FILE* stream_;
  Descriptor saved_;
};

}  // namespace platform
