#pragma once

#include "server/storage_account.h"

namespace httplib {
struct Request;
}

namespace lyrabee::server {

/// Whether the request carries the account's "SharedKey" signature of its method, headers and path.
bool IsSignedBy(const StorageAccount& account, const httplib::Request& request);

}  // namespace lyrabee::server
