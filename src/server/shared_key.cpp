/*
 * Checks an upload's "SharedKey" signature by building the signed text from the request, computing
 * its HMAC-SHA256 with the account's key and comparing the result with the Authorization header.
 * Client and server must build the same text byte for byte.
 */
#include "server/shared_key.h"

#include <httplib.h>

#include <map>

#include "base/text.h"
#include "platform/crypto.h"

namespace lyrabee::server {
namespace {

/// Each takes a line of the signed text, present or not.
constexpr std::array kStandardHeaders{
    "Content-Encoding",  "Content-Language", "Content-Length", "Content-MD5",         "Content-Type", "Date",
    "If-Modified-Since", "If-Match",         "If-None-Match",  "If-Unmodified-Since", "Range"};

std::string StringToSign(const StorageAccount& account, const httplib::Request& request) {
  std::string lines = request.method + "\n";
  for (const char* name : kStandardHeaders) {
    const std::string value = request.get_header_value(name);
    lines += (value == "0" ? "" : value) + "\n";  // An empty body has an empty length line.
  }

  // The map puts the lower-cased names in order, whatever order they were sent in. A repeated name
  // keeps the last value met.
  std::map<std::string, std::string> sorted;
  for (const auto& [name, value] : request.headers) sorted[text::ToLower(name)] = value;
  for (const auto& [name, value] : sorted) {
    if (name.starts_with("x-ms-")) lines += name + ":" + value + "\n";
  }
  // The target is used as sent, query included: "/" + "localstore" + "/upload/a".
  return lines + "/" + account.name + request.target;
}

}  // namespace

bool IsSignedBy(const StorageAccount& account, const httplib::Request& request) {
  const std::string signature = platform::EncodeBase64(
      platform::HmacSha256(platform::DecodeBase64(account.key).value(), StringToSign(account, request)));
  return platform::SecretsEqual(request.get_header_value("Authorization"),
                                "SharedKey " + account.name + ":" + signature);
}

}  // namespace lyrabee::server
