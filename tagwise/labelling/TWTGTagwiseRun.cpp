// The labelling run: every label of a document brought up to date in one
// named command sequence; and the typographer's quotes switch it uses.
#include "TWTGTagwise.h"
#include "commands/CmdUtils.h"
#include "commands/IBoolData.h"
#include "commands/ICommand.h"
#include "commands/ICommandSequence.h"
#include "commands/IObserver.h"
#include "commands/IUIDData.h"
#include "document/IDocument.h"
#include "ids/HostClassIDs.h"
#include "layout/IDocumentLayer.h"
#include "layout/IHierarchy.h"
#include "layout/IMasterSpreadList.h"
#include "layout/ISpread.h"
#include "layout/ISpreadLayer.h"
#include "layout/ISpreadList.h"
#include "object/IDataBase.h"
#include "object/InterfacePtr.h"
#include "object/ObjectUtils.h"
#include "object/UIDList.h"
#include "text/ITextOptions.h"
#include "ITWTGDocPrefs.h"
#include "ITWTGLabelInfo.h"
#include "ITWTGPrefs.h"
#include "TWTGID.h"
#include "TWTGStringKeys.h"
#include "TWTGTrace.h"
#include "TWTGUtils.h"

namespace {
const char* const kFile = "TWTGTagwiseRun";
}

int32 TWTGTagwise::AddLabels(int16 force) {
    fForceUpdate = force;
    InterfacePtr<ITWTGPrefs> prefs(TWTGUtils::QueryPrefs(fDocument));
    if (!prefs) return 1;
    InterfacePtr<ITWTGDocPrefs> docPrefs(TWTGUtils::QueryDocPrefs(fDocument));
    if (!docPrefs || !fOwnsMutex || !fDocument) return 1;

    const int32 migration = MigrateDataVersion(prefs, docPrefs);
    if (migration != 0) return migration;

    fNewLabelMap.clear();
    fMapIndex.fNewLabels.clear();
    fMapIndex.fReplacedLabels.clear();
    fMapIndex.fHandledFrames.clear();
    fLabelStyles = prefs->getLabelStyles();

    // The run must not trigger the document observer with its own commands.
    bool16 observerWasOn = kFalse;
    {
        InterfacePtr<IObserver> observer(fDocument, IID_ITWTGDOCOBSERVER);
        if (observer && observer->IsEnabled()) {
            observer->SetEnabled(kFalse);
            observerWasOn = kTrue;
        }
    }
    auto restoreObserver = [this, observerWasOn]() {
        if (!observerWasOn) return;
        InterfacePtr<IObserver> observer(fDocument, IID_ITWTGDOCOBSERVER);
        if (observer) observer->SetEnabled(kTrue);
    };

    ICommandSequence* sequence = CmdUtils::BeginCommandSequence();
    if (!sequence) {
        TW_FAIL(kFile);
        restoreObserver();
        return 1;
    }
    // The host's sequences have no second operation to call here.
    sequence->SetName(PMString(kTWTGAddAdornmentsCmdNameKey, PMString::kTranslateLater));

    const LabelMap stored = docPrefs->GetLabelMap();
    fOldLabelMap = stored;
    indexOldMap();
    fNewLabelMap.reserve(fOldLabelMap.size());
    // A run handles about as many frames and labels as the map holds.
    fMapIndex.fHandledFrames.reserve(fOldLabelMap.size());
    fMapIndex.fNewLabels.reserve(fOldLabelMap.size());

    UID existingLayer = kInvalidUID;
    fLabelLayerWasMissing = FindLabelLayer(fDocument, existingLayer) && existingLayer == kInvalidUID;
    if (SelectsLabelLayer(prefs->getLayerName())) CreateNewLayer();

    int32 status = 1;
    const UIDRef workspace = fDocument->GetDocWorkSpace();
    InterfacePtr<ITextOptions> textOptions(workspace, UseDefaultIID());
    if (!textOptions) {
        TW_FAIL(kFile);
    } else {
        const bool16 quotesWereOn = textOptions->GetTypographersQuotes();
        SetTypographersQuotes(kFalse);
        status = walkSpreads(kTrue);
        if (status == 0) status = walkSpreads(kFalse);
        compactOldMap();
        if (quotesWereOn) SetTypographersQuotes(kTrue);

        LabelMap record;
        if (status == 0) {
            handleLeftovers();
            fOldLabelMap.clear();
            record.swap(fNewLabelMap);
        } else {
            // A run that stopped keeps the old pairs of the labels it did not
            // reach, and names the labels it made: the map then names every
            // label frame there is, and no frame the run deleted.
            IDataBase* db = fDocument->GetDocumentDataBase();
            for (const auto& pair : fOldLabelMap)
                if (db->IsValidUID(pair.Key())) record.push_back(pair);
            for (const auto& pair : fNewLabelMap) record.push_back(pair);
        }
        // A map that is already the document's is not recorded again: the
        // run's step then costs what the run changed, not the whole map twice.
        if (record != stored) {
            InterfacePtr<ICommand> mapCmd(TWTGUtils::CreateSetDocPrefsCmd(docPrefs));
            InterfacePtr<ITWTGDocPrefs> mapChange(mapCmd, UseDefaultIID());
            if (mapCmd && mapChange) {
                mapChange->SetLabelMap(record);
                const ErrorCode recorded = CmdUtils::ProcessCommand(mapCmd);
                // Labels whose map was not recorded are not a finished run.
                if (status == 0 && recorded != kSuccess) status = recorded;
            } else {
                TW_FAIL(kFile);
                if (status == 0) status = 1;
            }
        }
    }

    compactOldMap();
    (void)CmdUtils::EndCommandSequence(sequence);  // fails only for a sequence not open
    if (status != 0) TWTGUtils::InformationDialog(PMString("Error, aborting", PMString::kNoTranslate));
    restoreObserver();
    return status;
}

int32 TWTGTagwise::walkSpreads(bool16 masters) {
    IDataBase* db = fDocument->GetDocumentDataBase();
    InterfacePtr<ITWTGPrefs> prefs(TWTGUtils::QueryPrefs(fDocument));
    const bool16 onLabelLayer = prefs && SelectsLabelLayer(prefs->getLayerName());

    int32 count = 0;
    InterfacePtr<IMasterSpreadList> masterList(masters ? fDocument : nullptr, UseDefaultIID());
    InterfacePtr<ISpreadList> spreadList(masters ? nullptr : fDocument, UseDefaultIID());
    if (masters) {
        // A document without master spreads has nothing to label there.
        if (!masterList) return 0;
        count = masterList->GetMasterSpreadCount();
    } else {
        // Without its spreads the run cannot tell which labels are left over.
        if (!spreadList) {
            TW_FAIL(kFile);
            return 1;
        }
        count = spreadList->GetSpreadCount();
    }

    for (int32 n = 0; n < count; ++n) {
        const UID spreadUID = masters ? masterList->GetNthMasterSpreadUID(n) : spreadList->GetNthSpreadUID(n);
        InterfacePtr<ISpread> spread(db, spreadUID, UseDefaultIID());
        // A spread that cannot be had fails the run: treating the spreads not
        // visited as empty would delete their labels as leftovers.
        if (!spread) {
            TW_FAIL(kFile);
            return 1;
        }
        if (onLabelLayer) {
            UID layer = kInvalidUID;
            if (!FindLabelLayer(fDocument, layer) || layer == kInvalidUID) {
                TW_TRACE(kTWTraceLayer, kFile, "Could not get layer UID");
                return 1;
            }
            InterfacePtr<IDocumentLayer> documentLayer(db, layer, UseDefaultIID());
            if (!documentLayer) {
                TW_FAIL(kFile);
                return 1;
            }
            InterfacePtr<ISpreadLayer> spreadLayer(spread->QueryLayer(documentLayer, 0, kFalse));
            if (!spreadLayer) {
                TW_FAIL(kFile);
                return 1;
            }
            fLabelLayerUID = ::GetUID(spreadLayer);
        }

        for (int32 p = 0; p < spread->GetNumPages(); ++p) {
            UIDList items(db);
            spread->GetItemsOnPage(p, &items, kTrue, kTrue);
            for (int32 i = 0; i < items.Length(); ++i) {
                // A label frame listed here may be gone already, replaced by
                // the label of an image before it: skip it, on master spreads too.
                if (!db->IsValidUID(items[i])) continue;
                InterfacePtr<IHierarchy> item(db, items[i], UseDefaultIID());
                if (!item) {
                    if (masters) TW_FAIL(kFile);
                    break;
                }
                const int32 status = (masters && fOmitMasterPages) ? ResetLabel(db, item, spread)
                                                                   : CreateLabel(db, item, spread);
                if (status != 0) return status;
            }
        }
    }
    return 0;
}

void TWTGTagwise::handleLeftovers() {
    IDataBase* db = fDocument->GetDocumentDataBase();
    for (const auto& pair : fOldLabelMap) {
        bool16 frameDeleted = kFalse;
        if (db->IsValidUID(pair.Key()) && isDeletableLabel(db, pair.Key()))
            frameDeleted = DeletePageItem(UIDRef(db, pair.Key())) == kSuccess;

        InterfacePtr<IHierarchy> labelled(db, pair.Value(), UseDefaultIID());
        if (!labelled) continue;
        bool16 clear = !isPageItemVisible(labelled);
        if (!clear && frameDeleted) {
            // Facts that still name the deleted frame would later be taken for
            // a label the user deleted, hiding the image's label for good.
            InterfacePtr<ITWTGLabelInfo> facts(labelled, UseDefaultIID());
            clear = facts && facts->GetLabelUID() == pair.Key();
        }
        if (clear) clearLabelUIDs(db, pair.Value());
    }
}

void TWTGTagwise::SetTypographersQuotes(bool16 on) {
    if (!fDocument) return;
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kTypographersQuotesCmdBoss));
    InterfacePtr<IUIDData> workspace(cmd, UseDefaultIID());
    InterfacePtr<IBoolData> value(cmd, UseDefaultIID());
    if (!cmd || !workspace || !value) {
        TW_FAIL(kFile);
        return;
    }
    workspace->Set(fDocument->GetDocWorkSpace());
    value->Set(on);
    // A failure stays in the global error code, where the run stops.
    (void)CmdUtils::ProcessCommand(cmd);
}
