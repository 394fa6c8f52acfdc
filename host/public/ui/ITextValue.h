#pragma once
// The number in a text, number or measurement field (0x639), over the same
// text as the field's ITextControlData. Reading parses the text: an optional
// sign, digits with one point, then optional blanks and a unit ("mm", "pt",
// "cm", "in", or "%", which is ignored); a number without a unit is in the
// field's unit. A measurement field answers in points; a plain number field
// answers the number as written. The result is clamped to the field's range
// from its layout; text that is no number reads as 0 (clamped, and *isValid
// 0). Setting formats the number (points, for a measurement field, shown in
// its unit) and notifies as a text edit (protocol 0x603) when notify is 1.
#include "base/PMReal.h"
#include "ids/HostInterfaceIDs.h"
#include "object/IPMUnknown.h"

class ITextValue : public IPMUnknown {
public:
    enum { kDefaultIID = IID_ITEXTVALUE };
    virtual PMReal GetTextAsValue(bool16* isBlank = nullptr, bool16* isValid = nullptr) const = 0;
    virtual void SetTextFromValue(const PMReal& value, bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;

protected:
    ~ITextValue() = default;
};
