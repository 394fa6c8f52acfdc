#pragma once
// The view of a palette panel. A plug-in's panel view derives from it and
// may constrain the panel's size (ConstrainDimensions); its stream function
// calls ReadWrite, which streams the host view's own state (widget ID,
// visible flag and size).
#include "ui/CControlView.h"

class IPMStream;

class PalettePanelView : public CControlView {
public:
    explicit PalettePanelView(IPMUnknown* boss) : CControlView(boss) {}
    ~PalettePanelView() override = default;
    void ReadWrite(IPMStream* s, ImplementationID implID);
};
