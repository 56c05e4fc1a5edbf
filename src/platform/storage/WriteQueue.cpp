#include "platform/storage/WriteQueue.h"

namespace platform {

WriteQueue::WriteQueue(bool threaded) {
  if (!threaded) return;
  thread_ = std::jthread([this](const std::stop_token& stop) {
    std::unique_lock lock(listing_);
    while (jobAdded_.wait(lock, stop, [this] { return !jobs_.empty(); })) {
      lock.unlock();
      wait();
      lock.lock();
    }
  });
}

WriteQueue::~WriteQueue() { wait(); }

void WriteQueue::put(const std::string& file, std::function<void()> job) {
  const std::scoped_lock lock(listing_);
  jobs_[file] = std::move(job);
  jobAdded_.notify_one();
}

void WriteQueue::wait() {
  const std::scoped_lock running(running_);
  decltype(jobs_) taken;
  {
    const std::scoped_lock listing(listing_);
    taken.swap(jobs_);
  }
  for (const auto& [file, job] : taken) job();
}

}  // namespace platform
