#pragma once

#include "engine/routine.h"
#include "platform/http.h"

namespace lyrabee {

using platform::HttpRequest;
using platform::HttpResponse;

/// A request that is sent at once and answered at the start of a later frame. Keep it in a local of the
/// routine that waits for it: when the routine is stopped, the request is abandoned with it.
///
///     const WebRequest request(HttpRequest::Get(address));
///     co_await request.Finished();
///     if (request.Response().Ok()) ...
class WebRequest : public platform::HttpTransfer {
 public:
  explicit WebRequest(HttpRequest request);

  Wait Finished() const;
};

}  // namespace lyrabee
