/*
 * Points the stream's descriptor at /dev/null and later back at a saved duplicate.
 */
#include "platform/MutedStream.h"

#include <fcntl.h>
#include <unistd.h>

namespace platform {

MutedStream::MutedStream(std::FILE* stream)
    : stream_(stream), saved_(::fcntl(::fileno(stream), F_DUPFD_CLOEXEC, 0)) {
  // Without a duplicate to restore from, the stream is left as it was.
  if (saved_) redirect(Descriptor(::open("/dev/null", O_WRONLY | O_CLOEXEC)));
}

MutedStream::~MutedStream() { redirect(saved_); }

void MutedStream::redirect(const Descriptor& target) {
  // Buffered text must reach the old target before the descriptor changes.
  std::fflush(stream_);
  if (target) ::dup2(target.get(), ::fileno(stream_));
}

}  // namespace platform
