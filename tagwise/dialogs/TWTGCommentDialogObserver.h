/*
 * Declares the observer whose Update receives the messages that AutoAttach signs up for and
 * AutoDetach signs off from. It declares no fields, so it carries nothing of its own from one
 * message to the next.
 */
#pragma once
// Observer of the comment dialog: its clear button empties the comment field.
#include "ui/CDialogObserver.h"

class TWTGCommentDialogObserver : public CDialogObserver {
public:
    explicit TWTGCommentDialogObserver(IPMUnknown* boss) : CDialogObserver(boss) {}
    ~TWTGCommentDialogObserver() override = default;

    void Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol, void* changedBy) override;
    void AutoAttach() override;
    void AutoDetach() override;

    void AttachWidget(IPanelControlData* panel, const WidgetID& widgetID, const PMIID& protocol);
    void DetachWidget(IPanelControlData* panel, const WidgetID& widgetID, const PMIID& protocol);
};
