/*
 * Keeps one waiting job a file and runs them in batches in wait(), which the caller, the thread in
 * serve() or the destructor may enter.
 */
#include "platform/storage/WriteQueue.h"

namespace platform {

WriteQueue::WriteQueue(Writing writing) : writing_(writing) {
  if (writing_ == Writing::inBackground) thread_ = std::thread([this] { serve(); });
}

WriteQueue::~WriteQueue() {
  if (thread_.joinable()) {
    {
      const std::scoped_lock listing(listing_);
      closing_ = true;
    }
    jobAdded_.notify_one();
    thread_.join();
  }
  // The thread can leave with jobs still listed, and onWait has no thread, so the rest run here.
  wait();
}

void WriteQueue::put(const std::string& file, std::function<void()> job) {
  {
    const std::scoped_lock listing(listing_);
    jobs_[file] = std::move(job);
    if (holds_ > 0) return;
  }
  startWriting();
}

void WriteQueue::hold() {
  const std::scoped_lock listing(listing_);
  ++holds_;
}

void WriteQueue::release() {
  {
    const std::scoped_lock listing(listing_);
    if (--holds_ > 0 || jobs_.empty()) return;
  }
  startWriting();
}

void WriteQueue::startWriting() {
  if (writing_ == Writing::atOnce) return wait();
  jobAdded_.notify_one();
}

void WriteQueue::wait() {
  // Taken even when nothing is listed, to wait out a batch on another thread. A job must not call
  // wait() itself: the mutex is not recursive.
  const std::scoped_lock running(running_);
  decltype(jobs_) taken;
  {
    const std::scoped_lock listing(listing_);
    taken.swap(jobs_);
  }
  for (const auto& [file, job] : taken) job();
}

void WriteQueue::serve() {
  std::unique_lock listing(listing_);
  while (true) {
    jobAdded_.wait(listing, [this] { return closing_ || (!jobs_.empty() && holds_ == 0); });
    if (closing_) return;
    // wait() locks running_ and then listing_, so listing_ must be free here.
    listing.unlock();
    wait();
    listing.lock();
  }
}

}  // namespace platform
