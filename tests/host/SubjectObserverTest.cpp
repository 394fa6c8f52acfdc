// Subjects and observers: attach, detach, duplicates, enable and disable,
// synchronous re-entrant delivery over a copy of the list.
#include <gtest/gtest.h>

#include <memory>

#include "CommandTestClasses.h"
#include "HostFixture.h"
#include "commands/CObserver.h"
#include "commands/CmdUtils.h"
#include "commands/CommandProcessor.h"
#include "commands/IObserver.h"
#include "commands/ISubject.h"
#include "commands/SubjectCounts.h"
#include "ids/HostClassIDs.h"
#include "object/InterfacePtr.h"
#include "object/ObjectUtils.h"

using namespace cmdtest;
using host::CommandProcessor;

namespace {
// An attachment is told apart by protocol as well as by observer interface, so the tests need two
// protocols. The 0x7E7A9 used further down equals neither of them, which is why no attachment
// matches it.
constexpr PMIID kProtoA = 0x7E7A1;
constexpr PMIID kProtoB = 0x7E7A2;
constexpr ClassID kChangeX = 0x7E7C1;

// Every test gets a fresh database whose root object carries the subject under test, and makes its
// own observers outside that database. Attachments are checked from two sides: the subject's own
// count, and the host-wide live count taken relative to fBase.
class SubjectObserverTest : public twtest::HostFixture {
protected:
    void SetUp() override {
        twtest::HostFixture::SetUp();
        // One test expects an undo depth of exactly 1, so steps left by an earlier test must not
        // count.
        CommandProcessor::Get().Reset();
        fDB = std::make_unique<host::DataBase>("obs-test");
        fRoot = MakeRoot(*fDB);
        fSubject = InterfacePtr<ISubject>(fDB.get(), fRoot, IID_ISUBJECT);
        ASSERT_TRUE(fSubject);
        // The live count takes no subject or database, so it is compared with this starting value
        // and not with 0.
        fBase = host::LiveAttachmentCount();
    }
    void TearDown() override {
        // The subject is an interface on an object of fDB, so its reference goes before the
        // database does, and the base fixture is torn down last.
        fSubject.reset();
        fDB.reset();
        twtest::HostFixture::TearDown();
    }
    // The returned pointer holds the object's only reference. A test that resets it destroys the
    // observer, so it must stay in scope for as long as its records are read.
    static InterfacePtr<IPMUnknown> NewObserver() {
        return InterfacePtr<IPMUnknown>(::CreateObject(kCTObserverBoss, IID_IUNKNOWN));
    }
    // One observer object has two observer interfaces, each with a record of its own: 0 picks the
    // first and any other value the second, matching the index given to RecordOf.
    static InterfacePtr<IObserver> ObserverOf(IPMUnknown* obj, int32 which = 0) {
        return InterfacePtr<IObserver>(obj, which == 0 ? IID_ITESTOBSERVER : IID_ITESTOBSERVER2);
    }
    std::unique_ptr<host::DataBase> fDB;
    UID fRoot = kInvalidUID;
    InterfacePtr<ISubject> fSubject;
    int32 fBase = 0;
};

TEST_F(SubjectObserverTest, AttachDetachAndDuplicates) {
    InterfacePtr<IPMUnknown> o = NewObserver();
    InterfacePtr<IObserver> io = ObserverOf(o);
    ASSERT_TRUE(io);
    EXPECT_EQ(io->GetAttachIID(), IID_ITESTOBSERVER);
    EXPECT_TRUE(io->IsEnabled());
    EXPECT_FALSE(fSubject->IsAttached(o, kProtoA, IID_ITESTOBSERVER));
    EXPECT_TRUE(fSubject->AttachObserver(o, kProtoA, IID_ITESTOBSERVER));
    // Given through another interface of the same object: the same attachment.
    EXPECT_FALSE(fSubject->AttachObserver(io, kProtoA, IID_ITESTOBSERVER));
    EXPECT_TRUE(fSubject->IsAttached(io, kProtoA, IID_ITESTOBSERVER));
    // This and the next check each differ from the existing attachment in one part only, first the
    // interface and then the protocol, and either difference is enough for a no.
    EXPECT_FALSE(fSubject->IsAttached(o, kProtoA, IID_ITESTOBSERVER2));
    EXPECT_FALSE(fSubject->IsAttached(o, kProtoB, IID_ITESTOBSERVER));
    EXPECT_TRUE(fSubject->AttachObserver(o, kProtoB, IID_ITESTOBSERVER));
    EXPECT_TRUE(fSubject->AttachObserver(o, kProtoA, IID_ITESTOBSERVER2));
    EXPECT_FALSE(fSubject->AttachObserver(nullptr, kProtoA));
    // The three are A with the first interface, B with the first and A with the second. The
    // repeated attach and the null one added nothing, and two of the three are on kProtoA.
    EXPECT_EQ(fSubject->CountAttachments(), 3);
    EXPECT_EQ(fSubject->CountAttachments(kProtoA), 2);
    EXPECT_EQ(host::LiveAttachmentCount(), fBase + 3);

    fSubject->Change(kChangeX, kProtoA, nullptr);
    ObserverRecord& r0 = RecordOf(o, 0);
    ObserverRecord& r1 = RecordOf(o, 1);
    ASSERT_EQ(r0.fSeen.size(), 1u);  // once, though attached twice
    EXPECT_EQ(r0.fSeen[0].fChange, kChangeX);
    EXPECT_EQ(r0.fSeen[0].fProtocol, kProtoA);
    EXPECT_EQ(r1.fSeen.size(), 1u);
    fSubject->Change(kChangeX, 0x7E7A9, nullptr);  // nobody listens
    EXPECT_EQ(r0.fSeen.size(), 1u);

    fSubject->DetachObserver(o, kProtoA, IID_ITESTOBSERVER);
    fSubject->DetachObserver(o, kProtoA, IID_ITESTOBSERVER);  // again: nothing
    EXPECT_EQ(fSubject->CountAttachments(), 2);
    // Only the first interface left kProtoA, so its record stays at 1 while the second interface's
    // goes from 1 to 2.
    fSubject->Change(kChangeX, kProtoA, nullptr);
    EXPECT_EQ(r0.fSeen.size(), 1u);
    EXPECT_EQ(r1.fSeen.size(), 2u);
    fSubject->DetachObserver(o, kProtoB, IID_ITESTOBSERVER);
    fSubject->DetachObserver(o, kProtoA, IID_ITESTOBSERVER2);
    // The observer object is still alive here, so the return to the starting count comes from the
    // detaching alone.
    EXPECT_EQ(host::LiveAttachmentCount(), fBase);
}

TEST_F(SubjectObserverTest, ADisabledObserverReceivesNothing) {
    InterfacePtr<IPMUnknown> o = NewObserver();
    InterfacePtr<IObserver> io = ObserverOf(o);
    EXPECT_TRUE(fSubject->AttachObserver(o, kProtoA, IID_ITESTOBSERVER));
    io->SetEnabled(kFalse);
    EXPECT_FALSE(io->IsEnabled());
    fSubject->Change(kChangeX, kProtoA, nullptr);
    UID a = NewValue(*fDB, 1);
    EXPECT_TRUE(fSubject->AttachObserver(o, IID_IDOCUMENT_COMMAND_PROTOCOL, IID_ITESTOBSERVER));
    // This covers the other route to an observer: the command's own notifications on the document
    // protocol, next to the direct Change above. The one record stays empty for both.
    RunCmd(kCTSetValueCmdBoss, *fDB, {a}, 2);
    EXPECT_TRUE(RecordOf(o).fSeen.empty());
    io->SetEnabled(kTrue);
    fSubject->Change(kChangeX, kProtoA, nullptr);
    // A count of 1 also shows that what was missed while disabled is not delivered later.
    EXPECT_EQ(RecordOf(o).fSeen.size(), 1u);
    // Disabled, it stays attached.
    EXPECT_TRUE(fSubject->IsAttached(o, kProtoA, IID_ITESTOBSERVER));
    fSubject->DetachObserver(o, kProtoA, IID_ITESTOBSERVER);
    fSubject->DetachObserver(o, IID_IDOCUMENT_COMMAND_PROTOCOL, IID_ITESTOBSERVER);
}

TEST_F(SubjectObserverTest, AnObserverMayProcessCommandsInsideANotification) {
    UID a = NewValue(*fDB, 1);
    UID b = NewValue(*fDB, 1);
    InterfacePtr<IPMUnknown> o = NewObserver();
    EXPECT_TRUE(fSubject->AttachObserver(o, IID_IDOCUMENT_COMMAND_PROTOCOL, IID_ITESTOBSERVER));
    ObserverRecord& r = RecordOf(o);
    // The probe names the value that is read at every call, so fValueAtCall below tells whether
    // the set on a has happened yet.
    r.fProbe = UIDRef(fDB.get(), a);
    host::DataBase* db = fDB.get();
    int32 inner = 0;
    // Before the set on a: set b inside the notification; after: nothing more.
    r.fHook = [&, db, b](ClassID change, ISubject*, const PMIID&, void* changedBy) {
        // The inner command has the same class and announces itself to this same observer, so
        // without the inner == 0 test the hook would start another command for each one it starts.
        if (change == kBeforeDoMessage && ::GetClass(static_cast<IPMUnknown*>(changedBy)) == kCTSetValueCmdBoss &&
            inner == 0) {
            // Counted before the command runs, because the inner notification arrives during
            // RunCmd, when the guard must already hold.
            ++inner;
            EXPECT_EQ(RunCmd(kCTSetValueCmdBoss, *db, {b}, 50), kSuccess);
        }
    };
    ASSERT_EQ(RunCmd(kCTSetValueCmdBoss, *fDB, {a}, 7), kSuccess);
    EXPECT_EQ(ValueOf(*fDB, a), 7);  // the announced command still ran
    EXPECT_EQ(ValueOf(*fDB, b), 50);
    // Outer before, inner before, inner after, outer after.
    ASSERT_EQ(r.fSeen.size(), 4u);
    EXPECT_EQ(r.fSeen[0].fChange, kBeforeDoMessage);
    EXPECT_EQ(r.fSeen[1].fChange, kBeforeDoMessage);
    EXPECT_EQ(r.fSeen[2].fChange, kAfterDoMessage);
    // The inner command is finished but the outer one is still waiting to run, so a has its old
    // value 1; it is 7 only at the last call.
    EXPECT_EQ(r.fSeen[2].fValueAtCall, 1);
    EXPECT_EQ(r.fSeen[3].fChange, kAfterDoMessage);
    EXPECT_EQ(r.fSeen[3].fValueAtCall, 7);
    // All of it is one undo step.
    EXPECT_EQ(CommandProcessor::Get().UndoDepth(), 1);
    // The hook refers to locals of this test and could process commands, so it goes before the
    // undo. That one undo takes a from 7 and b from 50 back to 1.
    r.fHook = nullptr;
    EXPECT_EQ(CommandProcessor::Get().Undo(), kSuccess);
    EXPECT_EQ(ValueOf(*fDB, a), 1);
    EXPECT_EQ(ValueOf(*fDB, b), 1);
    // Still four: the undo sent this observer nothing on the protocol it is attached to.
    EXPECT_EQ(r.fSeen.size(), 4u);
    fSubject->DetachObserver(o, IID_IDOCUMENT_COMMAND_PROTOCOL, IID_ITESTOBSERVER);
}

TEST_F(SubjectObserverTest, DeliveryWalksACopyOfTheList) {
    InterfacePtr<IPMUnknown> first = NewObserver();
    InterfacePtr<IPMUnknown> second = NewObserver();
    InterfacePtr<IPMUnknown> late = NewObserver();
    // The first must be attached before the second: delivery follows that order, and the hook has
    // to run before the second's turn comes.
    EXPECT_TRUE(fSubject->AttachObserver(first, kProtoA, IID_ITESTOBSERVER));
    EXPECT_TRUE(fSubject->AttachObserver(second, kProtoA, IID_ITESTOBSERVER));
    ISubject* subject = fSubject.get();
    IPMUnknown* secondObj = second.get();
    IPMUnknown* lateObj = late.get();
    int32 nested = 0;
    RecordOf(first).fHook = [&, subject, secondObj, lateObj](ClassID change, ISubject* s, const PMIID&, void*) {
        EXPECT_EQ(s, subject);
        // The nested change comes back to this same hook as kChangeX + 1; returning here keeps it
        // from detaching, attaching and notifying again.
        if (change != kChangeX) return;
        // Detaching the second: it gets nothing more of this delivery.
        subject->DetachObserver(secondObj, kProtoA, IID_ITESTOBSERVER);
        // Attaching one: it gets the next delivery only.
        EXPECT_TRUE(subject->AttachObserver(lateObj, kProtoA, IID_ITESTOBSERVER));
        // Notifying again from inside: delivered at once, before this returns.
        ++nested;
        // The nested delivery takes its own copy of the list, which by now holds the first and the
        // late observer, so both receive kChangeX + 1.
        subject->Change(kChangeX + 1, kProtoA, nullptr);
        EXPECT_EQ(RecordOf(lateObj).fSeen.size(), 1u);
    };
    fSubject->Change(kChangeX, kProtoA, nullptr);
    EXPECT_EQ(nested, 1);
    EXPECT_EQ(RecordOf(first).fSeen.size(), 2u);  // X, then X+1 from inside
    // The second was in the copy made for kChangeX, so an empty record means that an entry is
    // passed over once it has been detached, even in a delivery already under way.
    EXPECT_TRUE(RecordOf(second).fSeen.empty());
    ASSERT_EQ(RecordOf(late).fSeen.size(), 1u);
    EXPECT_EQ(RecordOf(late).fSeen[0].fChange, kChangeX + 1);
    RecordOf(first).fHook = nullptr;
    // The second needs no detach here, as the hook has already done it.
    fSubject->DetachObserver(first, kProtoA, IID_ITESTOBSERVER);
    fSubject->DetachObserver(late, kProtoA, IID_ITESTOBSERVER);
    EXPECT_EQ(host::LiveAttachmentCount(), fBase);
}

// Neither side has to detach by hand: the attachments go when the observer object is destroyed,
// under whatever protocol or interface they were made, and also when the subject's object is
// deleted.
TEST_F(SubjectObserverTest, AnObserverThatGoesIsDetachedEverywhere) {
    InterfacePtr<IPMUnknown> o = NewObserver();
    EXPECT_TRUE(fSubject->AttachObserver(o, kProtoA, IID_ITESTOBSERVER));
    EXPECT_TRUE(fSubject->AttachObserver(o, kProtoB, IID_ITESTOBSERVER2));
    EXPECT_EQ(host::LiveAttachmentCount(), fBase + 2);
    o.reset();  // the observer object is destroyed
    EXPECT_EQ(host::LiveAttachmentCount(), fBase);
    fSubject->Change(kChangeX, kProtoA, nullptr);  // and nothing is delivered to it
    // A subject that goes takes its attachments with it.
    InterfacePtr<IPMUnknown> p = NewObserver();
    UID other = fDB->NewUID(kCTTestDocBoss);
    {
        // The block releases this reference to the subject before its object is deleted below.
        InterfacePtr<ISubject> s2(fDB.get(), other, IID_ISUBJECT);
        EXPECT_TRUE(s2->AttachObserver(p, kProtoA, IID_ITESTOBSERVER));
    }
    EXPECT_EQ(host::LiveAttachmentCount(), fBase + 1);
    fDB->DeleteUID(other);
    // The observer p is still alive, so it is the subject's going that removed the attachment.
    EXPECT_EQ(host::LiveAttachmentCount(), fBase);
}

TEST_F(SubjectObserverTest, CObserverBaseDefaults) {
    InterfacePtr<IPMUnknown> o = NewObserver();
    InterfacePtr<IObserver> io = ObserverOf(o, 1);
    EXPECT_EQ(io->GetAttachIID(), IID_ITESTOBSERVER2);
    // Setting the id changes what GetAttachIID answers and attaches nothing, as the unchanged live
    // count at the end shows.
    io->SetAttachIID(0x7E7EE);
    EXPECT_EQ(io->GetAttachIID(), 0x7E7EEu);
    io->AutoAttach();  // the base attaches nothing
    io->AutoDetach();
    EXPECT_EQ(host::LiveAttachmentCount(), fBase);
}
}  // namespace
