#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>

namespace lyrabee::platform {

/// Answers that a driver or test has lined up, each to be given once in place of the device's own.
class QueuedAnswers {
 public:
  enum class Kind {
    kScore,       ///< A decimal number, or "fail".
    kPermission,  ///< "granted", "denied" or "never".
    kKakao,
    kNaver,
  };

  void Queue(Kind kind, std::string answer) { queues_[kind].push_back(std::move(answer)); }

  bool Has(Kind kind) const { return queues_.contains(kind); }

  std::optional<std::string> Take(Kind kind) {
    const auto queue = queues_.find(kind);
    if (queue == queues_.end()) return std::nullopt;
    std::string answer = std::move(queue->second.front());
    queue->second.pop_front();
    if (queue->second.empty()) queues_.erase(queue);
    return answer;
  }

 private:
  std::map<Kind, std::deque<std::string>> queues_;
};

}  // namespace lyrabee::platform
