#include "TWTGLinkTime.h"

#include "base/GlobalTime.h"

namespace {
void AppendTwoDigits(PMString& text, int32 n) {
    if (n < 10) text.AppendNumber(int32(0));
    text.AppendNumber(n);
}
}  // namespace

namespace twtg {
PMString LinkTimeText(uint64 secondsSince1970) {
    // The host's time service breaks the time up, so that the label and the
    // report follow the host's time zone alike.
    const GlobalTime time(secondsSince1970);
    int32 year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    time.GetTime(&year, &month, &day, &hour, &minute, &second);
    PMString text;
    text.SetTranslatable(kFalse);
    text.AppendNumber(year);
    text.Append("-");
    AppendTwoDigits(text, month);
    text.Append("-");
    AppendTwoDigits(text, day);
    text.Append(" ");
    AppendTwoDigits(text, hour);
    text.Append(":");
    AppendTwoDigits(text, minute);
    text.Append(":");
    AppendTwoDigits(text, second);
    return text;
}
}  // namespace twtg
