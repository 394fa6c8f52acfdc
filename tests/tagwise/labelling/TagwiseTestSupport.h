#pragma once
// A JSON fixture document opened in the host with the plug-in loaded, and
// what the labeller's tests look at: the linked images, their frames' label
// facts, the label map and the label frames with their text.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HostFixture.h"
#include "ITWTGDocPrefs.h"
#include "ITWTGLabel.h"
#include "ITWTGLabelInfo.h"
#include "ITWTGPrefs.h"
#include "TWTGTagwise.h"
#include "TagwiseTestPeer.h"
#include "TWTGUtils.h"
#include "commands/CmdUtils.h"
#include "commands/CommandProcessor.h"
#include "commands/ICommand.h"
#include "document/IDocument.h"
#include "ids/HostClassIDs.h"
#include "json/DocumentJson.h"
#include "layout/IGeometry.h"
#include "layout/IHierarchy.h"
#include "layout/ILayerList.h"
#include "layout/ICollectionUtils.h"
#include "layout/IMasterSpreadList.h"
#include "layout/IPointListData.h"
#include "layout/ISpread.h"
#include "layout/ISpreadLayer.h"
#include "application/UtilsBoss.h"
#include "layout/ISpreadList.h"
#include "layout/TransformUtils.h"
#include "links/IDataLinkReference.h"
#include "object/IDataBase.h"
#include "object/InterfacePtr.h"
#include "object/ObjectUtils.h"
#include "object/UIDList.h"
#include "text/ITextAccess.h"
#include "text/ITextModel.h"
#include "ui/CAlert.h"
#include "ui/AlertRecorder.h"
#include "ui/ILayoutUIUtils.h"
#include "ui/FrontDocument.h"

namespace twtest {

class TagwiseDocFixture : public HostFixture {
protected:
    void TearDown() override {
        fPrefs.reset();
        HostFixture::TearDown();
    }
    // Opens tests/fixtures/<name> and makes it the front document.
    void Open(const std::string& name) {
        std::string error;
        fDoc = host::LoadDocumentJson(std::string(TW_SOURCE_DIR) + "/tests/fixtures/" + name, &error);
        ASSERT_NE(fDoc, nullptr) << error;
        fDB = fDoc->GetDocumentDataBase();
        host::SetFrontDocument(fDoc);
        fPrefs.reset(TWTGUtils::QueryPrefs(fDoc));
        ASSERT_TRUE(fPrefs);
        host::CommandProcessor::Get().ClearUndo();
    }
    int32 Run(int16 force) {
        TWTGTagwise labeller(fDoc);
        return labeller.AddLabels(force);
    }
    // Changes document settings through the set-preferences command.
    template <typename F>
    void ChangePrefs(F change) {
        InterfacePtr<ICommand> cmd(TWTGUtils::CreateSetPrefsCmd(fDoc));
        InterfacePtr<ITWTGPrefs> record(cmd, UseDefaultIID());
        ASSERT_TRUE(cmd && record);
        change(record.get());
        ASSERT_EQ(CmdUtils::ProcessCommand(cmd), kSuccess);
    }
    // Labels show the file name alone, and sit where the placement puts them
    // without displacement.
    void ShowFileNameOnly() {
        ChangePrefs([](ITWTGPrefs* p) {
            p->SetShowFilename(kTrue);
            p->SetShowLinkStatus(kFalse);
            p->SetShowPath(kFalse);
            p->SetShowLastMod(kFalse);
            p->SetShowResolution(kFalse);
            p->SetShowScale(kFalse);
            p->SetShowSize(kFalse);
            p->SetShowComment(kFalse);
        });
    }
    // Moves a page item by (dx, dy) as the user's move does.
    void MoveBy(UID item, PMReal dx, PMReal dy) {
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kMoveRelativeCmdBoss));
        InterfacePtr<IPointListData> by(cmd, UseDefaultIID());
        ASSERT_TRUE(cmd && by);
        cmd->SetItemList(UIDList(fDB, item));
        by->Set(PMPoint(dx, dy));
        ASSERT_EQ(CmdUtils::ProcessCommand(cmd), kSuccess);
    }
    // Deletes a page item as the user does.
    void Delete(UID item) {
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kDeleteCmdBoss));
        ASSERT_TRUE(cmd);
        cmd->SetItemList(UIDList(fDB, item));
        ASSERT_EQ(CmdUtils::ProcessCommand(cmd), kSuccess);
    }
    // Changes the facts of one frame through the set-page-item-label-info command.
    template <typename F>
    void ChangeFacts(UID frame, F change) {
        InterfacePtr<ICommand> cmd(TWTGUtils::CreateSetPageitemLabelInfoCmd(UIDRef(fDB, frame)));
        InterfacePtr<ITWTGLabelInfo> record(cmd, UseDefaultIID());
        ASSERT_TRUE(cmd && record);
        change(record.get());
        ASSERT_EQ(CmdUtils::ProcessCommand(cmd), kSuccess);
    }

    // Every page item of the document, spreads then master spreads, parents first.
    UIDList PageItems() const {
        InterfacePtr<ICollectionUtils> collection(QueryUtils<ICollectionUtils>());
        InterfacePtr<IPMUnknown> items(fDoc, IID_IDOCUMENTPAGEITEMS);
        return collection->GetCollection(items, kPageItemObjectClass, kTrue);
    }
    // The linked images of the spreads, or of the master spreads, in collection order.
    std::vector<UID> Images(bool masters = false) const {
        std::vector<UID> out;
        const UIDList all = PageItems();
        for (int32 i = 0; i < all.Length(); ++i) {
            InterfacePtr<IDataLinkReference> link(fDB, all[i], UseDefaultIID());
            InterfacePtr<IHierarchy> hierarchy(link, UseDefaultIID());
            if (!link || !hierarchy) continue;
            InterfacePtr<IPMUnknown> spread(fDB, hierarchy->GetSpreadUID(), IID_ISPREAD);
            if ((::GetClass(spread) == kMasterSpreadBoss) == masters) out.push_back(all[i]);
        }
        return out;
    }
    UID FrameOf(UID image) const {
        InterfacePtr<IHierarchy> hierarchy(fDB, image, UseDefaultIID());
        return hierarchy ? hierarchy->GetParentUID() : kInvalidUID;
    }
    std::vector<UID> Frames(bool masters = false) const {
        std::vector<UID> out;
        for (UID image : Images(masters)) out.push_back(FrameOf(image));
        return out;
    }
    InterfacePtr<ITWTGLabelInfo> Facts(UID frame) const { return InterfacePtr<ITWTGLabelInfo>(fDB, frame, UseDefaultIID()); }
    UID LabelOf(UID frame) const {
        auto facts = Facts(frame);
        return facts ? facts->GetLabelUID() : kInvalidUID;
    }
    bool Exists(UID uid) const { return uid != kInvalidUID && fDB->IsValidUID(uid); }
    bool IsLabelFrame(UID uid) const {
        InterfacePtr<ITWTGLabel> marker(fDB, uid, UseDefaultIID());
        return Exists(uid) && marker && marker->isLabel();
    }
    LabelMap Map() const {
        InterfacePtr<ITWTGDocPrefs> docPrefs(TWTGUtils::QueryDocPrefs(fDoc));
        return docPrefs ? docPrefs->GetLabelMap() : LabelMap();
    }
    // Every page item of the document that carries a set label marker.
    std::vector<UID> LabelFrames() const {
        std::vector<UID> out;
        const UIDList all = PageItems();
        for (int32 i = 0; i < all.Length(); ++i)
            if (IsLabelFrame(all[i])) out.push_back(all[i]);
        return out;
    }
    // The label's text, without the story's final paragraph end.
    std::u16string LabelText(UID frame) const {
        auto facts = Facts(frame);
        InterfacePtr<ITextModel> story(fDB, facts ? facts->GetLabelStoryUID() : kInvalidUID, UseDefaultIID());
        InterfacePtr<ITextAccess> access(story, UseDefaultIID());
        if (!access) return u"<no story>";
        WideString text;
        access->CopyText(0, story->TotalLength() - 1, &text);
        return text.GetUTF16();
    }
    PMRect Box(UID item) const {
        InterfacePtr<IGeometry> geometry(fDB, item, UseDefaultIID());
        return geometry ? PasteboardBounds(geometry) : PMRect();
    }
    UID Layer(const char* name) const {
        InterfacePtr<ILayerList> layers(fDoc, UseDefaultIID());
        return layers ? layers->FindByName(PMString(name)) : kInvalidUID;
    }
    // The spread layer that holds the item.
    UID SpreadLayerOf(UID item) const {
        InterfacePtr<IHierarchy> hierarchy(fDB, item, UseDefaultIID());
        return hierarchy ? hierarchy->GetLayerUID() : kInvalidUID;
    }
    // The document layer that holds the item.
    UID DocLayerOf(UID item) const {
        InterfacePtr<IHierarchy> hierarchy(fDB, item, UseDefaultIID());
        InterfacePtr<ISpreadLayer> spreadLayer(fDB, hierarchy ? hierarchy->GetLayerUID() : kInvalidUID, UseDefaultIID());
        return spreadLayer ? spreadLayer->GetDocLayerUID() : kInvalidUID;
    }
    static host::CommandProcessor& Processor() { return host::CommandProcessor::Get(); }
    static size_t AlertCount() { return host::AlertRecorder::Alerts().size(); }

    IDocument* fDoc = nullptr;
    IDataBase* fDB = nullptr;
    InterfacePtr<ITWTGPrefs> fPrefs;
};

}  // namespace twtest
