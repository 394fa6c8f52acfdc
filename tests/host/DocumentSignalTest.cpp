// Document signals reach responder services with their document; the front
// document and the active context's document are set separately.
#include <gtest/gtest.h>

#include <vector>

#include "DocumentFixtures.h"
#include "DocumentTestSupport.h"
#include "TestFactories.h"
#include "application/HostSetup.h"
#include "application/UtilsBoss.h"
#include "object/ObjectUtils.h"
#include "document/ActiveContext.h"
#include "ids/HostServiceIDs.h"
#include "layout/ILayerList.h"
#include "object/ObjectModel.h"
#include "responders/CResponder.h"
#include "responders/CServiceProvider.h"
#include "responders/DocumentSignals.h"
#include "responders/IDocumentSignalData.h"
#include "responders/ISignalMgr.h"
#include "ui/ILayoutUIUtils.h"
#include "ui/FrontDocument.h"

namespace {
// Records document signals through a responder boss that the test declares for itself. The boss
// joins a service provider, which names the signals of interest, to a responder, which adds an
// entry to gHeard for each call. The fixture clears that list and registers the boss before a test
// and unregisters it afterwards. The first test reads the entries in the order in which documents
// are made, closed and opened; the second compares the front document with the active context's
// document.
constexpr ClassID kTestResponderBoss = 0x7E410;
constexpr ImplementationID kTestServiceProviderImpl = 0x7E410;
constexpr ImplementationID kTestResponderImpl = 0x7E411;

// Holds values rather than pointers, so an entry can still be examined after its document has
// closed. A layer count of -1 means that no layer list could be read.
struct Heard {
    ServiceID signal;
    UIDRef doc;
    int32 layers;  // what the responder could read of the document
};
// Shared by the responder and the tests, because the object model creates the responder and the
// tests hold no pointer to it.
std::vector<Heard> gHeard;

class TestServiceProvider : public CServiceProvider {
public:
    explicit TestServiceProvider(IPMUnknown* boss) : CServiceProvider(boss) {}
    // Gives just the first of the three services. The full set comes from GetServiceIDs, which
    // HasMultipleIDs announces by returning true.
    ServiceID GetServiceID() override { return kAfterNewDocSignalResponderService; }
    bool16 HasMultipleIDs() const override { return kTrue; }
    void GetServiceIDs(K2Vector<ServiceID>& ids) override {
        ids.push_back(kAfterNewDocSignalResponderService);
        ids.push_back(kAfterOpenDocSignalResponderService);
        ids.push_back(kBeforeCloseDocSignalResponderService);
    }
};
CREATE_PMINTERFACE(TestServiceProvider, kTestServiceProviderImpl);

class TestResponder : public CResponder {
public:
    explicit TestResponder(IPMUnknown* boss) : CResponder(boss) {}
    // Reads the layers during the call itself, because that is the moment under test: a new
    // document must already be complete, and a closing one still readable. Without signal data the
    // entry gets an empty reference and keeps -1.
    void Respond(ISignalMgr* mgr) override {
        InterfacePtr<IDocumentSignalData> data(mgr, UseDefaultIID());
        Heard h{mgr->GetServiceID(), data ? data->GetDocument() : UIDRef(), -1};
        InterfacePtr<ILayerList> layers(h.doc, UseDefaultIID());
        if (layers) h.layers = layers->GetCount();
        gHeard.push_back(h);
    }
};
CREATE_PMINTERFACE(TestResponder, kTestResponderImpl);

// Ties the boss to its two implementations by interface ID. The IDs must match those given to
// CREATE_PMINTERFACE above.
host::ClassDeclarer gResponderClass([] {
    host::ObjectModel::Get().DeclareClass(kTestResponderBoss, kInvalidClass,
                                          {{IID_IK2SERVICEPROVIDER, kTestServiceProviderImpl}, {IID_IRESPONDER, kTestResponderImpl}});
});

class DocumentSignalTest : public twtest::HostFixture {
protected:
    void SetUp() override {
        twtest::HostFixture::SetUp();
        // Cleared before the class is registered, so the list starts empty for each test and its
        // indexes count from that test's first signal.
        gHeard.clear();
        host::RegisterResponderClass(kTestResponderBoss);
    }
    void TearDown() override {
        // Undoes SetUp in reverse order: the responder goes while the base fixture is still in
        // place.
        host::UnregisterResponderClass(kTestResponderBoss);
        twtest::HostFixture::TearDown();
    }
};

TEST_F(DocumentSignalTest, NewOpenAndCloseReachTheResponderWithTheirDocument) {
    auto& dm = host::DocumentManager::Get();
    IDocument* doc = twtest::NewDocument("Signals");
    ASSERT_EQ(gHeard.size(), 1u);
    EXPECT_EQ(gHeard[0].signal, kAfterNewDocSignalResponderService);
    EXPECT_EQ(gHeard[0].doc, ::GetUIDRef(doc));
    EXPECT_EQ(gHeard[0].layers, 2);  // the document is complete when announced

    std::string path = fTemp + "/signals.twd", error;
    ASSERT_TRUE(dm.SaveAs(doc, path, &error)) << error;
    dm.Close(doc);
    // Saving adds no entry of its own: the second one comes from the close.
    ASSERT_EQ(gHeard.size(), 2u);
    EXPECT_EQ(gHeard[1].signal, kBeforeCloseDocSignalResponderService);
    EXPECT_EQ(gHeard[1].layers, 2);  // still readable before it closes

    IDocument* opened = dm.Open(path, &error);
    ASSERT_NE(opened, nullptr) << error;
    ASSERT_EQ(gHeard.size(), 3u);
    EXPECT_EQ(gHeard[2].signal, kAfterOpenDocSignalResponderService);
    EXPECT_EQ(gHeard[2].doc, ::GetUIDRef(opened));

    // A document built from JSON is announced once, complete.
    IDocument* built = host::LoadDocumentJson(twtest::SmallCatalogue(), &error);
    ASSERT_NE(built, nullptr) << error;
    ASSERT_EQ(gHeard.size(), 4u);
    EXPECT_EQ(gHeard[3].signal, kAfterNewDocSignalResponderService);
    // Four layers are the hidden one and the three described, so the signal comes after the whole
    // description has been built, not when the empty document is made.
    EXPECT_EQ(gHeard[3].layers, 4);

    // A refused description announces nothing.
    host::LoadDocumentJson(twtest::WriteFile(fTemp, "bad.json", "{\"layers\": 3}"), &error);
    EXPECT_EQ(gHeard.size(), 4u);
}

TEST_F(DocumentSignalTest, FrontAndActiveContextDocumentsAreSeparate) {
    auto& dm = host::DocumentManager::Get();
    IDocument* a = twtest::NewDocument("A");
    IDocument* b = twtest::NewDocument("B");
    host::SetFrontDocument(a);
    host::SetActiveContextDocument(b);
    InterfacePtr<ILayoutUIUtils> ui(QueryUtils<ILayoutUIUtils>());
    ASSERT_TRUE(ui);
    EXPECT_EQ(ui->GetFrontDocument(), a);
    EXPECT_EQ(host::ActiveContextDocument(), b);
    // Closing a document clears the pointer that names it and leaves the other alone: first the
    // context loses b while a stays in front, then closing a clears the front document.
    dm.Close(b);
    EXPECT_EQ(host::ActiveContextDocument(), nullptr);
    EXPECT_EQ(ui->GetFrontDocument(), a);
    dm.Close(a);
    EXPECT_EQ(ui->GetFrontDocument(), nullptr);
}
}  // namespace
