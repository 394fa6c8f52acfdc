/*
 * Turns seconds since 1970 into local calendar fields and back, and reads the current time. Both
 * the clock and the zone offset can be fixed through optional values, which win over the system's
 * while they are set. The calendar arithmetic is done on whole days, apart from the time of day,
 * and the shutdown hook clears the fixed values.
 */
#include "base/GlobalTime.h"
#include "base/HostClock.h"

#include <ctime>
#include <optional>

#include "application/HostSetup.h"

namespace {
std::optional<int32>& FixedOffset() {
    static std::optional<int32> offset;
    return offset;
}
std::optional<uint64>& FixedClock() {
    static std::optional<uint64> now;
    return now;
}

constexpr int64 kSecondsPerDay = 86400;
// 10000-01-01 00:00:00 UTC: calendar fields stop one second before it.
constexpr int64 kEndOfCalendar = 253402300800LL;

// Days since 1970-01-01 of a proleptic Gregorian date, and back.
int64 DaysFromCivil(int64 y, int64 m, int64 d) {
    // Years are counted from March, which puts the leap day at the end. For 1970-01-01 y becomes
    // 1969, era 4, yoe 369, doy 306 and doe 135080, so the result is 584388 + 135080 - 719468 = 0.
    y -= m <= 2;
    // Integer division truncates toward zero; taking off 399 first makes it round down for
    // negative years, so yoe stays within 0 to 399.
    const int64 era = (y >= 0 ? y : y - 399) / 400;
    const int64 yoe = y - era * 400;
    const int64 doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64 doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}
void CivilFromDays(int64 z, int64& y, int64& m, int64& d) {
    z += 719468;
    const int64 era = (z >= 0 ? z : z - 146096) / 146097;
    const int64 doe = z - era * 146097;
    const int64 yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64 doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64 mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp + (mp < 10 ? 3 : -9);
    y = yoe + era * 400 + (m <= 2);
}

// Seconds east of UTC of the local time at that instant.
int64 OffsetAt(int64 utc) {
    if (FixedOffset()) return *FixedOffset();
    std::time_t t = static_cast<std::time_t>(utc);
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    return local.tm_gmtoff;
}

host::ShutdownHook gClockReset([] {
    host::UseSystemTimeZone();
    host::UseSystemClock();
});
}  // namespace

void GlobalTime::GetTime(int32* year, int32* month, int32* day, int32* hour, int32* minute, int32* second) const {
    // The limit is applied while the value is still unsigned, since a huge time would turn
    // negative in the cast.
    int64 utc = fTime >= static_cast<uint64>(kEndOfCalendar) ? kEndOfCalendar : static_cast<int64>(fTime);
    int64 local = utc + OffsetAt(utc);
    // A second limit is needed because an offset east of UTC can push the time past the end again.
    if (local >= kEndOfCalendar) local = kEndOfCalendar - 1;
    int64 days = local / kSecondsPerDay, secs = local % kSecondsPerDay;
    // A time near zero in a zone west of UTC is negative here. With -3600, days is 0 and secs
    // -3600, which become -1 and 82800: 1969-12-31 23:00.
    if (secs < 0) {
        secs += kSecondsPerDay;
        --days;
    }
    int64 y, m, d;
    CivilFromDays(days, y, m, d);
    if (year) *year = static_cast<int32>(y);
    if (month) *month = static_cast<int32>(m);
    if (day) *day = static_cast<int32>(d);
    if (hour) *hour = static_cast<int32>(secs / 3600);
    if (minute) *minute = static_cast<int32>(secs / 60 % 60);
    if (second) *second = static_cast<int32>(secs % 60);
}

void GlobalTime::CurrentTime() {
    if (FixedClock()) {
        fTime = *FixedClock();
        return;
    }
    std::time_t now = std::time(nullptr);
    // std::time gives -1 on failure, which is stored as 0.
    fTime = now > 0 ? static_cast<uint64>(now) : 0;
}

namespace host {
void SetClockTimeZoneOffset(int32 secondsEastOfUTC) { FixedOffset() = secondsEastOfUTC; }
void UseSystemTimeZone() { FixedOffset().reset(); }
void SetClockTime(uint64 secondsSince1970) { FixedClock() = secondsSince1970; }
void UseSystemClock() { FixedClock().reset(); }

uint64 LocalTimeToSeconds(int32 year, int32 month, int32 day, int32 hour, int32 minute, int32 second) {
    int64 local = DaysFromCivil(year, month, day) * kSecondsPerDay + int64(hour) * 3600 + int64(minute) * 60 + second;
    // The offset of the instant itself; a second guess settles a change of offset in between.
    int64 utc = local - OffsetAt(local);
    utc = local - OffsetAt(utc);
    // Instants before 1970 can't be held in an unsigned time and become 0.
    return utc < 0 ? 0 : static_cast<uint64>(utc);
}
}  // namespace host
