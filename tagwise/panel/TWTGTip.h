#pragma once
// The tip of the panel's comment text: the full comment of the selected
// labels, which the widget itself shows shortened.
#include "object/CPMUnknown.h"
#include "ui/ITip.h"

class TWTGTip : public CPMUnknown<ITip> {
public:
    explicit TWTGTip(IPMUnknown* boss) : CPMUnknown<ITip>(boss) {}
    PMString GetTipText(const PMPoint& mouseLocation, TipWindowPlacementAdvice* advice) override;
    ~TWTGTip() override;
};
