// The document observer: automatic relabelling after layout commands, the
// reset when the label layer is deleted, and the panel refresh after layer
// commands.
#include "TWTGDocObserver.h"

#include "ITWTGDocPrefs.h"
#include "ITWTGLabel.h"
#include "ITWTGPrefs.h"
#include "TWTGHostCommands.h"
#include "TWTGID.h"
#include "TWTGStringKeys.h"
#include "TWTGTagwise.h"
#include "TWTGTrace.h"
#include "TWTGUtils.h"
#include "application/UtilsBoss.h"
#include "commands/CmdUtils.h"
#include "commands/ICommand.h"
#include "commands/ISubject.h"
#include "document/IDocument.h"
#include "ids/HostClassIDs.h"
#include "layout/IDocumentLayer.h"
#include "layout/IHierarchy.h"
#include "object/Factory.h"
#include "object/IDataBase.h"
#include "object/InterfacePtr.h"
#include "object/ObjectUtils.h"
#include "ui/IPalettePanelUtils.h"

namespace {
const char* const kFile = "TWTGDocObserver";

// The change on the labelling-state protocol that asks for a relabel.
constexpr ClassID kTWTGDocPrefsUpdateMessage = kTWTGPrefix + 1;
// A layer command of the host after which the panel re-reads the layers (as
// after a layer's deletion, kDeleteLayerCmdBoss).
constexpr ClassID kLayerPanelCmdClass = 0x0309;
// After these host commands the document is relabelled, in this order of test;
// named where the host's headers name them, the others are item commands the
// host leaves unnamed.
constexpr ClassID kRelabelCmdClasses[] = {0x2C28, kResizeItemsCmdBoss, 0x2C13, 0x2C26, kMoveRelativeCmdBoss,
                                          0x0F03, 0x7313, 0x2C02, kTWTGBarcodeImageCmdClass, 0x2C2B, 0x2C29,
                                          0x7319, 0x2C24, 0x8C10, kShowLayerCmdBoss, 0x8C0F, 0x0F05};
constexpr int16 kTraceAutomaticUpdate = 100;

// A plain membership test: the answer does not depend on the order of the table, so a class can be
// added anywhere in it.
bool IsRelabelClass(ClassID cls) {
    for (ClassID c : kRelabelCmdClasses)
        if (c == cls) return true;
    return false;
}

// The name of the layer that holds the labels, by the layer setting.
PMString LabelLayerName(ITWTGPrefs* prefs) {
    // An empty setting and the translated caption of the default both select the fixed label layer
    // name; any other text is taken as the layer's own name.
    PMString setting = prefs->getLayerName();
    PMString labelLayerKey(kTWTGTWLayerStringKey);
    // Translated before the comparison, because the setting may hold the caption as displayed and
    // not its key.
    labelLayerKey.Translate();
    if (setting.IsEmpty() || setting == labelLayerKey) return PMString(kTWTGLabelLayerName, PMString::kNoTranslate);
    return setting;
}

// Carrying the label interface is not enough; isLabel must also confirm it, so an item that has
// the interface without being a label does not count.
bool IsSetLabel(IDataBase* db, UID uid) {
    InterfacePtr<ITWTGLabel> label(db, uid, IID_ITWTGLABEL);
    return label && label->isLabel();
}

bool AnySetLabel(const UIDList& list) {
    for (int32 i = 0; i < list.Length(); ++i)
        if (IsSetLabel(list.GetDataBase(), list.At(i))) return true;
    return false;
}
}  // namespace

TWTGDocObserver::TWTGDocObserver(IPMUnknown* boss) : CObserver(boss, IID_ITWTGDOCOBSERVER) {}

TWTGDocObserver::~TWTGDocObserver() = default;

void TWTGDocObserver::AutoAttach() {
    CObserver::AutoAttach();
    AttachDocument();
}

void TWTGDocObserver::AutoDetach() {
    CObserver::AutoDetach();
    DetachDocument();
}

// May be called repeatedly: each protocol is attached only if it is not already. The document
// command protocol brings the host's commands, the other one the changes of the labelling state.
void TWTGDocObserver::AttachDocument() {
    InterfacePtr<ISubject> subject(this, IID_ISUBJECT);
    if (!subject) return;
    for (PMIID protocol : {IID_IDOCUMENT_COMMAND_PROTOCOL, IID_ITWTGDOCPREFS})
        if (!subject->IsAttached(this, protocol, IID_ITWTGDOCOBSERVER))
            (void)subject->AttachObserver(this, protocol, IID_ITWTGDOCOBSERVER);  // not attached: checked
}

// Must name the same protocols and observer ID as AttachDocument, or an attachment would be left
// behind.
void TWTGDocObserver::DetachDocument() {
    InterfacePtr<ISubject> subject(this, IID_ISUBJECT);
    if (!subject) return;
    for (PMIID protocol : {IID_IDOCUMENT_COMMAND_PROTOCOL, IID_ITWTGDOCPREFS})
        if (subject->IsAttached(this, protocol, IID_ITWTGDOCOBSERVER))
            subject->DetachObserver(this, protocol, IID_ITWTGDOCOBSERVER);
}

// One notification can pass both the chain and the last test. A layer deletion arrives twice:
// before the command it goes to LabelLayerGoing, while the layer's name can still be read, and
// afterwards it refreshes the panel.
void TWTGDocObserver::Update(const ClassID& theChange, ISubject*, const PMIID& protocol, void* changedBy) {
    auto* sender = static_cast<IPMUnknown*>(changedBy);
    // Without a sender the class becomes invalid and commandProtocol false, so none of the command
    // branches runs.
    const ClassID senderClass = sender ? ::GetClass(sender) : kInvalidClass;
    const bool commandProtocol = sender && protocol == IID_IDOCUMENT_COMMAND_PROTOCOL;

    if (protocol == IID_ITWTGDOCPREFS && theChange == kTWTGDocPrefsUpdateMessage) {
        InterfacePtr<ICommand> cmd(sender, IID_ICOMMAND);
        if (cmd) UpdateLabels(cmd->GetItemList());
        // Traced even when UpdateLabels decided to leave the labels alone, so this line shows that
        // the message came, not that labels were rebuilt.
        TW_TRACE(kTraceAutomaticUpdate, kFile, "Automatic Update2");
    } else if (commandProtocol && theChange == kBeforeDoMessage && senderClass == kDeleteLayerCmdBoss) {
        InterfacePtr<ICommand> cmd(sender, IID_ICOMMAND);
        if (cmd) LabelLayerGoing(cmd);
    } else if (commandProtocol && theChange == kAfterDoMessage && IsRelabelClass(senderClass)) {
        InterfacePtr<ICommand> cmd(sender, IID_ICOMMAND);
        if (cmd) UpdateLabels(cmd->GetItemList());
        TW_TRACE(kTraceAutomaticUpdate, kFile, "Automatic Update1");
    }

    if (commandProtocol && theChange == kAfterDoMessage &&
        (senderClass == kDeleteLayerCmdBoss || senderClass == kLayerPanelCmdClass))
        RefreshPanel();
}

void TWTGDocObserver::LabelLayerGoing(ICommand* deleteLayer) {
    const UIDList* items = deleteLayer->GetItemList();
    if (!items) return;
    InterfacePtr<ITWTGPrefs> prefs(TWTGUtils::QueryPrefs(this));
    if (!prefs) {
        TW_FAIL(kFile);
        return;
    }
    const PMString labelLayer = LabelLayerName(prefs);
    for (int32 i = 0; i < items->Length(); ++i) {
        InterfacePtr<IDocumentLayer> layer(items->GetDataBase(), items->At(i), IID_IDOCUMENTLAYER);
        if (!layer) continue;
        // Layers are matched by name. The first match settles the matter, since each path below
        // returns; a list without a match changes nothing.
        if (!(layer->GetName() == labelLayer)) continue;

        // The layer that holds the labels is about to go: forget the labels
        // and switch labelling off. Should that not complete, labelling stays
        // on, and so does this observer.
        SetEnabled(kFalse);
        // Without a document the reset is skipped, but labelling is still switched off below.
        InterfacePtr<IDocument> document(this, IID_IDOCUMENT);
        if (document) {
            TWTGTagwise labeller(document);
            labeller.ResetLabels(kTrue);
        }
        InterfacePtr<ITWTGDocPrefs> docPrefs(TWTGUtils::QueryDocPrefs(this));
        if (!docPrefs) {
            TW_FAIL(kFile);
            SetEnabled(kTrue);
            return;
        }
        InterfacePtr<ICommand> cmd(TWTGUtils::CreateSetDocPrefsCmd(docPrefs));
        // The command carries its own settings record. The values set on it reach the document's
        // preferences when the command is processed, not before.
        InterfacePtr<ITWTGDocPrefs> record(cmd, IID_ITWTGDOCPREFS);
        if (!cmd || !record) {
            TW_FAIL(kFile);
            SetEnabled(kTrue);
            return;
        }
        record->SetSmartDisable();
        record->SetEnabled(kFalse);
        (void)CmdUtils::ProcessCommand(cmd);  // its outcome is read back below
        // Still enabled after processing means the command did not take effect, so the observer is
        // turned on again to match.
        if (docPrefs->GetEnabled()) {
            TW_FAIL(kFile);
            SetEnabled(kTrue);
            return;
        }
        // This observer is still disabled here, so the panel is told directly instead of through
        // the after-command branch of Update.
        RefreshPanel();
        return;
    }
}

// One label among the items is enough to stop: with three items of which the second lies inside a
// label frame, nothing is relabelled. A nil or empty list skips these checks and goes straight to
// the document's own conditions.
void TWTGDocObserver::UpdateLabels(const UIDList* items) {
    if (items) {
        IDataBase* db = items->GetDataBase();
        for (int32 i = 0; i < items->Length(); ++i) {
            const UID uid = items->At(i);
            if (IsSetLabel(db, uid)) return;
            InterfacePtr<IHierarchy> hierarchy(db, uid, IID_IHIERARCHY);
            // An item outside the hierarchy has nothing above or below to search, so its own label
            // state, tested just before, decides.
            if (!hierarchy) continue;
            UIDList below(db);
            // The interface ID narrows the search to items that can be labels; AnySetLabel then
            // finds those that are.
            hierarchy->GetDescendents(&below, IID_ITWTGLABEL, 0);
            if (AnySetLabel(below)) return;
            UIDList above(db);
            hierarchy->GetAncestors(&above, IID_ITWTGLABEL);
            if (AnySetLabel(above)) return;
        }
    }
    InterfacePtr<IDocument> document(this, IID_IDOCUMENT);
    if (!document) return;
    if (!TWTGTagwise::IsTagwiseLayerLocked(document)) return;
    InterfacePtr<ITWTGDocPrefs> docPrefs(TWTGUtils::QueryDocPrefs(this));
    if (!docPrefs || !docPrefs->GetEnabled()) return;

    // Building labels runs commands that are themselves in the relabel table, such as the barcode
    // image command. Left enabled, the observer would answer them by relabelling again.
    SetEnabled(kFalse);
    {
        // The inner block destroys the labeller before the observer is enabled again, so its
        // clean-up also falls within the pause.
        TWTGTagwise labeller(document);
        labeller.AddLabels(0);
    }
    SetEnabled(kTrue);
}

void TWTGDocObserver::RefreshPanel() {
    InterfacePtr<IPalettePanelUtils> panels(static_cast<IPalettePanelUtils*>(
        UtilsBoss::QueryUtils(IID_IPALETTEPANELUTILS)));
    if (!panels) return;
    InterfacePtr<IPMUnknown> panel(panels->QueryPanelByWidgetID(kTWTGPanelWidgetID));
    if (!panel) return;
    InterfacePtr<ISubject> subject(panel, IID_ISUBJECT);
    if (!subject) return;
    // The sender travels as an untyped pointer, so the cast settles which base class the address
    // stands for.
    subject->Change(kTWTGPanelRefreshMessage, IID_ITWTGPANELREFRESH, static_cast<IObserver*>(this));
}

CREATE_PMINTERFACE(TWTGDocObserver, kTWTGDocObserverImpl);
