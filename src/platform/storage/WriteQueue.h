// Keeps disk work off the frame. Of the jobs that wait for one file, only the newest runs.
#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace platform {

class WriteQueue {
 public:
  // Without a thread, jobs run only in wait() and in the destructor.
  explicit WriteQueue(bool threaded);
  ~WriteQueue();

  // The job must not throw.
  void put(const std::string& file, std::function<void()> job);
  // Returns when no job is waiting or running.
  void wait();

 private:
  std::mutex running_;  // Held while jobs run, so that they keep their order. Taken before `listing_`.
  std::mutex listing_;  // Guards `jobs_`, and is never held during a job.
  std::condition_variable_any jobAdded_;
  std::map<std::string, std::function<void()>> jobs_;
  std::jthread thread_;
};

}  // namespace platform
