#pragma once
// One graphic attribute value as the apply-graphic-attributes command takes it.
#include "base/PMReal.h"
#include "base/UID.h"

struct GraphicAttribute {
    enum Kind { kStrokeColor, kStrokeWeight, kFillColor };
    Kind fKind = kStrokeColor;
    UID fColor = kInvalidUID;
    PMReal fWeight = 0;
};
