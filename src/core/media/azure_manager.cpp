/*
 * Uploads a local file to a blob store as one signed PUT request. Upload starts the CoUpload
 * routine, which reads the whole file, lets SignedPut build the request, and polls it once a frame
 * until the response decides between the two callbacks. The signature covers the body's length,
 * the date and the blob name, so AuthorizationHeader has to work on exactly the values that are
 * sent. Nothing is kept between uploads.
 */
#include "core/media/azure_manager.h"

#include <array>
#include <ctime>

#include "base/files.h"
#include "base/log.h"
#include "core/account/shell_link.h"
#include "core/net/net_defines.h"
#include "core/net/version_manager.h"
#include "engine/web_request.h"
#include "platform/crypto.h"
#include "platform/machine.h"

namespace lyrabee::Container {
namespace {

constexpr const char* kServiceVersion = "2015-02-21";
constexpr const char* kBlobType = "BlockBlob";
constexpr const char* kContentType = "application/octet-stream";

/// "Thu, 17 Dec 2026 14:43:42 GMT", whatever the user's locale.
std::string HttpDate(platform::TimePoint moment) {
  // The arrays follow std::tm, which counts weekdays from Sunday and months from 0: a tm_wday of 4
  // gives "Thu", a tm_mon of 11 gives "Dec", and a tm_year of 126 gives 2026.
  constexpr std::array kDays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  constexpr std::array kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  return fmt::format("{}, {:02} {} {} {:02}:{:02}:{:02} GMT", kDays[utc.tm_wday], utc.tm_mday,
                     kMonths[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
}

HttpRequest SignedPut(const std::string& address, const std::string& blob_name, std::string content) {
  const ServerAddresses& settings = VersionManager::Instance().Addresses;
  // Taken once, because the signed date and the "x-ms-date" header must be the same text.
  const std::string now = HttpDate(App::Machine().clock.Now());
  // The body goes in before the headers are made, since AuthorizationHeader signs its length.
  HttpRequest request = HttpRequest::Put(address, {}, std::move(content));
  request.headers = {
      {"Authorization", AzureManager::AuthorizationHeader(request.method, now, request,
                                                          settings.storage_account, settings.storage_key,
                                                          NetDefines::AZURE_CONTAINER_UPLOAD, blob_name)},
      {"x-ms-version", kServiceVersion},
      {"x-ms-blob-type", kBlobType},
      {"x-ms-date", now},
      {"Content-Type", kContentType}};
  return request;
}

}  // namespace

void AzureManager::Upload(std::string remote_path, std::string local_path,
                          Action<const std::string&> onSuccess, Action<> onFail) {
  StartRoutine(
      CoUpload(std::move(remote_path), std::move(local_path), std::move(onSuccess), std::move(onFail)));
}

std::string AzureManager::AuthorizationHeader(std::string_view method, std::string_view now,
                                              const HttpRequest& request, std::string_view storageAccount,
                                              std::string_view storageKey, std::string_view containerName,
                                              std::string_view blobName) {
  // The empty lines stand for headers that are not sent. This service version leaves a length of 0 out too.
  const std::string length = request.body.empty() ? "" : std::to_string(request.body.size());
  // The service rebuilds this text from the request and compares signatures, so each line break
  // counts and the x-ms headers stay in alphabetical order. A PUT of 1234 bytes has "1234" on its
  // fourth line. Container and blob name are joined without a slash of their own, just as in
  // CoUpload's address.
  const std::string string_to_sign = fmt::format(
      "{}\n\n\n{}\n\n{}\n\n\n\n\n\n\nx-ms-blob-type:{}\nx-ms-date:{}\nx-ms-version:{}\n/{}/{}{}", method,
      length, kContentType, kBlobType, now, kServiceVersion, storageAccount, containerName, blobName);
  log::Debug("{}", string_to_sign);
  const std::string key = platform::DecodeBase64(storageKey).value_or("");
  return fmt::format("SharedKey {}:{}", storageAccount,
                     platform::EncodeBase64(platform::HmacSha256(key, string_to_sign)));
}

// The strings and callbacks are taken by value, because they must last through the frames spent
// waiting.
Routine AzureManager::CoUpload(std::string remote_path, std::string local_path,
                               Action<const std::string&> onSuccess, Action<> onFail) {
  // Read before the ring is shown, so that the early return has no ring to take down.
  std::optional<std::string> content = files::Read(local_path);
  if (!content) {
    onFail();
    co_return;
  }
  log::Info("--------Azuer Uploading remote Path : {}", remote_path);
  Shell().ShowLoading_Ring();

  // One encoded name serves both the address and the signature, which must agree on it.
  const std::string blob_name = platform::EncodeUrlPath(remote_path);
  const std::string address =
      NetDefines::AZURE_STORAGE_URL() + NetDefines::AZURE_CONTAINER_UPLOAD + blob_name;
  const WebRequest request(SignedPut(address, blob_name, std::move(*content)));
  while (!request.IsDone()) {
    log::Debug("{}", request.Progress());
    co_await NextFrame();
  }

  // Before the action, which may start the next upload or request and needs the ring for that.
  Shell().HideLoading_Ring();
  if (const HttpResponse& response = request.Response(); response.Ok()) {
    log::Info("Upload complete! URL : {}", address);
    onSuccess(address);
  } else {
    log::Warning("{} {}", response.error, response.body);
    onFail();
  }
}

}  // namespace lyrabee::Container
