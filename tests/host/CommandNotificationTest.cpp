// What a document observer sees of a command: its item list before Do
// (never nil), and no "after" notification for a failed Do.
#include <gtest/gtest.h>

#include <memory>

#include "CommandTestClasses.h"
#include "HostFixture.h"
#include "commands/CommandFaults.h"
#include "commands/CommandProcessor.h"
#include "commands/ISubject.h"
#include "ids/HostClassIDs.h"
#include "object/InterfacePtr.h"
#include "object/ObjectUtils.h"

using namespace cmdtest;

namespace {
// Processes commands against a database whose root object carries a subject and checks what an
// attached observer can read at each notification. The fixture installs a hook in the observer's
// record; the hook appends one Look per notification to fLists, and the tests compare that list
// with the exact sequence they expect. A test that runs several commands has to clear fLists
// between them, because only a new fixture starts it empty.
class CommandNotificationTest : public twtest::HostFixture {
protected:
    void SetUp() override {
        twtest::HostFixture::SetUp();
        host::CommandProcessor::Get().Reset();
        fDB = std::make_unique<host::DataBase>("notify");
        fSubject = InterfacePtr<ISubject>(fDB.get(), MakeRoot(*fDB), IID_ISUBJECT);
        ASSERT_TRUE(fSubject);
        fObserver = InterfacePtr<IPMUnknown>(::CreateObject(kCTObserverBoss, IID_IUNKNOWN));
        EXPECT_TRUE(fSubject->AttachObserver(fObserver, IID_IDOCUMENT_COMMAND_PROTOCOL, IID_ITESTOBSERVER));
        // What the observer reads of the command's item list at each notification.
        RecordOf(fObserver).fHook = [this](ClassID change, ISubject*, const PMIID&, void* changedBy) {
            InterfacePtr<ICommand> cmd(static_cast<IPMUnknown*>(changedBy), IID_ICOMMAND);
            const UIDList* items = cmd ? cmd->GetItemList() : nullptr;
            // A length of -1 marks a nil list, so it cannot be taken for an empty one, which gives
            // 0.
            fLists.push_back({change, items != nullptr, items ? items->Length() : -1});
        };
    }
    void TearDown() override {
        // The hook captures this fixture, so it is removed before the members it uses go away.
        RecordOf(fObserver).fHook = nullptr;
        fSubject->DetachObserver(fObserver, IID_IDOCUMENT_COMMAND_PROTOCOL, IID_ITESTOBSERVER);
        // The interface pointers are released before the database that holds the subject's object.
        fObserver.reset();
        fSubject.reset();
        fDB.reset();
        twtest::HostFixture::TearDown();
    }
    struct Look {
        ClassID fChange;
        bool fHasList;
        int32 fLength;
        bool operator==(const Look& o) const {
            return fChange == o.fChange && fHasList == o.fHasList && fLength == o.fLength;
        }
    };
    std::unique_ptr<host::DataBase> fDB;
    InterfacePtr<ISubject> fSubject;
    InterfacePtr<IPMUnknown> fObserver;
    std::vector<Look> fLists;
};

TEST_F(CommandNotificationTest, ACommandWithoutItemsShowsAnEmptyListNotNil) {
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kCTSetValueCmdBoss));
    ASSERT_TRUE(cmd);
    ASSERT_NE(cmd->GetItemList(), nullptr);
    EXPECT_TRUE(cmd->GetItemList()->IsEmpty());
    EXPECT_EQ(cmd->GetItemList()->GetDataBase(), nullptr);
    // The empty list names no database, so SetTarget is what ties the command to fDB.
    cmd->SetTarget(fDB.get());
    EXPECT_EQ(CmdUtils::ProcessCommand(cmd), kSuccess);
    EXPECT_EQ(fLists, (std::vector<Look>{{kBeforeDoMessage, true, 0}, {kAfterDoMessage, true, 0}}));
}

TEST_F(CommandNotificationTest, AFailedDoIsAnnouncedButNotReportedDone) {
    UID a = NewValue(*fDB, 1);
    struct Case {
        const char* what;
        std::function<ErrorCode()> run;
    };
    const Case cases[] = {
        {"Do sets an error", [&] { return RunCmd(kCTSetValueCmdBoss, *fDB, {a}, -1); }},
        {"injected after Do ran",
         [&] {
             // The last argument lets Do run first: the value is changed and the command still
             // fails.
             host::FailNthProcessedCommand(1, kFailure, true);
             return RunCmd(kCTSetValueCmdBoss, *fDB, {a}, 2);
         }},
    };
    for (const Case& c : cases) {
        fLists.clear();
        EXPECT_NE(c.run(), kSuccess) << c.what;
        EXPECT_EQ(fLists, (std::vector<Look>{{kBeforeDoMessage, true, 1}})) << c.what;
    }
    // A failing child: both are announced, neither is reported done.
    fLists.clear();
    EXPECT_NE(RunCmd(kCTNestedCmdBoss, *fDB, {a}, -5), kSuccess);
    // The child is processed inside the outer Do, so the outer command's Look comes first; each of
    // the two carries one item.
    EXPECT_EQ(fLists, (std::vector<Look>{{kBeforeDoMessage, true, 1}, {kBeforeDoMessage, true, 1}}));
}

}  // namespace
