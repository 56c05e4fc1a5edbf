// Brings an output folder up to date with a list of jobs, doing as little as it can.
#pragma once

#include <string_view>
#include <vector>

#include "bake/core/Cache.h"
#include "bake/core/Job.h"

namespace bake {

class Baker {
 public:
  Baker(fs::path output, Cache cache) : output_(std::move(output)), cache_(std::move(cache)) {}

  /// `code` stands for the version of the code behind these jobs: a new one bakes them all again.
  void add(std::vector<Job> jobs, std::string_view code);

  /// Runs the jobs in parallel, writes what changed and removes what no job makes any more. When a job
  /// fails the output folder is left as it was. Returns the number of files that were out of date.
  std::size_t run() const;

 private:
  fs::path output_;
  Cache cache_;
  std::vector<Job> jobs_;
};

}  // namespace bake
