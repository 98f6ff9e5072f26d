#pragma once
// The 2009 rate object of the computation windows (platform/db/NewRates.h), under the names the
// windows use.
#include "platform/db/NewRates.h"

namespace claims::computation::rates {
using shared::clsNewRates;
using shared::NewRates;
} // namespace claims::computation::rates
