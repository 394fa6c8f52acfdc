/*
 * Builds a wide string from counted characters, empty for a null pointer or a count below one, and
 * converts it to untranslatable PMStrings.
 */
#include "text/WideString.h"

WideString::WideString(const PlatformChar* chars, int32 count) {
    if (chars && count > 0) fText.assign(reinterpret_cast<const char16_t*>(chars), static_cast<size_t>(count));
}

PMString WideString::GetSystemString() const {
    PMString s(fText);
    s.SetTranslatable(kFalse);
    return s;
}

void WideString::GetSystemString(PMString* out) const {
    if (out) *out = GetSystemString();
}
