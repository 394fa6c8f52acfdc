#pragma once
// A point in time, as the host's file and link services report it: whole
// seconds since 1970-01-01 00:00:00 UTC (IDataLink::GetStoredState,
// FileModTime). GetTime breaks it into the calendar fields of the local time
// of the host clock's time zone (the system's, unless a test fixed an offset).
#include "base/HostTypes.h"

class GlobalTime {
public:
    GlobalTime() = default;
    explicit GlobalTime(uint64 secondsSince1970) : fTime(secondsSince1970) {}

    void SetTime(uint64 secondsSince1970) { fTime = secondsSince1970; }
    uint64 GetTime() const { return fTime; }
    // Local year (e.g. 2008), month 1..12, day 1..31, hour 0..23, minute and
    // second 0..59. Any pointer may be nil. Times past the last second of
    // 9999 give that second.
    void GetTime(int32* year, int32* month, int32* day, int32* hour, int32* minute, int32* second) const;
    // The host clock's current time.
    void CurrentTime();

    bool operator==(const GlobalTime& o) const { return fTime == o.fTime; }
    bool operator!=(const GlobalTime& o) const { return fTime != o.fTime; }
    bool operator<(const GlobalTime& o) const { return fTime < o.fTime; }

private:
    uint64 fTime = 0;
};
