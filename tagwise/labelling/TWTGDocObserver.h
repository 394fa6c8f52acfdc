#pragma once
// Keeps a document's labels current: after one of the host's layout commands
// has run on the document it relabels it (without forcing), unless the
// command touched a label frame; just before the layer that holds the labels
// is deleted it resets the labels and switches labelling off; it tells the
// palette panel to re-read its controls after layer changes. It sits on the
// document under IID_ITWTGDOCOBSERVER; its on/off state is the base's.
#include "commands/CObserver.h"
#include "object/UIDList.h"

class ICommand;

class TWTGDocObserver : public CObserver {
public:
    explicit TWTGDocObserver(IPMUnknown* boss);
    ~TWTGDocObserver() override;

    void Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol, void* changedBy) override;
    void AutoAttach() override;
    void AutoDetach() override;

    // Relabels the document unless one of the items is, contains or lies
    // inside a label frame.
    void UpdateLabels(const UIDList* items);
    void AttachDocument();
    void DetachDocument();

private:
    // The layer that holds the labels is about to be deleted by the command.
    void LabelLayerGoing(ICommand* deleteLayer);
    // The refresh message on the palette panel's subject, when the panel is open.
    void RefreshPanel();
};
