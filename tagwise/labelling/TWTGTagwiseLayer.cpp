// The label layer: creating and locking it, unlocking it for the user,
// removing it with every label frame, and deleting single page items.
#include "TWTGTagwise.h"

#include "ITWTGDocPrefs.h"
#include "ITWTGLabel.h"
#include "ITWTGLabelInfo.h"
#include "ITWTGPrefs.h"
#include "TWTGID.h"
#include "TWTGStringKeys.h"
#include "TWTGTrace.h"
#include "TWTGUtils.h"
#include "application/UtilsBoss.h"
#include "commands/CmdUtils.h"
#include "commands/IBoolData.h"
#include "commands/ICommand.h"
#include "commands/IIntData.h"
#include "document/IDocument.h"
#include "ids/HostClassIDs.h"
#include "layout/ICollectionUtils.h"
#include "layout/IDocumentLayer.h"
#include "layout/ILayerList.h"
#include "layout/ILockPosition.h"
#include "layout/INewLayerCmdData.h"
#include "object/IDataBase.h"
#include "object/InterfacePtr.h"
#include "object/UIDList.h"

namespace {
// Changes layers and label frames through host commands, so a step counts as done only once its
// command has been processed. No layer UID is kept between calls: FindLabelLayer looks the layer
// up by name each time, so a renamed layer counts as missing. Label frames are recognised by their
// ITWTGLabel marker, not by the layer they lie on, which lets removal and unlocking reach labels
// elsewhere. AddLabels calls CreateNewLayer before it walks the spreads, because walkSpreads stops
// with 1 when the label layer is selected but cannot be found.
const char* const kFile = "TWTGTagwiseLayer";

// Sends the lock-layer command for the layer; false when it could not be made.
bool SetLayerLocked(IDataBase* db, UID layer, bool16 locked) {
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kLockLayerCmdBoss));
    if (!cmd) {
        TW_FAIL(kFile);
        return false;
    }
    cmd->SetItemList(UIDList(db, layer));
    InterfacePtr<IBoolData> data(cmd, UseDefaultIID());
    if (!data) {
        TW_FAIL(kFile);
        return false;
    }
    data->Set(locked);
    // A failure stays in the global error code, where a labelling run stops.
    (void)CmdUtils::ProcessCommand(cmd);
    // True means the command was made and processed, not that the lock changed; callers that need
    // the outcome must look at the global error code.
    return true;
}

// Every page item of the document, or false when the document cannot list them.
bool CollectPageItems(IDocument* document, UIDList& items) {
    InterfacePtr<IPMUnknown> pageItems(document, IID_IDOCUMENTPAGEITEMS);
    InterfacePtr<ICollectionUtils> collection(QueryUtils<ICollectionUtils>());
    if (!pageItems || !collection) {
        TW_FAIL(kFile);
        return false;
    }
    items = collection->GetCollection(pageItems, kPageItemObjectClass, kTrue);
    return true;
}

// An item without the ITWTGLabel interface is an ordinary page item, so a missing marker is a
// normal answer and is not traced.
bool IsLabelFrame(IDataBase* db, UID item) {
    InterfacePtr<ITWTGLabel> marker(db, item, UseDefaultIID());
    return marker && marker->isLabel();
}
}  // namespace

// Kept untranslated so that the lookup by name finds the same layer whatever language the user
// interface runs in.
PMString TWTGTagwise::LabelLayerName() { return PMString(kTWTGLabelLayerName, PMString::kNoTranslate); }

// An empty setting selects the label layer. Otherwise the setting must equal the menu entry as
// translated in the current language, so a setting holding another layer's name gives kFalse.
bool16 TWTGTagwise::SelectsLabelLayer(const PMString& layerSetting) {
    if (layerSetting.IsEmpty()) return kTrue;
    PMString labelLayerEntry(kTWTGTWLayerStringKey);
    labelLayerEntry.Translate();
    return layerSetting == labelLayerEntry ? kTrue : kFalse;
}

// The return value says whether the lookup could be made, not whether the layer exists: a document
// without the layer gives kTrue and kInvalidUID. Callers have to test both.
bool16 TWTGTagwise::FindLabelLayer(IDocument* document, UID& layer) {
    layer = kInvalidUID;
    InterfacePtr<ILayerList> layers(document, UseDefaultIID());
    if (!layers) {
        TW_FAIL(kFile);
        return kFalse;
    }
    layer = layers->FindByName(LabelLayerName());
    return kTrue;
}

ErrorCode TWTGTagwise::CreateNewLayer() {
    if (!fDocument) return kFailure;
    UID layer = kInvalidUID;
    if (!FindLabelLayer(fDocument, layer)) return kFailure;
    IDataBase* db = fDocument->GetDocumentDataBase();

    // An existing layer is reused, so repeated runs add no second one; if it is already locked, no
    // command is spent on it.
    if (layer != kInvalidUID) {
        InterfacePtr<IDocumentLayer> docLayer(db, layer, UseDefaultIID());
        if (docLayer && docLayer->IsLocked()) return kSuccess;
        return SetLayerLocked(db, layer, kTrue) ? kSuccess : kFailure;
    }

    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kNewLayerCmdBoss));
    InterfacePtr<INewLayerCmdData> data(cmd, UseDefaultIID());
    if (!cmd || !data) {
        TW_FAIL(kFile);
        return kFailure;
    }
    data->Set(::GetUIDRef(fDocument), LabelLayerName(), 1, 1, 0, 0, kInvalidUID, 1, 1);
    return CmdUtils::ProcessCommand(cmd);
}

// The page items are collected after the layer is deleted, so the list describes what is left. The
// result reports the layer's deletion alone, and stays kSuccess when there was no layer to delete.
ErrorCode TWTGTagwise::RemoveLayer() {
    if (!fDocument) return kFailure;
    UID layer = kInvalidUID;
    if (!FindLabelLayer(fDocument, layer)) return kFailure;
    IDataBase* db = fDocument->GetDocumentDataBase();
    ErrorCode result = kSuccess;

    if (layer != kInvalidUID) {
        InterfacePtr<IDocumentLayer> docLayer(db, layer, UseDefaultIID());
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kDeleteLayerCmdBoss));
        if (!cmd) {
            TW_FAIL(kFile);
            return kFailure;
        }
        cmd->SetItemList(UIDList(docLayer ? ::GetUIDRef(docLayer) : UIDRef(db, layer)));
        result = CmdUtils::ProcessCommand(cmd);
    }

    // Labels on other layers (the images' own, or a layer the setting names).
    UIDList items;
    if (!CollectPageItems(fDocument, items)) return result;
    for (int32 i = 0; i < items.Length(); ++i) {
        // An earlier deletion may have taken this item with it.
        if (!db->IsValidUID(items[i])) continue;
        if (IsLabelFrame(db, items[i])) DeletePageItem(UIDRef(db, items[i]));
    }
    return result;
}

ErrorCode TWTGTagwise::DeletePageItem(const UIDRef& item) {
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kDeleteCmdBoss));
    if (!cmd) {
        TW_FAIL(kFile);
        return kFailure;
    }
    cmd->SetItemList(UIDList(item));
    return CmdUtils::ProcessCommand(cmd);
}

// With check at 0 the layer is locked without looking at the labels. Otherwise one unlocked label
// is enough to leave the layer as it is: with three mapped labels of which the second is unlocked,
// the loop returns there and the third is not looked at.
void TWTGTagwise::LockTagwiseLayer(IDocument* document, int16 check) {
    if (!document) return;
    IDataBase* db = document->GetDocumentDataBase();
    if (check) {
        InterfacePtr<ITWTGDocPrefs> state(TWTGUtils::QueryDocPrefs(document));
        if (!state) {
            TW_FAIL(kFile);
            return;
        }
        // The layer stays unlocked while any mapped label frame is unlocked.
        const LabelMap map = state->GetLabelMap();
        for (const auto& pair : map) {
            // The pair's value is the item that holds the facts; the frame to test is the one
            // those facts name. Pairs without facts, label or lock interface do not hold the
            // locking back.
            InterfacePtr<ITWTGLabelInfo> facts(db, pair.Value(), UseDefaultIID());
            if (!facts) continue;
            UID label = facts->GetLabelUID();
            if (label == kInvalidUID) continue;
            InterfacePtr<ILockPosition> lock(db, label, UseDefaultIID());
            if (!lock) continue;
            if (!lock->IsLocked()) return;
        }
    }
    UID layer = kInvalidUID;
    if (!FindLabelLayer(document, layer) || layer == kInvalidUID) return;
    SetLayerLocked(db, layer, kTrue);
}

void TWTGTagwise::UnlockTagwiseLayer(IDocument* document, int16 unlockLabels) {
    if (!document) return;
    IDataBase* db = document->GetDocumentDataBase();
    UID layer = kInvalidUID;
    if (!FindLabelLayer(document, layer)) return;
    // A missing layer does not end the call, since label frames on other layers may still need
    // unlocking.
    if (layer != kInvalidUID && !SetLayerLocked(db, layer, kFalse)) return;
    if (!unlockLabels) return;

    UIDList items;
    if (!CollectPageItems(document, items)) return;
    for (int32 i = 0; i < items.Length(); ++i) {
        if (!IsLabelFrame(db, items[i])) continue;
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kLockPositionCmdBoss));
        if (!cmd) continue;
        cmd->SetItemList(UIDList(db, items[i]));
        InterfacePtr<IIntData> data(cmd, UseDefaultIID());
        if (!data) continue;
        data->Set(0);
        (void)CmdUtils::ProcessCommand(cmd);  // as the layer's: the global error code keeps a failure
    }
}

// Three cases: labels kept on another layer give kTrue, a label layer that does not exist yet
// gives kFalse, and an existing one gives its own lock state. So kTrue does not prove that a label
// layer exists.
bool16 TWTGTagwise::IsTagwiseLayerLocked(IDocument* document) {
    InterfacePtr<ITWTGPrefs> prefs(TWTGUtils::QueryPrefs(document));
    if (!prefs) {
        TW_FAIL(kFile);
        return kFalse;
    }
    // Labels kept elsewhere: the label layer's lock does not hold relabelling back.
    if (!SelectsLabelLayer(prefs->getLayerName())) return kTrue;
    UID layer = kInvalidUID;
    if (!FindLabelLayer(document, layer) || layer == kInvalidUID) return kFalse;
    InterfacePtr<IDocumentLayer> docLayer(document->GetDocumentDataBase(), layer, UseDefaultIID());
    return docLayer && docLayer->IsLocked() ? kTrue : kFalse;
}
