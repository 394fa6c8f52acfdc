// The labelling switch, another maker's plug-in that the stand-in supplies:
// it switches a document's labelling on or off and starts a labelling run,
// reaching the labelling plug-in only through its interfaces:
// - On or off: the plug-in's labelling-state command, whose change record
//   (ITWTGDocPrefs on the command) gets the flag; the command switches the
//   document observer with the flag.
// - The run after switching on: the document observer relabels when the
//   document's subject notifies the relabel request (change 0x5E2A0 + 1
//   under the protocol 0x5E2A0 + 2) with a command as sender. The observer
//   holds the run back while labels live on the label layer and that layer
//   ("Tarnwick Tagwise") is missing or unlocked; when nothing came of the
//   request, the switch makes that layer, or locks it, as every labelling
//   run would, and asks again. The run rebuilds the labels whose image or
//   text changed and makes the missing ones.
// - Switching off runs nothing: the observer is off by then, and the labels
//   stay as they are until labelling is switched on again.
// The switch and its run are one undo step.
#include "ITWTGDocPrefs.h"
#include "TWTGID.h"
#include "ITWTGLabellingUtils.h"

#include "commands/CmdUtils.h"
#include "commands/IBoolData.h"
#include "commands/ISubject.h"
#include "document/IDocument.h"
#include "ids/HostClassIDs.h"
#include "layout/IDocumentLayer.h"
#include "layout/ILayerList.h"
#include "layout/INewLayerCmdData.h"
#include "object/CPMUnknown.h"
#include "object/Factory.h"
#include "object/IDataBase.h"
#include "object/InterfacePtr.h"
#include "object/ObjectUtils.h"

namespace {
// The labelling plug-in's relabel request on the document's subject.
constexpr PMIID kRelabelRequestProtocol = kTWTGPrefix + 2;
constexpr ClassID kRelabelRequestChange = kTWTGPrefix + 1;

// The switch's own implementation ID, in its maker's range.
constexpr ImplementationID kLabellingSwitchImpl = 0x5E5A0 + 0;
}  // namespace

namespace {
// Makes the label layer (visible, locked) or locks it.
void LockLabelLayer(IDocument* doc) {
    InterfacePtr<ILayerList> layers(doc, UseDefaultIID());
    if (!layers) return;
    UID layer = layers->FindByName(PMString(kTWTGLabelLayerName));
    if (layer == kInvalidUID) {
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kNewLayerCmdBoss));
        InterfacePtr<INewLayerCmdData> data(cmd, UseDefaultIID());
        if (!data) return;
        data->Set(::GetUIDRef(doc), PMString(kTWTGLabelLayerName), kTrue, kTrue, kFalse, kFalse, kInvalidUID, kTrue, kTrue);
        // Labelling is on either way; the layer only lets the relabel run.
        (void)CmdUtils::ProcessCommand(cmd);
        return;
    }
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kLockLayerCmdBoss));
    InterfacePtr<IBoolData> lock(cmd, UseDefaultIID());
    if (!lock) return;
    cmd->SetItemList(UIDList(doc->GetDocumentDataBase(), layer));
    lock->Set(kTrue);
    (void)CmdUtils::ProcessCommand(cmd);  // as above: the lock only lets the relabel run
}

// Asks the document observer to relabel; true when the document changed.
bool RequestRelabelling(IDocument* doc, ICommand* sender) {
    InterfacePtr<ISubject> subject(doc, UseDefaultIID());
    IDataBase* db = doc->GetDocumentDataBase();
    if (!subject || !db) return false;
    const bool16 wasModified = db->IsModified();
    db->SetModified(kFalse);
    subject->Change(kRelabelRequestChange, kRelabelRequestProtocol, sender);
    const bool changed = db->IsModified();
    db->SetModified(wasModified || changed ? kTrue : kFalse);
    return changed;
}

class TWTGLabellingUtilsImpl : public CPMUnknown<ITWTGLabellingUtils> {
public:
    explicit TWTGLabellingUtilsImpl(IPMUnknown* boss) : CPMUnknown<ITWTGLabellingUtils>(boss) {}
    ErrorCode SwitchLabelling(IDocument* document, bool16 enable) override {
        if (!document) return kFailure;
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kTWTGSetDocPrefsCmdBoss));
        if (!cmd) return kFailure;
        InterfacePtr<ITWTGDocPrefs> record(cmd, IID_ITWTGDOCPREFS);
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
CREATE_PMINTERFACE(TWTGLabellingUtilsImpl, kLabellingSwitchImpl);
}  // namespace
