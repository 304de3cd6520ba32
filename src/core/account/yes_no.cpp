/*
 * Turns a server flag of varying JSON type into a bool, judging text before anything else.
 */
#include "core/account/yes_no.h"

#include "base/text.h"

namespace lyrabee::Container {

bool ReadYesNo(const Json& flag) {
  if (flag.IsString()) return !flag.AsString().empty() && !text::EqualsIgnoringCase(flag.AsString(), "false");
  return flag.AsBool(!flag.IsNull());
}

}  // namespace lyrabee::Container
