#pragma once

#include "app/prelude.h"

namespace ProjectApp {

/// The pages of the cash-out screen.
enum class RedeemType { gift = 0, paypal = 1, cash = 2 };

}  // namespace ProjectApp
