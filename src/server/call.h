#pragma once

#include <limits>
#include <string>
#include <vector>

#include "server/blob_store.h"
#include "server/calendar.h"
#include "server/database.h"
#include "server/lesson_id.h"
#include "server/result.h"

namespace lyrabee::server {

/// What the server remembers of one running app. Sessions end with the server.
struct Session {
  std::string id;  ///< Empty when the request came without a known session.
  int device = 0;
  int account = 0;  ///< The signed-in account, or 0.
  int joined = 0;   ///< The account last made in this session, which may sign in by its index.
};

/// One API request as an endpoint sees it. The readers refuse a missing or unfit value as a bad request.
struct Call {
  static constexpr std::size_t kMaxLineBytes = 1024;

  int Int(const char* key, int least = 0, int most = std::numeric_limits<int>::max()) const;
  std::string Text(const char* key, std::size_t max_bytes = kMaxLineBytes) const;
  std::string NonEmptyText(const char* key, std::size_t max_bytes = kMaxLineBytes) const;

  /// The e-mail address, which the global flavour sends as "userId" in place of `domestic_key`.
  std::string Email(const char* domestic_key) const;

  /// The lesson named by "step" and "lesson".
  LessonId Lesson() const;

  Database& db;
  const BlobStore& blobs;
  const Record& body;
  Language language;
  Moment now;

  /// Changes to it are kept only when the call succeeds.
  Session session;

  /// Stored addresses of uploads whose rows were deleted; the files go once the call has succeeded.
  std::vector<std::string> released_uploads;

  /// The lesson that the call shows the child to be working on.
  std::optional<LessonId> lesson_in_play;
};

}  // namespace lyrabee::server
