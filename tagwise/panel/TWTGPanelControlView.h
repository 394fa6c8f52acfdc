#pragma once
// The palette panel's view: the host's panel view at one fixed size.
#include "ui/PalettePanelView.h"

class TWTGPanelControlView : public PalettePanelView {
public:
    explicit TWTGPanelControlView(IPMUnknown* boss) : PalettePanelView(boss) {}
    ~TWTGPanelControlView() override;

    PMPoint ConstrainDimensions(const PMPoint& proposed) const override;
};
