// The active selection: forwarding over the concrete suites, the selection
// utilities, the layout target and the selection observers.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

#include "DocumentTestSupport.h"
#include "TestFactories.h"
#include "application/HostSetup.h"
#include "application/UtilsBoss.h"
#include "commands/CmdUtils.h"
#include "commands/CommandProcessor.h"
#include "ids/HostClassIDs.h"
#include "ids/HostImplIDs.h"
#include "layout/IHierarchy.h"
#include "object/CPMUnknown.h"
#include "object/Factory.h"
#include "object/ObjectModel.h"
#include "selection/ActiveSelectionObserver.h"
#include "selection/ILayoutTarget.h"
#include "selection/ISelectionMessage.h"
#include "selection/ISelectionUtils.h"
#include "selection/Selection.h"
#include "selection/SelectionSuiteTemplates.h"

namespace {
// Checks which suites a call on the active selection reaches, and in what order. TestSuite is
// placed on several bosses; it logs the boss it was called on in gCalled and answers with that
// boss's number from gResults. A test sets the answers, makes a selection, calls Process and
// compares the log. TestSelectionObserver logs to gMessages in the same way. These records are
// global because the host creates the objects, so SetUp has to clear them.
constexpr PMIID IID_ITESTSUITE = 0x7E5A0;
constexpr ImplementationID kTestSuiteImpl = twtest::kFirstTestImplID + 0x5A0;
constexpr ImplementationID kTestSelectionObserverImpl = twtest::kFirstTestImplID + 0x5A1;
constexpr ClassID kFirstConcreteBoss = 0x7E5A1;
constexpr ClassID kSecondConcreteBoss = 0x7E5A2;
constexpr ClassID kSelectionObserverBoss = 0x7E5A3;

class ITestSuite : public IPMUnknown {
public:
    enum { kDefaultIID = IID_ITESTSUITE };
    // Counts the call and answers the result set for its selection.
    virtual int32 Answer(int32& calls) = 0;
    // A const method without arguments, so that Process is also tried with that kind of functor.
    virtual bool16 Ask() const = 0;

protected:
    // Protected, so outside code cannot delete an object through this interface.
    ~ITestSuite() = default;
};

std::vector<ClassID> gCalled;
// A boss with no entry answers 0, because the lookup adds a zero. Process takes that as "go on to
// the next suite".
std::map<ClassID, int32> gResults;

// One implementation serves all the bosses; GetClass on the object itself tells which of them was
// called.
class TestSuite : public CPMUnknown<ITestSuite> {
public:
    explicit TestSuite(IPMUnknown* boss) : CPMUnknown<ITestSuite>(boss) {}
    int32 Answer(int32& calls) override {
        // The counter belongs to the caller and arrives by reference through the functor, so the
        // test can see that it was not copied on the way.
        ++calls;
        gCalled.push_back(::GetClass(this));
        return gResults[::GetClass(this)];
    }
    bool16 Ask() const override {
        gCalled.push_back(::GetClass(this));
        return gResults[::GetClass(this)] != 0 ? kTrue : kFalse;
    }
};
CREATE_PMINTERFACE(TestSuite, kTestSuiteImpl);

std::vector<std::pair<ISelectionMessage::MessageType, IDocument*>> gMessages;

// Both handlers log the same pair, so the message type alone tells the two kinds of change apart.
class TestSelectionObserver : public ActiveSelectionObserver {
public:
    explicit TestSelectionObserver(IPMUnknown* boss) : ActiveSelectionObserver(boss, IID_IOBSERVER) {}

protected:
    void HandleSelectionChanged(const ISelectionMessage* m) override {
        gMessages.emplace_back(m->GetMessageType(), m->GetDocument());
    }
    void HandleSelectionAttributeChanged(const ISelectionMessage* m) override {
        gMessages.emplace_back(m->GetMessageType(), m->GetDocument());
    }
};
CREATE_PMINTERFACE(TestSelectionObserver, kTestSelectionObserverImpl);

host::ClassDeclarer gTestSelectionClasses([] {
    auto& om = host::ObjectModel::Get();
    om.DeclareClass(kFirstConcreteBoss, kInvalidClass, {{IID_ITESTSUITE, kTestSuiteImpl}});
    om.DeclareClass(kSecondConcreteBoss, kInvalidClass, {{IID_ITESTSUITE, kTestSuiteImpl}});
    om.DeclareClass(kSelectionObserverBoss, kInvalidClass, {{IID_IOBSERVER, kTestSelectionObserverImpl}});
    om.AddIn(kLayoutSelectionBoss, {{IID_ITESTSUITE, kTestSuiteImpl}});
    // The abstract selection carries the suite as well, yet no expected list below names it:
    // Process calls the concrete suites behind it.
    om.AddIn(kAbstractSelectionBoss, {{IID_ITESTSUITE, kTestSuiteImpl}});
});

// The item order matters: fItems[0] is the first frame, fItems[1] the text and fItems[2] the
// second frame.
const char* const kTwoFrames = R"({ "name": "Sel", "spreads": [ { "pages": [ {} ], "items": [
    { "type": "frame", "bounds": [10, 10, 100, 100] },
    { "type": "text", "bounds": [10, 200, 100, 300], "text": "t" },
    { "type": "frame", "bounds": [200, 10, 300, 100] } ] } ] })";

class SelectionTest : public twtest::HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        gCalled.clear();
        gResults.clear();
        gMessages.clear();
        std::string error;
        fDoc = host::BuildDocumentJson(nlohmann::json::parse(kTwoFrames), "sel.json", fTemp, &error);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use fDoc and
        // fItems unchecked.
        ASSERT_TRUE(fDoc) << error;
        fItems = twtest::ItemsOnPage(fDoc, 0, 0);
        ASSERT_EQ(fItems.Length(), 3);
    }
    void TearDown() override {
        // The selection is dropped first, so it no longer refers to the document when the base
        // class tears down.
        host::SelectNothing();
        HostFixture::TearDown();
    }
    int32 ProcessAnswer(int32& calls) {
        return Process(make_functor(&ITestSuite::Answer, calls), host::AbstractSelection(), IID_ITESTSUITE);
    }
    // The counter is not reset between calls, so the tests compare it before and after.
    static int32 SequencesBegun() { return host::CommandProcessor::Get().GetCounters().fSequencesBegun; }
    // Returns an empty pointer both when the utilities are missing and when they offer no suite
    // for the current selection.
    InterfacePtr<ITestSuite> QueryTestSuite() {
        InterfacePtr<ISelectionUtils> utils(static_cast<ISelectionUtils*>(UtilsBoss::QueryUtils(IID_ISELECTIONUTILS)));
        return InterfacePtr<ITestSuite>(utils ? static_cast<ITestSuite*>(utils->QuerySuite(IID_ITESTSUITE)) : nullptr);
    }

    IDocument* fDoc = nullptr;
    UIDList fItems;
};

TEST_F(SelectionTest, ProcessGoesFromTheLastConcreteSuiteToTheFirstAndStopsAtTheFirstNonZero) {
    // The two classes are registered in this order and called in reverse, with the layout
    // selection's own suite last.
    host::RegisterConcreteSelectionClass(kFirstConcreteBoss);
    host::RegisterConcreteSelectionClass(kSecondConcreteBoss);
    host::SelectPageItems(fDoc, fItems);
    struct Case {
        int32 fLayout, fFirst, fSecond;
        int32 fResult;
        std::vector<ClassID> fCalled;
    };
    // In the third row the second boss answers 3, so Process returns 3 and the waiting 5 and 4 are
    // not asked for. In the fourth, two zeros let the call through to the layout suite, which
    // gives 9.
    const Case cases[] = {
        {0, 0, 0, 0, {kSecondConcreteBoss, kFirstConcreteBoss, kLayoutSelectionBoss}},
        {0, 5, 0, 5, {kSecondConcreteBoss, kFirstConcreteBoss}},
        {4, 5, 3, 3, {kSecondConcreteBoss}},
        {9, 0, 0, 9, {kSecondConcreteBoss, kFirstConcreteBoss, kLayoutSelectionBoss}},
    };
    for (const Case& c : cases) {
        // Assigning the whole map also removes the answers of the previous case.
        gResults = {{kLayoutSelectionBoss, c.fLayout}, {kFirstConcreteBoss, c.fFirst}, {kSecondConcreteBoss, c.fSecond}};
        gCalled.clear();
        int32 calls = 0;
        const int32 sequences = SequencesBegun();
        EXPECT_EQ(ProcessAnswer(calls), c.fResult);
        EXPECT_EQ(gCalled, c.fCalled);
        EXPECT_EQ(calls, static_cast<int32>(c.fCalled.size()));  // the argument is bound by reference
        // One sequence for each Process call, however many suites it goes through.
        EXPECT_EQ(SequencesBegun(), sequences + 1);
    }
    // A const query goes the same way: true stops it.
    gResults = {{kFirstConcreteBoss, 1}};
    gCalled.clear();
    // The second boss has no entry and answers false; the first answers true, which comes back as
    // 1 and keeps the layout suite from being called.
    EXPECT_EQ(Process(make_functor(&ITestSuite::Ask), host::AbstractSelection(), IID_ITESTSUITE), 1);
    EXPECT_EQ(gCalled, (std::vector<ClassID>{kSecondConcreteBoss, kFirstConcreteBoss}));
}

TEST_F(SelectionTest, WhatIsSelectedDecidesWhichSuitesAreBehindTheSelection) {
    struct Case {
        const char* fName;
        std::function<void()> fSelect;
        bool fRegistered;
        std::vector<ClassID> fCalled;
    };
    // An empty layout selection still counts as one and has the layout suite behind it, while a
    // non-layout selection has only registered classes. With nothing selected, even a registered
    // class is not reached.
    const Case cases[] = {
        {"nothing", [] { host::SelectNothing(); }, true, {}},
        {"empty layout", [&] { host::SelectPageItems(fDoc, UIDList()); }, false, {kLayoutSelectionBoss}},
        {"non-layout", [&] { host::SelectNonLayout(fDoc); }, false, {}},
        {"non-layout, registered", [&] { host::SelectNonLayout(fDoc); }, true, {kFirstConcreteBoss}},
    };
    for (const Case& c : cases) {
        // Registration carries over from one row to the next, so each row sets it explicitly
        // either way.
        if (c.fRegistered)
            host::RegisterConcreteSelectionClass(kFirstConcreteBoss);
        else
            host::UnregisterConcreteSelectionClass(kFirstConcreteBoss);
        c.fSelect();
        gCalled.clear();
        int32 calls = 0;
        const int32 sequences = SequencesBegun();
        // gResults is empty, so every suite answers 0 and nothing stops the call early; the log
        // then shows all the suites behind the selection.
        EXPECT_EQ(ProcessAnswer(calls), 0) << c.fName;
        EXPECT_EQ(gCalled, c.fCalled) << c.fName;
        // No concrete suite: no sequence, and the selection utilities offer no suite.
        EXPECT_EQ(SequencesBegun(), sequences + (c.fCalled.empty() ? 0 : 1)) << c.fName;
        EXPECT_EQ(QueryTestSuite() != nullptr, !c.fCalled.empty()) << c.fName;
    }
}

TEST_F(SelectionTest, TheLayoutTargetListsTheSelectedItemsThatStillExistAndCarryTheInterface) {
    IDataBase* db = fDoc->GetDocumentDataBase();
    UIDList selection(db);
    // Item 2 is added twice and the order differs from the page's: 2, 0, 2, 1 must be listed as 2,
    // 0, 1, keeping the order of selection and the first of the duplicates.
    selection.Append(fItems[2]);
    selection.Append(fItems[0]);
    selection.Append(fItems[2]);
    selection.Append(fItems[1]);
    host::SelectPageItems(fDoc, selection);

    // The layout target lives on the layout selection, the one concrete suite here.
    UIDList listed;
    {
        // The block releases these suite pointers before the document is closed further down.
        IIntegratorTarget::TargetSuiteCollection suites;
        InterfacePtr<IIntegratorTarget> integrator(host::AbstractSelection(), UseDefaultIID());
        suites = integrator->GetTarget(IID_ILAYOUTTARGET);
        ASSERT_EQ(suites.size(), 1u);
        listed = static_cast<ILayoutTarget*>(suites[0].get())->GetUIDList(IID_IHIERARCHY);
        EXPECT_EQ(listed.GetDataBase(), db);
        EXPECT_EQ(listed.UIDs(), (K2Vector<UID>{fItems[2], fItems[0], fItems[1]}));
        // The items are still selected, but none carries this interface, so the filter leaves
        // nothing.
        EXPECT_TRUE(static_cast<ILayoutTarget*>(suites[0].get())->GetUIDList(IID_ITESTSUITE).IsEmpty());

        InterfacePtr<ICommand> del(CmdUtils::CreateCommand(kDeleteCmdBoss));
        del->SetItemList(UIDList(db, fItems[0]));
        ASSERT_EQ(CmdUtils::ProcessCommand(del), kSuccess);
        // The same target is asked again after the deletion, so the list has to reflect the items
        // that exist at the time of the call.
        EXPECT_EQ(static_cast<ILayoutTarget*>(suites[0].get())->GetUIDList(IID_IHIERARCHY).UIDs(),
                  (K2Vector<UID>{fItems[2], fItems[1]}));

        host::SelectPageItems(fDoc, UIDList(db));
        UIDList none = static_cast<ILayoutTarget*>(suites[0].get())->GetUIDList(IID_IHIERARCHY);
        EXPECT_TRUE(none.IsEmpty());
        // The empty list passed in had a database, but the one that comes back has none.
        EXPECT_EQ(none.GetDataBase(), nullptr);
    }
    // A closed document's selection is no selection.
    host::SelectPageItems(fDoc, selection);
    // Nothing is deselected by hand: closing alone must reset the kind and the document and take
    // the suites away.
    host::DocumentManager::Get().Close(fDoc);
    EXPECT_EQ(host::ActiveSelectionKind(), host::SelectionKind::kNone);
    EXPECT_EQ(host::ActiveSelectionDocument(), nullptr);
    EXPECT_FALSE(QueryTestSuite());
}

TEST_F(SelectionTest, SelectionObserversHearChangesWhileAttached) {
    InterfacePtr<IObserver> observer(static_cast<IObserver*>(::CreateObject(kSelectionObserverBoss, IID_IOBSERVER)));
    ASSERT_TRUE(observer);
    observer->AutoAttach();
    // A second attachment would log each change twice and break the list of three below.
    observer->AutoAttach();  // once only
    host::SelectPageItems(fDoc, fItems);
    host::NotifySelectionAttributeChanged();
    // Clearing the selection is reported as a change too, with a null document.
    host::SelectNothing();
    observer->AutoDetach();
    // This change comes after the detach, so it must not add a fourth message.
    host::SelectPageItems(fDoc, fItems);
    using M = ISelectionMessage;
    EXPECT_EQ(gMessages, (std::vector<std::pair<M::MessageType, IDocument*>>{
                             {M::kSelectionChanged, fDoc}, {M::kSelectionAttributeChanged, fDoc},
                             {M::kSelectionChanged, nullptr}}));
}

}  // namespace
