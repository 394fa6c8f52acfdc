// Data-version migration, the first step of a labelling run: documents
// whose preferences come from an early version lose their labelling and are
// labelled afresh; those of versions 28 and 29 have the label facts moved
// from the image items to their frames, where the facts live now.
#include "TWTGTagwise.h"

#include "ITWTGDocPrefs.h"
#include "ITWTGLabelInfo.h"
#include "ITWTGPrefs.h"
#include "TWTGLabelFacts.h"
#include "TWTGTrace.h"
#include "TWTGUtils.h"
#include "commands/CmdUtils.h"
#include "commands/ICommand.h"
#include "document/IDocument.h"
#include "links/IDataLink.h"
#include "links/IDataLinkReference.h"
#include "links/ILinkObjectReference.h"
#include "links/ILinksManager.h"
#include "object/InterfacePtr.h"
#include "object/ObjectUtils.h"

namespace {
const char* const kFile = "TWTGTagwiseMigration";

// Early versions: everything labelled is thrown away.
constexpr int16 kFirstEarlyVersion = 1;
// Both ends of each range are inclusive and the ranges adjoin: 27 is still discarded, 28 is
// already converted.
constexpr int16 kLastEarlyVersion = 27;
// Versions that kept the label facts on the image item.
constexpr int16 kFirstFactsOnImageVersion = 28;
constexpr int16 kLastFactsOnImageVersion = 29;
}  // namespace

// 0 means the run may go on, whether or not anything had to be migrated; any other value means the
// migration did not complete. Version 27 goes to migrateEarlyVersion, 28 and 29 to
// migrateFactsToFrames, while 0 or 30 matches neither range and changes nothing.
int32 TWTGTagwise::MigrateDataVersion(ITWTGPrefs* prefs, ITWTGDocPrefs* docPrefs) {
    if (!prefs || !docPrefs || !fDocument) return 1;
    const int16 version = prefs->GetDataVersion();
    if (version >= kFirstEarlyVersion && version <= kLastEarlyVersion) return migrateEarlyVersion();
    if (version >= kFirstFactsOnImageVersion && version <= kLastFactsOnImageVersion)
        return migrateFactsToFrames(docPrefs);
    return 0;
}

int32 TWTGTagwise::migrateEarlyVersion() {
    // The version is reset before the labels are removed, so when the reset command cannot be made
    // the existing labelling is left whole.
    if (!resetDataVersion()) return 1;
    RemoveLabels();
    return 0;
}

// Works in three steps: copy the facts of the mapped images and redirect their pairs, store the
// changed map, then copy the facts of images the map does not cover. The version is reset last, so
// an early return leaves the old number in place.
int32 TWTGTagwise::migrateFactsToFrames(ITWTGDocPrefs* docPrefs) {
    IDataBase* db = ::GetDataBase(fDocument);
    LabelMap map = docPrefs->GetLabelMap();

    for (KeyValuePair<UID, UID>& pair : map) {
        InterfacePtr<ITWTGLabelInfo> facts(db, pair.Value(), IID_ITWTGLABELINFO);
        if (!facts) continue;
        const UID holder = getLabelInfoUID(facts);
        // A pair whose frame cannot take the facts keeps its value; the
        // others are still moved.
        if (copyFactsToHolder(db, facts, holder)) pair.Value() = holder;
    }

    {
        InterfacePtr<ICommand> cmd(TWTGUtils::CreateSetDocPrefsCmd(docPrefs));
        InterfacePtr<ITWTGDocPrefs> record(cmd, IID_ITWTGDOCPREFS);
        if (!cmd || !record) {
            TW_FAIL(kFile);
            return 1;
        }
        record->SetLabelMap(map);
        const ErrorCode result = CmdUtils::ProcessCommand(cmd);
        // Without a stored map the pairs would still name the images, so the migration stops here
        // with the command's own error code.
        if (result != kSuccess) return result;
    }

    // Images whose facts no pair names (a hidden label, say).
    InterfacePtr<ILinksManager> links(fDocument, IID_ILINKSMANAGER);
    if (links) {
        for (int32 i = 0; i < links->GetLinkCount(); ++i) {
            const UID linkUID = links->GetNthLinkUID(i);
            InterfacePtr<IDataLink> link(db, linkUID, IID_IDATALINK);
            if (!link) continue;
            InterfacePtr<ILinkObjectReference> owner(link, IID_ILINKOBJECTREFERENCE);
            if (!owner) continue;
            InterfacePtr<ITWTGLabelInfo> facts(db, owner->GetUID(), IID_ITWTGLABELINFO);
            // Links of every kind are walked, and an owner that carries no label facts has nothing
            // to move.
            if (!facts) continue;
            const UID holder = getLabelInfoUID(facts);
            bool moved = false;
            // Compares holders, because a pair moved by the first loop now has the frame as its
            // value. A pair whose copy failed still names the image, so its holder is not found
            // here and the copy is tried once more.
            for (const KeyValuePair<UID, UID>& pair : map)
                if (pair.Value() == holder) moved = true;
            if (moved) continue;
            copyFactsToHolder(db, facts, holder);
        }
    }

    if (!resetDataVersion()) return 1;
    return 0;
}

bool16 TWTGTagwise::copyFactsToHolder(IDataBase* db, ITWTGLabelInfo* facts, const UID& holder) {
    const PMString imageName = migratedImageName(db, facts);
    InterfacePtr<ICommand> cmd(TWTGUtils::CreateSetPageitemLabelInfoCmd(UIDRef(db, holder)));
    InterfacePtr<ITWTGLabelInfo> record(cmd, IID_ITWTGLABELINFO);
    if (!cmd || !record) {
        TW_FAIL(kFile);
        return kFalse;
    }
    TWTGLabelFacts copied = TWTGLabelFacts::ReadFrom(facts);
    copied.fImageName = imageName;
    copied.WriteTo(record);
    // A failure stays in the global error code, where the run stops.
    (void)CmdUtils::ProcessCommand(cmd);
    return kTrue;
}

// The item is the facts interface of the image, from which the link reference on the same object
// is queried. An item without a link gives an empty name, which does not stop the other facts from
// being copied.
PMString TWTGTagwise::migratedImageName(IDataBase* db, IPMUnknown* item) {
    PMString name;
    InterfacePtr<IDataLinkReference> reference(item, IID_IDATALINKREFERENCE);
    if (!reference) return name;
    InterfacePtr<IDataLink> link(db, reference->GetUID(), IID_IDATALINK);
    // Clearing the name makes sure that a failed lookup yields an empty name and not a partly
    // filled one.
    if (!link || link->GetBaseName(&name) != kSuccess) name.Clear();
    return name;
}

bool16 TWTGTagwise::resetDataVersion() {
    InterfacePtr<ICommand> cmd(TWTGUtils::CreateSetPrefsCmd(fDocument));
    InterfacePtr<ITWTGPrefs> record(cmd, IID_ITWTGPREFS);
    if (!cmd || !record) {
        TW_FAIL(kFile);
        return kFalse;
    }
    record->resetDataVersion();
    // A version not reset is migrated again by the next run.
    (void)CmdUtils::ProcessCommand(cmd);
    return kTrue;
}
