// The host clock: seconds since 1970 broken into local calendar fields.
#include <gtest/gtest.h>

#include <sys/time.h>

#include <cstdlib>
#include <ctime>
#include <fstream>

#include "HostFixture.h"
#include "base/GlobalTime.h"
#include "base/HostClock.h"
#include "links/ImageFileInfo.h"

namespace {

// Checks the conversion between UTC seconds and local calendar fields both ways: GlobalTime splits
// seconds into fields, and host::LocalTimeToSeconds joins them again. FieldsOf gathers the split
// values in a Fields, so that one comparison covers a whole date and a failure prints it. The time
// zone and the clock are set through host functions and not on a GlobalTime, so a case sets what
// it depends on before it reads.
struct Fields {
    int32 y, mo, d, h, mi, s;
    bool operator==(const Fields& o) const {
        return y == o.y && mo == o.mo && d == o.d && h == o.h && mi == o.mi && s == o.s;
    }
};
std::ostream& operator<<(std::ostream& os, const Fields& f) {
    return os << f.y << "-" << f.mo << "-" << f.d << " " << f.h << ":" << f.mi << ":" << f.s;
}
Fields FieldsOf(uint64 t) {
    // Zeroed first, so a field that GetTime left alone would read as 0 and not as a random value.
    Fields f{};
    GlobalTime gt;
    gt.SetTime(t);
    gt.GetTime(&f.y, &f.mo, &f.d, &f.h, &f.mi, &f.s);
    return f;
}

class GlobalTimeTest : public twtest::HostFixture {};

TEST_F(GlobalTimeTest, FixedOffsetGivesLocalFieldsAcrossDayYearAndLeapBoundaries) {
    struct Case {
        int32 offset;
        uint64 utc;
        Fields local;
    };
    // The offset is in seconds and is added to UTC: 1204877101 is 08:05:01 UTC, which gives
    // 09:05:01 with 3600 and 03:05:01 with -18000.
    const Case cases[] = {
        {0, 0, {1970, 1, 1, 0, 0, 0}},
        {3600, 1204877101, {2008, 3, 7, 9, 5, 1}},           // 08:05:01 UTC
        {0, 1262303999, {2009, 12, 31, 23, 59, 59}},
        {3600, 1262303999, {2010, 1, 1, 0, 59, 59}},        // past midnight into the next year
        {-5 * 3600, 1204877101, {2008, 3, 7, 3, 5, 1}},
        {-3600, 0, {1969, 12, 31, 23, 0, 0}},               // before 1970 in local time
        {0, 951782400, {2000, 2, 29, 0, 0, 0}},             // leap day of a century year
        {0, 253402300799ULL, {9999, 12, 31, 23, 59, 59}},
        {0, ~0ULL, {9999, 12, 31, 23, 59, 59}},             // beyond the calendar: clamped
        {3600, 253402300799ULL, {9999, 12, 31, 23, 59, 59}},
    };
    for (const Case& c : cases) {
        host::SetClockTimeZoneOffset(c.offset);
        EXPECT_EQ(FieldsOf(c.utc), c.local) << "utc " << c.utc << " offset " << c.offset;
        // From the last second of 9999 on, different UTC values share the same clamped fields, so
        // these cannot be turned back into one number.
        if (c.utc < 253402300799ULL) {
            EXPECT_EQ(host::LocalTimeToSeconds(c.local.y, c.local.mo, c.local.d, c.local.h, c.local.mi, c.local.s),
                      c.utc);
        }
    }
}

TEST_F(GlobalTimeTest, SystemTimeZoneFollowsDaylightSavingAndNilFieldsAreSkipped) {
    const char* old = std::getenv("TZ");
    // Copied because setenv may invalidate the pointer from getenv; afterwards old only tells
    // whether TZ was set.
    std::string saved = old ? old : "";
    // The sign in TZ is reversed: CET-1 is one hour ahead of UTC. Summer time runs from the last
    // Sunday in March to the last in October.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    host::UseSystemTimeZone();
    EXPECT_EQ(FieldsOf(1204877101), (Fields{2008, 3, 7, 9, 5, 1}));     // winter: UTC+1
    EXPECT_EQ(FieldsOf(1215331501), (Fields{2008, 7, 6, 10, 5, 1}));    // summer: UTC+2
    EXPECT_EQ(host::LocalTimeToSeconds(2008, 7, 6, 10, 5, 1), 1215331501u);
    int32 hour = -1;
    GlobalTime(1204877101).GetTime(nullptr, nullptr, nullptr, &hour, nullptr, nullptr);
    EXPECT_EQ(hour, 9);
    if (old) setenv("TZ", saved.c_str(), 1);
    else unsetenv("TZ");
    tzset();
}

TEST_F(GlobalTimeTest, AFilesModificationTimeReadsBackAsTheLocalTimeItWasGiven) {
    host::SetClockTimeZoneOffset(2 * 3600);
    std::string path = fTemp + "/img.png";
    std::ofstream(path) << "x";
    // With the offset of two hours, 06:49:05 local is stored as 04:49:05 UTC, and reading has to
    // add the two hours back.
    uint64 when = host::LocalTimeToSeconds(2004, 2, 3, 6, 49, 5);
    struct timeval tv[2] = {{static_cast<time_t>(when), 0}, {static_cast<time_t>(when), 0}};
    ASSERT_EQ(utimes(path.c_str(), tv), 0);
    EXPECT_EQ(FieldsOf(host::FileModTime(path)), (Fields{2004, 2, 3, 6, 49, 5}));
}

TEST_F(GlobalTimeTest, TheClockCanBeSetAndReturnsToTheSystemClock) {
    host::SetClockTime(1204877101);
    GlobalTime now;
    now.CurrentTime();
    EXPECT_EQ(now.GetTime(), 1204877101u);
    host::UseSystemClock();
    now.CurrentTime();
    // The bound lies in late 2023, far above the 2008 value set before, so a clock still held at
    // that value fails.
    EXPECT_GT(now.GetTime(), 1700000000u);
}

}  // namespace
