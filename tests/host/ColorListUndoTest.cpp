// The colour list grows by one colour per request, mostly between commands;
// its committed bytes (the undo state) are brought up to date with what was
// added. Undo and redo must still put back every byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DocumentFixtures.h"
#include "DocumentTestSupport.h"
#include "SavedDocument.h"
#include "application/HostSetup.h"
#include "application/IWorkspace.h"
#include "application/UtilsBoss.h"
#include "commands/CmdUtils.h"
#include "commands/Command.h"
#include "commands/CommandProcessor.h"
#include "commands/IIntData.h"
#include "document/IDocument.h"
#include "graphics/IColorList.h"
#include "graphics/IColorUtils.h"
#include "ids/HostClassIDs.h"
#include "ids/HostImplIDs.h"
#include "layout/ILockPosition.h"
#include "object/DataBase.h"
#include "object/Factory.h"
#include "object/InterfacePtr.h"
#include "object/ObjectModel.h"

namespace {
constexpr ClassID kTestAddColourCmdBoss = 0x7E430;
constexpr ImplementationID kTestAddColourCmdImpl = 0x7E430;

// Each a colour of its own: an unnamed colour equal to one the list has is
// handed out again rather than added.
UID NewColour(IDocument* doc) {
    static int32 made = 0;
    InterfacePtr<IColorUtils> colors(QueryUtils<IColorUtils>());
    InterfacePtr<IWorkspace> ws(doc->GetDocWorkSpace(), UseDefaultIID());
    return colors->CreateColor(ws, PMString(""), 0, 0.5, 0.001 * ++made, 1);
}

// Makes a colour inside its Do, in the document of its item list.
class AddColourCmd : public Command {
public:
    explicit AddColourCmd(IPMUnknown* boss) : Command(boss) {}

protected:
    void Do() override {
        IDataBase* db = GetItemList()->GetDataBase();
        InterfacePtr<IDocument> doc(db, db ? db->GetRootUID() : kInvalidUID, UseDefaultIID());
        if (doc) NewColour(doc);
    }
};
CREATE_PMINTERFACE(AddColourCmd, kTestAddColourCmdImpl);
host::ClassDeclarer gAddColourClass([] {
    host::ObjectModel::Get().DeclareClass(kTestAddColourCmdBoss, kInvalidClass, {{IID_ICOMMAND, kTestAddColourCmdImpl}});
});

class ColorListUndoTest : public twtest::CatalogueFixture {
protected:
    void SetUp() override {
        twtest::CatalogueFixture::SetUp();
        if (HasFatalFailure()) return;
        fData = static_cast<host::DataBase*>(fDB);
        fList = fDoc->GetDocWorkSpace().GetUID();
        host::CommandProcessor::Get().ClearUndo();
    }
    std::vector<UID> Colours() const {
        InterfacePtr<IColorList> list(fDoc->GetDocWorkSpace(), UseDefaultIID());
        std::vector<UID> out;
        for (int32 i = 0; list && i < list->GetColorCount(); ++i) out.push_back(list->GetNthColorUID(i));
        return out;
    }
    // The list's committed bytes are its whole stream (idle, after a command).
    void ExpectCommittedCurrent(const char* when) {
        const std::vector<uchar>* committed = fData->CommittedBytes(fList, kColorListImpl);
        ASSERT_NE(committed, nullptr) << when;
        EXPECT_EQ(*committed, fData->StreamImplementation(fData->FindBoss(fList), kColorListImpl)) << when;
    }
    ErrorCode AddInCommand() {
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kTestAddColourCmdBoss));
        cmd->SetItemList(UIDList(fDB, fDB->GetRootUID()));
        return CmdUtils::ProcessCommand(cmd);
    }
    ErrorCode Lock(bool locked) {
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kLockPositionCmdBoss));
        InterfacePtr<IIntData>(cmd, UseDefaultIID())->Set(locked ? 1 : 0);
        cmd->SetItemList(twtest::ItemsOnPage(fDoc, 0, 0));
        return CmdUtils::ProcessCommand(cmd);
    }
    host::DataBase* fData = nullptr;
    UID fList = kInvalidUID;
};

TEST_F(ColorListUndoTest, ColoursMadeBetweenAndInsideCommandsUndoAndRedoToTheByte) {
    host::CommandProcessor& p = host::CommandProcessor::Get();
    const std::vector<UID> before = Colours();
    size_t made = 0;
    {
        // Colours made between the commands of a step belong to that step.
        CmdUtils::SequenceContext seq;
        NewColour(fDoc);
        NewColour(fDoc);
        ASSERT_EQ(Lock(true), kSuccess);
        NewColour(fDoc);
        ASSERT_EQ(Lock(false), kSuccess);
        ASSERT_EQ(AddInCommand(), kSuccess);
        NewColour(fDoc);
        ASSERT_EQ(Lock(true), kSuccess);
        NewColour(fDoc);
        NewColour(fDoc);
        ASSERT_EQ(AddInCommand(), kSuccess);
        made = 8;
    }
    ExpectCommittedCurrent("after the step");
    EXPECT_EQ(Colours().size(), before.size() + made);
    const twtest::SavedBytes done = twtest::SaveToBytes(fDoc);

    // Undo puts the list back as it was before the step; every colour
    // object made in it goes.
    ASSERT_EQ(p.Undo(), kSuccess);
    EXPECT_EQ(Colours(), before);
    ExpectCommittedCurrent("after undo");
    const twtest::SavedBytes undone = twtest::SaveToBytes(fDoc);
    ASSERT_EQ(p.Redo(), kSuccess);
    EXPECT_EQ(twtest::SavedDifference(done, twtest::SaveToBytes(fDoc)), "");
    ExpectCommittedCurrent("after redo");
    ASSERT_EQ(p.Undo(), kSuccess);
    EXPECT_EQ(twtest::SavedDifference(undone, twtest::SaveToBytes(fDoc)), "");

    // After a restore the list grows as before; a colour made between
    // commands is committed, not recorded.
    NewColour(fDoc);
    ASSERT_EQ(Lock(true), kSuccess);
    ExpectCommittedCurrent("a colour after undo");
    const std::vector<UID> now = Colours();
    ASSERT_EQ(p.Undo(), kSuccess);
    EXPECT_EQ(Colours(), now);
    ExpectCommittedCurrent("after undoing a command that left the list alone");
}
}  // namespace
