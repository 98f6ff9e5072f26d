#pragma once

namespace admin::caserates {

// A pair of option buttons: the first ("Yes", "Active", "Surgical"), the second ("No",
// "Inactive", "Medical"), or neither.
enum class Pick { None, First, Second };

} // namespace admin::caserates
