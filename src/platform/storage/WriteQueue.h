// Keeps disk work off the frame. Of the jobs that wait for one file, only the newest runs.
#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace platform {

// When the saves of a folder reach the disk. The platform chooses: a system without threads writes at once.
enum class Writing {
  inBackground,  // On a thread of its own, as soon as it can.
  onWait,        // Only in wait() and at the end: no thread, for tests and the driver.
  atOnce,        // In the caller, before save() returns: no thread.
};

class WriteQueue {
 public:
  explicit WriteQueue(Writing writing);
  WriteQueue(const WriteQueue&) = delete;
  WriteQueue& operator=(const WriteQueue&) = delete;
  // Runs what is still waiting.
  ~WriteQueue();

  // The job must not throw.
  void put(const std::string& file, std::function<void()> job);
  // Returns when no job is waiting or running, held or not.
  void wait();

  // In pairs: from the first hold to the last release, the jobs put only wait, so that each file is written
  // once, with its newest job, at the release.
  void hold();
  void release();

 private:
  // Once jobs wait and none are held: at once, or by waking the thread.
  void startWriting();
  void serve();

  const Writing writing_;
  std::mutex running_;  // Held while jobs run, so that they keep their order. Taken before `listing_`.
  std::mutex listing_;  // Guards `jobs_`, `holds_` and `closing_`, and is never held during a job.
  std::condition_variable jobAdded_;
  std::map<std::string, std::function<void()>> jobs_;
  int holds_ = 0;
  bool closing_ = false;
  std::thread thread_;  // Last, so that it starts once the rest is ready.
};

}  // namespace platform
