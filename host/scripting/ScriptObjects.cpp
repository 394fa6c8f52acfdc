// The script objects of the document and the application, and the data
// object of a script event.
#include "scripting/IScript.h"
#include "scripting/IScriptEventData.h"
#include "application/HostSetup.h"
#include "ids/HostClassIDs.h"
#include "ids/HostImplIDs.h"
#include "object/CPMUnknown.h"
#include "object/ObjectModel.h"
#include "object/ObjectUtils.h"

namespace {
class ScriptImpl : public CPMUnknown<IScript> {
public:
    explicit ScriptImpl(IPMUnknown* boss) : CPMUnknown<IScript>(boss) {}
    // One implementation serves both the document and the session and tells them apart by the
    // class of its boss. Anything but kDocBoss answers as the application, so adding this to a
    // further class needs a case here.
    ScriptID GetObjectType() const override {
        return ::GetClass(this) == kDocBoss ? kDocumentObjectScriptElement : kApplicationObjectScriptElement;
    }
};
CREATE_PMINTERFACE(ScriptImpl, kScriptImpl);

class ScriptEventDataImpl : public CPMUnknown<IScriptEventData> {
public:
    explicit ScriptEventDataImpl(IPMUnknown* boss) : CPMUnknown<IScriptEventData>(boss) {}
    ScriptID GetEventID() const override { return fEvent; }
    void SetEventID(ScriptID event) override { fEvent = event; }
    // Gives a reference to the stored list, so a later SetParameters changes what the caller sees.
    const K2Vector<PMString>& GetParameters() const override { return fParameters; }
    void SetParameters(const K2Vector<PMString>& parameters) override { fParameters = parameters; }
    void SetReturnValue(const PMString& value) override {
        fReturn = value;
        // The flag tells a returned empty text from no return value. Nothing here clears it, so an
        // object used for a second event still reports the first result.
        fHasReturn = kTrue;
    }
    bool16 HasReturnValue() const override { return fHasReturn; }
    PMString GetReturnValue() const override { return fReturn; }

private:
    ScriptID fEvent = kInvalidScriptID;
    K2Vector<PMString> fParameters;
    PMString fReturn;
    bool16 fHasReturn = kFalse;
};
CREATE_PMINTERFACE(ScriptEventDataImpl, kScriptEventDataImpl);

// IScript is added to the existing document and session classes, while the event data gets a class
// of its own.
host::ClassDeclarer gScriptClasses([] {
    auto& om = host::ObjectModel::Get();
    om.AddIn(kDocBoss, {{IID_ISCRIPT, kScriptImpl}});
    om.AddIn(kSessionBoss, {{IID_ISCRIPT, kScriptImpl}});
    om.DeclareClass(kScriptEventDataBoss, kInvalidClass, {{IID_ISCRIPTEVENTDATA, kScriptEventDataImpl}});
});
}  // namespace
