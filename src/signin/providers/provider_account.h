#pragma once

#include <string>

#include "core/net/net_defines.h"
#include "engine/action.h"

namespace lyrabee::Veltrano_Auth {

/// Takes the provider, the user's key there, and the address and name that it gave, which may be empty.
using ProviderAction =
    Action<Container::Auth_Type, const std::string&, const std::string&, const std::string&>;

// `then` runs only when the provider has named a user.
void AskKakao(const ProviderAction& then);
void AskNaver(const ProviderAction& then);

}  // namespace lyrabee::Veltrano_Auth
