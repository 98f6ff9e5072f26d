#pragma once

namespace db {

// Fixes the program's time zone once, at the start of main() before any thread starts. While TZ
// is not set, the C library looks the system's zone up again at every local-time conversion (a
// system call each time: stored dates and the lists convert many); with TZ naming the system's
// zone it reads the zone once. A TZ that is already set is kept.
void pinLocalTimeZone();

} // namespace db
