// Placing a file as a graphic, making it independent of the file, anchoring
// it in a story, and text wrap of page items.
#include "TWTGUtils.h"

#include "TWTGTrace.h"
#include "application/UtilsBoss.h"
#include "commands/CmdUtils.h"
#include "commands/ICommand.h"
#include "commands/IRangeData.h"
#include "commands/IUIDData.h"
#include "files/AFile.h"
#include "graphics/IStandOff.h"
#include "ids/HostClassIDs.h"
#include "layout/IFrameGraphicsUtils.h"
#include "layout/IGeometry.h"
#include "links/IDataLink.h"
#include "links/IDataLinkReference.h"
#include "links/IImportCmdData.h"
#include "links/ILinkState.h"
#include "object/IDataBase.h"
#include "object/InterfacePtr.h"
#include "object/ObjectUtils.h"
#include "object/UIDList.h"
#include "text/ITextModel.h"
#include "text/ITextModelCmds.h"
#include "text/WideString.h"

namespace {
const char* const kFile = "TWTGUtilsInline";
}

// Imports the file into the database and returns the first imported item, provided that it carries
// graphic frame data. A failed command, an empty item list or another kind of item gives
// UIDRef::gNull.
UIDRef TWTGUtils::PlaceFileInFrame(const IDFile& file, IDataBase* db) {
    UIDRef result = UIDRef::gNull;
    InterfacePtr<ICommand> import(CmdUtils::CreateCommand(kImportCmdBoss));
    if (!import) return result;
    InterfacePtr<IImportCmdData> data(import, UseDefaultIID());
    if (!data) return result;
    data->Set(db, file, 0, 1, 0, 0, kInvalidUID);
    if (CmdUtils::ProcessCommand(import) != kSuccess) return UIDRef::gNull;
    // The command's item list is read after processing, since the import puts its new items there.
    const UIDList* items = import->GetItemList();
    if (items && !items->IsEmpty()) {
        UIDRef first = items->GetRef(0);
        InterfacePtr<IPMUnknown> frameData(first, IID_IGRAPHICFRAMEDATA);
        if (frameData) result = first;
    }
    return result;
}

int32 TWTGUtils::CreateImageFrame(IDataBase* db, UIDRef& frame, IDFile file) {
    frame = PlaceFileInFrame(file, db);
    do {
        InterfacePtr<IFrameGraphicsUtils> graphicsUtils(
            static_cast<IFrameGraphicsUtils*>(UtilsBoss::QueryUtils(IID_IFRAMEGRAPHICSUTILS)));
        UIDList graphics = graphicsUtils ? graphicsUtils->GetGraphicsInFrames(UIDList(frame)) : UIDList();
        if (graphics.IsEmpty()) break;
        InterfacePtr<IDataLinkReference> linkRef(frame.GetDataBase(), graphics[0], UseDefaultIID());
        if (!linkRef) {
            TW_FAIL(kFile);
            break;
        }
        InterfacePtr<IDataLink> link(frame.GetDataBase(), linkRef->GetUID(), UseDefaultIID());
        if (!link) {
            TW_FAIL(kFile);
            break;
        }
        InterfacePtr<ILinkState> state(link, UseDefaultIID());
        if (!state) {
            TW_FAIL(kFile);
            break;
        }
        if (state->GetLinkNeedsUpdate() == 1 && state->IsUpdateBlocked(0) != 0) return 1;
        InterfacePtr<ICommand> independent(CmdUtils::CreateCommand(kMakeIndependentCmdBoss));
        if (!independent) {
            TW_FAIL(kFile);
            break;
        }
        independent->SetItemList(UIDList(::GetUIDRef(link)));
        // The file goes whatever the command returned: a failure stays in the
        // global error code, where the labelling run stops.
        (void)CmdUtils::ProcessCommand(independent);
        // The graphic keeps its bytes in the document now; the file is no longer
        // needed, and one that cannot be deleted only stays in the plug-in's folder.
        (void)AFile::Delete(file);
    } while (false);
    return frame.GetDataBase() && frame.ExistsInDB() ? 0 : 1;
}

// Works in two commands: the first inserts an anchor character into the story, the second binds
// the page item to it. Story and item are both checked beforehand, so a wrong reference leaves the
// text untouched.
ErrorCode TWTGUtils::ChangeToInline(const UIDRef& story, const int32& position, const UIDRef& item) {
    InterfacePtr<ITextModel> model(story, UseDefaultIID());
    if (!model) return kFailure;
    InterfacePtr<IGeometry> geometry(item, UseDefaultIID());
    if (!geometry) return kFailure;

    WideStringConstPtr anchor = std::make_shared<WideString>(std::u16string(1, kTextChar_ObjectReplacementCharacter));
    InterfacePtr<ITextModelCmds> modelCmds(model, UseDefaultIID());
    InterfacePtr<ICommand> insert(modelCmds ? modelCmds->InsertCmd(anchor, position, 0) : nullptr);
    ErrorCode err = CmdUtils::ProcessCommand(insert);
    if (err != kSuccess) return err;

    InterfacePtr<ICommand> inlineCmd(CmdUtils::CreateCommand(kChangeToInlineCmdBoss));
    if (!inlineCmd) return kFailure;
    InterfacePtr<IRangeData> range(inlineCmd, UseDefaultIID());
    if (!range) return kFailure;
    // The inserted character has taken the index position, so the range starts and ends there: an
    // insertion at 5 gives the range 5 to 5.
    range->Set(position, position, 0);
    InterfacePtr<IUIDData> uidData(inlineCmd, UseDefaultIID());
    if (!uidData) return kFailure;
    uidData->Set(item);
    // The story is the command's target, while the page item travels as its UID data.
    inlineCmd->SetItemList(UIDList(::GetUIDRef(model)));
    return CmdUtils::ProcessCommand(inlineCmd);
}

// The mode is set on the command's own stand-off data; the item is not touched before the command
// is processed.
ErrorCode TWTGUtils::ChangeTextWrapMode(const UIDRef& item, IStandOff::mode mode) {
    InterfacePtr<ICommand> wrap(CmdUtils::CreateCommand(kTextWrapCmdBoss));
    if (!wrap) return kFailure;
    wrap->SetItemList(UIDList(item));
    InterfacePtr<IStandOff> standOff(wrap, UseDefaultIID());
    if (standOff) standOff->SetMode(mode);
    return CmdUtils::ProcessCommand(wrap);
}
