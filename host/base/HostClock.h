#pragma once
// The host clock's test hooks: a fixed time and a fixed time zone.
#include "base/HostTypes.h"

namespace host {
// Test hooks for the host clock; both return to the system's at host shutdown.
// Local time becomes UTC plus the offset (seconds east of UTC, e.g. 3600 for
// UTC+1, no daylight saving).
void SetClockTimeZoneOffset(int32 secondsEastOfUTC);
void UseSystemTimeZone();
// GlobalTime::CurrentTime answers this time until UseSystemClock.
void SetClockTime(uint64 secondsSince1970);
void UseSystemClock();
// The seconds since 1970 of a local calendar time in the clock's time zone
// (the inverse of GlobalTime::GetTime), e.g. to give a file a modification time.
uint64 LocalTimeToSeconds(int32 year, int32 month, int32 day, int32 hour, int32 minute, int32 second);
}  // namespace host
