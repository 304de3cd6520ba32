// The server's handling of API requests, from a fresh database for each input. An input is a conversation:
// one request a line, whose first byte picks the address and whose rest is the body. A session that an
// answer opens is used by the requests after it, so that the fuzzer can get past signing in.

#include <array>

#include "base/json.h"
#include "fuzz/fuzz_input.h"
#include "server/api.h"
#include "server/blob_store.h"
#include "support/temp_dir.h"

namespace {

using namespace lyrabee;

// The position in this list is what an input's first byte selects, so a path put in the middle
// changes what saved inputs mean. With 35 choices, 'A' (65) gives 65 % 35 = 30, "/help/add-qna".
constexpr std::array<std::string_view, 34> kPaths = {"/reload/resource",
                                                     "/session/start",
                                                     "/session/login",
                                                     "/player/search-password",
                                                     "/session/check",
                                                     "/player/check-sns-account",
                                                     "/player/check-email",
                                                     "/player/check-id",
                                                     "/player/join",
                                                     "/player/check-id-pwd",
                                                     "/player/change-userinfo",
                                                     "/player/change-kidinfo",
                                                     "/player/resign",
                                                     "/player/avatar-list",
                                                     "/player/make-avatar",
                                                     "/player/del-avatar",
                                                     "/player/change-avatarinfo",
                                                     "/player/choose-avatar",
                                                     "/player/attendinfo",
                                                     "/study/list",
                                                     "/study/start",
                                                     "/study/end",
                                                     "/study/change-studytype",
                                                     "/study/performance-list",
                                                     "/study/upload-performance",
                                                     "/study/change-performance",
                                                     "/notice/list",
                                                     "/message/list",
                                                     "/message/get-epoint",
                                                     "/help/qna-list",
                                                     "/help/add-qna",
                                                     "/help/change-userread",
                                                     "/reload/all",
                                                     "/rank/list"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The folder is made once and lives as long as the process, unlike the database below.
  static const test::TempDir place;
  server::BlobStore blobs(place.Path(), "http://127.0.0.1:1");
  // ":memory:" is SQLite's name for a database that is gone once closed, so no account carries
  // over to the next input. The blob store is declared first and therefore outlives the API that
  // uses it.
  server::Api api(":memory:", blobs);

  std::string session;
  // A fixed start instead of the real clock makes an input take the same course on each run, which
  // replaying a crash depends on.
  auto time = std::chrono::system_clock::time_point(std::chrono::hours(24 * 20'500));
  std::string_view input = fuzz::AsText(data, size);
  while (!input.empty()) {
    // Without a newline, find gives npos, and min turns that into the length, so the last line
    // needs no newline.
    const std::size_t end = std::min(input.find('\n'), input.size());
    std::string_view line = input.substr(0, end);
    // The newline goes too, but never more than is left. "ab\ncd" loses three bytes and then two;
    // each turn takes at least one, so the loop ends.
    input.remove_prefix(std::min(end + 1, input.size()));
    // The extra choice, 34, lets the input write its own path. An empty line gives 0, the first
    // path with an empty body.
    const std::size_t choice = fuzz::TakeChoice(line, kPaths.size() + 1);
    // A self-written path runs to the first space, or to the line's end if there is none; it also
    // stays in the body.
    const std::string_view path = choice < kPaths.size() ? kPaths.at(choice) : line.substr(0, line.find(' '));

    // The language follows from the length of the whole input, so it holds for the entire
    // conversation.
    const server::Api::Answer answer =
        api.Handle({.path = path,
                    .body = line,
                    .session_id = session,
                    .language = size % 2 == 0 ? server::Language::kEnglish : server::Language::kKorean,
                    .time = time});
    // Whatever was asked, the answer is a JSON object with a result code.
    const std::optional<Json> body = Json::Parse(answer.body);
    // The parse is tested first because an empty optional must not be read. The trap makes
    // libFuzzer keep the input as a crash.
    if (!body || !(*body)["resultCode"].IsInteger()) __builtin_trap();
    // An answer without a session leaves the current one in use.
    if (!answer.session_id.empty()) session = answer.session_id;
    // Starting at midnight UTC, the fifth request is 28 hours on, so even a short conversation
    // crosses into another day.
    time += std::chrono::hours(7);
  }
  return 0;
}
