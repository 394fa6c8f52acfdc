// The stand-in's labelling switch (see ITWTGLabellingUtils.h).
#include "ITWTGLabellingUtils.h"

#include "application/Host.h"
#include "base/K2Vector.h"
#include "base/KeyValuePair.h"
#include "base/UID.h"
#include "application/HostSetup.h"
#include "commands/CmdUtils.h"
#include "commands/CommandProcessor.h"
#include "commands/IBoolData.h"
#include "commands/ISubject.h"
#include "document/IDocument.h"
#include "ids/HostClassIDs.h"
#include "ids/HostImplIDs.h"
#include "layout/IDocumentLayer.h"
#include "layout/ILayerList.h"
#include "layout/INewLayerCmdData.h"
#include "object/CPMUnknown.h"
#include "object/InterfacePtr.h"
#include "object/ObjectModel.h"
#include "object/ObjectUtils.h"

namespace {
// What the switch knows of the labelling plug-in, by number.
constexpr uint32 kLabellingPrefix = 0x5E2A0;
constexpr ClassID kLabellingStateCmdClass = kLabellingPrefix + 11;
constexpr PMIID kLabellingStateIID = kLabellingPrefix + 2;       // the command's change record
constexpr PMIID kRelabelRequestProtocol = kLabellingPrefix + 2;  // on the document's subject
constexpr ClassID kRelabelRequestChange = kLabellingPrefix + 1;
const char* const kLabelLayerName = "Tarnwick Tagwise";
}  // namespace

// The plug-in's labelling-state interface as its description gives it (slot
// order after IPMUnknown's three, then the two destructor slots), under the
// plug-in's name for it, as every caller of an interface declares it. The
// switch calls only SetEnabled, on the command's change record.
typedef K2Vector<KeyValuePair<UID, UID>> LabelMap;
class ITWTGDocPrefs : public IPMUnknown {
public:
    virtual bool16 GetChangeEnabled() = 0;
    virtual bool16 GetEnabled() = 0;
    virtual void SetEnabled(bool16 enabled) = 0;
    virtual bool16 IsSmartDisable() = 0;
    virtual void SetSmartDisable() = 0;
    virtual bool16 GetChangeLabelMap() = 0;
    virtual LabelMap GetLabelMap() = 0;
    virtual void SetLabelMap(const LabelMap& map) = 0;

protected:
    virtual ~ITWTGDocPrefs() = default;
};

namespace {
// Makes the label layer (visible, locked) or locks it.
void LockLabelLayer(IDocument* doc) {
    InterfacePtr<ILayerList> layers(doc, UseDefaultIID());
    if (!layers) return;
    UID layer = layers->FindByName(PMString(kLabelLayerName));
    if (layer == kInvalidUID) {
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kNewLayerCmdBoss));
        InterfacePtr<INewLayerCmdData> data(cmd, UseDefaultIID());
        if (!data) return;
        data->Set(::GetUIDRef(doc), PMString(kLabelLayerName), kTrue, kTrue, kFalse, kFalse, kInvalidUID, kTrue, kTrue);
        CmdUtils::ProcessCommand(cmd);
        return;
    }
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kLockLayerCmdBoss));
    InterfacePtr<IBoolData> lock(cmd, UseDefaultIID());
    if (!lock) return;
    cmd->SetItemList(UIDList(doc->GetDocumentDataBase(), layer));
    lock->Set(kTrue);
    CmdUtils::ProcessCommand(cmd);
}

// Asks the document observer to relabel; true when commands came of it.
bool RequestRelabelling(IDocument* doc, ICommand* sender) {
    InterfacePtr<ISubject> subject(doc, UseDefaultIID());
    if (!subject) return false;
    int32 before = host::CommandProcessor::Get().GetCounters().fProcessed;
    subject->Change(kRelabelRequestChange, kRelabelRequestProtocol, sender);
    return host::CommandProcessor::Get().GetCounters().fProcessed != before;
}

class TWTGLabellingUtilsImpl : public CPMUnknown<ITWTGLabellingUtils> {
public:
    explicit TWTGLabellingUtilsImpl(IPMUnknown* boss) : CPMUnknown<ITWTGLabellingUtils>(boss) {}
    ErrorCode SwitchLabelling(IDocument* document, bool16 enable) override {
        if (!document) return kFailure;
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kLabellingStateCmdClass));
        if (!cmd) return kFailure;
        InterfacePtr<ITWTGDocPrefs> record(cmd, kLabellingStateIID);
        if (!record) return kFailure;
        cmd->SetItemList(UIDList(document->GetDocWorkSpace()));
        record->SetEnabled(enable ? kTrue : kFalse);
        CmdUtils::SequenceContext step;
        ErrorCode err = CmdUtils::ProcessCommand(cmd);
        if (err != kSuccess || !enable) return err;
        if (!RequestRelabelling(document, cmd)) {
            LockLabelLayer(document);
            RequestRelabelling(document, cmd);
        }
        return kSuccess;
    }
};
CREATE_PMINTERFACE(TWTGLabellingUtilsImpl, kTWTGLabellingUtilsImpl);

// Present by default; a test removes it with HostOptions::fWithLabellingUtils.
host::ClassDeclarer gLabellingUtilsAddIn([] {
    if (host::Host::Get().Options().fWithLabellingUtils)
        host::ObjectModel::Get().AddIn(kUtilsBoss, {{IID_ITWTGLABELLINGUTILS_OUTSIDE, kTWTGLabellingUtilsImpl}});
});
}  // namespace
