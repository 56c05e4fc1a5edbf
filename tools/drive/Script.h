// The driver's protocol: one command a line, each answered with one line of JSON. See docs/driver.md.
#pragma once

#include <cstdint>
#include <exception>
#include <iosfwd>
#include <optional>
#include <string>

#include "drive/Arguments.h"
#include "platform/DataFiles.h"
#include "platform/HeadlessPlatform.h"

namespace drive {

class Driver;
struct Command;

void writeError(std::ostream& answers, const std::exception& error);

// One line of a script. Its frames may be run a few at a time, as a page runs them between two pictures.
class Order {
 public:
  Order(Driver& driver, const std::string& line);

  // Runs at most `budget` of its frames, and tells whether it has finished. Waiting for data files to come
  // takes none.
  bool advance(int budget);
  // Once finished: the line that answers it, {"error": ...} for a failure, or nothing for an empty line or
  // a comment.
  [[nodiscard]] const std::string& answer() const { return answer_; }
  [[nodiscard]] bool failed() const { return failed_; }

 private:
  enum class Stage { fetchingStartUp, fetching, starting, running, done };

  bool dataHaveCome();
  void start();
  void finish(const std::string& answer, bool failed = false);

  Driver& driver_;
  Arguments words_;
  std::string name_;
  const Command* command_ = nullptr;
  Stage stage_ = Stage::fetchingStartUp;
  std::optional<platform::DataFiles::Ticket> fetching_;
  int framesLeft_ = 0;
  std::string awaited_;  // A screen to run frames until.
  int waited_ = 0;
  std::string measured_;  // The figures of a command that measures.
  std::string answer_;
  bool failed_ = false;
};

// Plays a script on a new session. At the first error it answers {"error": ...} and returns false.
bool runScript(const platform::HeadlessOptions& options, std::uint64_t seed, std::istream& script,
               std::ostream& answers);

}  // namespace drive
