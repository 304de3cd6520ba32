/*
 * Sends an HTTP request on construction and lets a routine wait until it is done.
 */
#include "engine/web_request.h"

#include "engine/app.h"
#include "platform/machine.h"

namespace lyrabee {

WebRequest::WebRequest(HttpRequest request) : HttpTransfer(App::Machine().http.Send(std::move(request))) {}

Wait WebRequest::Finished() const {
  return Until([this] { return IsDone(); });
}

}  // namespace lyrabee
