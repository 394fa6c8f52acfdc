#pragma once
// A selection message, as the active selection's observers receive it: what
// happened, and to which document's selection. A plain value, valid only
// during the notification.
#include "base/HostTypes.h"
#include "ids/HostClassIDs.h"

class IDocument;

class ISelectionMessage {
public:
    enum MessageType {
        kSelectionChanged = 1,           // items were selected or deselected
        kSelectionAttributeChanged = 2,  // something about the selected items changed
    };
    ISelectionMessage(MessageType type, IDocument* document) : fType(type), fDocument(document) {}
    MessageType GetMessageType() const { return fType; }
    // The document of the selection, nil when nothing is selected (not referenced).
    IDocument* GetDocument() const { return fDocument; }
    // The change class under which it is notified.
    ClassID GetChange() const {
        return fType == kSelectionChanged ? kSelectionChangedMessage : kSelectionAttributeChangedMessage;
    }

private:
    MessageType fType;
    IDocument* fDocument;
};
