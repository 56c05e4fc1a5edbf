/*
 * Keeps scores, the day of the daily score and unlocked achievements as entries of one key-value
 * store, under prefixes that tell them apart. Changes are flushed before the call returns.
 * Requests with a callback are posted to the shared Answers and run at its next delivery, so this
 * object must outlive a sign-in that is waiting there. The screens are called directly.
 */
#include "platform/services/LocalGameServices.h"

#include "platform/Platform.h"
#include "platform/services/Answers.h"
#include "platform/services/ServiceScreens.h"

namespace platform {
namespace {

constexpr std::string_view ACHIEVEMENT = "achievement/";

std::string scoreKey(const std::string& board, TimeSpan span) {
  return (span == TimeSpan::today ? "daily/" : "best/") + board;
}

// The day on which the board's daily score was made.
std::string dayKey(const std::string& board) { return "day/" + board; }

}  // namespace

LocalGameServices::LocalGameServices(Platform& machine, Answers& answers, ServiceScreens& screens,
                                     std::string player)
    : machine_(machine),
      answers_(answers),
      screens_(screens),
      player_(std::move(player)),
      store_(machine.saveFolder(), "game_services") {}

void LocalGameServices::signIn(std::function<void(const std::string&)> answer) {
  answers_.post([this, answer = std::move(answer)] {
    // Set before the answer runs, so that the callback already finds the player signed in; until
    // delivery isSignedIn() stays false.
    signedIn_ = true;
    answer(player_);
  });
}

int LocalGameServices::today() const {
  // Whole days since the clock's epoch, so two moments of one day give the same number: 30 and 40
  // hours after it both give 1.
  return static_cast<int>(std::chrono::floor<std::chrono::days>(machine_.now()).time_since_epoch().count());
}

std::optional<ScoreEntry> LocalGameServices::entry(const std::string& board, TimeSpan span) const {
  const std::optional<int> score = store_.get(scoreKey(board, span)).asInt();
  // A daily score of another day, or one without a day, counts as none. It stays in the store
  // until a new score overwrites it.
  if (!score || (span == TimeSpan::today && store_.get(dayKey(board)).asInt() != today()))
    return std::nullopt;
  return ScoreEntry{.player = player_, .score = *score, .rank = 1};
}

void LocalGameServices::submitScore(const std::string& board, int score) {
  for (const TimeSpan span : {TimeSpan::today, TimeSpan::allTime}) {
    const std::optional<ScoreEntry> best = entry(board, span);
    if (!best || score > best->score) store_.set(scoreKey(board, span), score);
  }
  // Only after the loop, as entry() compares this day. With 900 from yesterday and 500 now, the
  // daily score becomes 500 and the best stays 900; written earlier, the new day would make the
  // 900 pass for today's.
  store_.set(dayKey(board), today());
  store_.flush();
}

void LocalGameServices::loadPlayerScore(const std::string& board, TimeSpan span,
                                        std::function<void(const std::optional<ScoreEntry>&)> answer) {
  // The entry is looked up now, not at delivery, so a score submitted in between is not in the
  // answer.
  answers_.post([answer = std::move(answer), found = entry(board, span)] { answer(found); });
}

void LocalGameServices::unlockAchievement(const std::string& id) {
  const std::string key = std::string(ACHIEVEMENT) + id;
  // A repeated unlock keeps the first date and is not announced again.
  if (store_.has(key)) return;
  store_.set(key, machine_.now());
  store_.flush();
  screens_.announceAchievement(id);
}

std::vector<std::string> LocalGameServices::unlocked() const {
  std::vector<std::string> ids;
  for (const auto& [key, date] : store_.entries()) {
    if (key.starts_with(ACHIEVEMENT)) ids.push_back(key.substr(ACHIEVEMENT.size()));
  }
  return ids;
}

void LocalGameServices::loadAchievements(std::function<void(const std::vector<std::string>&)> answer) {
  answers_.post([answer = std::move(answer), ids = unlocked()] { answer(ids); });
}

void LocalGameServices::showLeaderboard(const std::string& board) {
  screens_.showLeaderboard(board, entry(board, TimeSpan::today), entry(board, TimeSpan::allTime));
}

void LocalGameServices::showAchievements() { screens_.showAchievements(unlocked()); }

}  // namespace platform
