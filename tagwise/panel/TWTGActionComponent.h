#pragma once
// The plug-in's menu actions: the about box (two entries) and the checkable
// switch that leaves images on master pages without labels.
#include "ui/CActionComponent.h"

class IDocument;

class TWTGActionComponent : public CActionComponent {
public:
    explicit TWTGActionComponent(IPMUnknown* boss) : CActionComponent(boss) {}

    void UpdateActionStates(IActiveContext* context, IActionStateList* list, const PMPoint& mousePoint,
                            IPMUnknown* widget) override;
    void DoAction(IActiveContext* context, ActionID actionID, const PMPoint& mousePoint, IPMUnknown* widget) override;

    void DoAbout();
    // Rebuilds every label of the document when its labelling is on.
    void repaintDocument(IDocument* document);

private:
    void ToggleOmitMasterPages(IActiveContext* context);
};
