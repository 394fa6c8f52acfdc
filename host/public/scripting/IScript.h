#pragma once
// A scriptable object: the target of a script event. It sits on the object
// it stands for (the document, the application), so a provider queries the
// target for that object's interfaces (IDocument, ...).
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"
#include "ids/HostScriptIDs.h"

class IScript : public IPMUnknown {
public:
    enum { kDefaultIID = IID_ISCRIPT };
    // kDocumentObjectScriptElement, kApplicationObjectScriptElement, ...
    virtual ScriptID GetObjectType() const = 0;

protected:
    ~IScript() = default;
};
