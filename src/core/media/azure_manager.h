#pragma once

#include <string>

#include "core/account/singleton.h"
#include "platform/http.h"

namespace lyrabee::Container {

/// Puts files into the blob store's upload container, signed with the storage account's shared key.
class AzureManager : public Singleton<AzureManager> {
 public:
  /// Shows the loading ring while it runs. `remote_path` is such as "Profile/a.png", and `onSuccess` receives
  /// the blob's address. A failure shows nothing; for a missing file `onFail` runs at once.
  void Upload(std::string remote_path, std::string local_path, Action<const std::string&> onSuccess,
              Action<> onFail = {});

  /// The "Authorization" value of a block blob's request. `now` is its "x-ms-date", `storageKey` is Base64,
  /// and `blobName` is spelt as in the address.
  static std::string AuthorizationHeader(std::string_view method, std::string_view now,
                                         const platform::HttpRequest& request,
                                         std::string_view storageAccount, std::string_view storageKey,
                                         std::string_view containerName, std::string_view blobName);

 private:
  Routine CoUpload(std::string remote_path, std::string local_path, Action<const std::string&> onSuccess,
                   Action<> onFail);
};

}  // namespace lyrabee::Container
