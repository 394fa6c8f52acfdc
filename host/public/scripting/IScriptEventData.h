#pragma once
// The data of one script event: its ID, the parameters the script passed
// (as texts) and the value handed back to the script.
#include "base/K2Vector.h"
#include "base/PMString.h"
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"
#include "ids/HostScriptIDs.h"

class IScriptEventData : public IPMUnknown {
public:
    enum { kDefaultIID = IID_ISCRIPTEVENTDATA };
    virtual ScriptID GetEventID() const = 0;
    virtual void SetEventID(ScriptID event) = 0;
    virtual const K2Vector<PMString>& GetParameters() const = 0;
    virtual void SetParameters(const K2Vector<PMString>& parameters) = 0;
    // The value for the script; none until SetReturnValue.
    virtual void SetReturnValue(const PMString& value) = 0;
    virtual bool16 HasReturnValue() const = 0;
    virtual PMString GetReturnValue() const = 0;

protected:
    ~IScriptEventData() = default;
};
