// The responder service: the signals it asks for, and the document observer
// attached to new and opened documents and detached before close.
#include <gtest/gtest.h>

#include "DocumentFixtures.h"
#include "ObserverTestSupport.h"
#include "ids/HostClassIDs.h"
#include "ids/HostInterfaceIDs.h"
#include "object/ObjectFaults.h"
#include "ids/HostServiceIDs.h"
#include "object/ObjectUtils.h"
#include "responders/DocumentSignals.h"
#include "responders/IK2ServiceProvider.h"

using namespace twtest;

namespace {
class ResponderTest : public HostFixture {
protected:
    host::DocumentManager& Docs() { return host::DocumentManager::Get(); }
    // A document saved with labelling on or off, closed and opened again.
    IDocument* Reopened(bool labelling) {
        // The labelling state is set before saving, and the document is closed before Open, so the
        // one returned gets its state from the file. The two states use different paths and can
        // both be open in one test. On failure the result is null, which callers must check.
        IDocument* doc = twtest::NewDocument();
        SetLabelling(doc, labelling);
        const std::string path = fTemp + (labelling ? "/on.doc" : "/off.doc");
        std::string error;
        EXPECT_TRUE(Docs().SaveAs(doc, path, &error)) << error;
        Docs().Close(doc);
        IDocument* opened = Docs().Open(path, &error);
        EXPECT_TRUE(opened) << error;
        return opened;
    }
};
}  // namespace

TEST_F(ResponderTest, ServiceProviderNamesTheThreeDocumentSignals) {
    InterfacePtr<IK2ServiceProvider> provider(
        ::CreateObject2<IK2ServiceProvider>(kTWTGResponderServiceBoss, IID_IK2SERVICEPROVIDER));
    ASSERT_TRUE(provider);
    PMString name;
    provider->GetName(&name);
    EXPECT_EQ(name, PMString("Tarnwick Tagwise Responder Service"));
    EXPECT_EQ(provider->GetServiceID(), kAfterNewDocSignalResponderService);
    EXPECT_TRUE(provider->HasMultipleIDs());
    EXPECT_FALSE(provider->IsDefaultServiceProvider());
    EXPECT_EQ(provider->GetInstantiationPolicy(), 0);
    K2Vector<ServiceID> ids;
    // An entry put in beforehand shows whether GetServiceIDs appends or replaces. The single
    // GetServiceID above names just the first of the three signals, so a caller has to heed
    // HasMultipleIDs to learn of the others.
    ids.push_back(0x1234);
    provider->GetServiceIDs(ids);
    const K2Vector<ServiceID> expected = {0x1234, kAfterNewDocSignalResponderService,
                                          kAfterOpenDocSignalResponderService, kBeforeCloseDocSignalResponderService};
    EXPECT_EQ(ids, expected) << "what the list held stays, the three are appended";
}

// Attaching and enabling are separate: the observer is attached in each case here, and the
// labelling state decides whether it is enabled.
TEST_F(ResponderTest, NewAndOpenedDocumentsGetTheObserverOnlyOnWithLabelling) {
    IDocument* fresh = twtest::NewDocument();
    EXPECT_TRUE(ObserverAttached(fresh));
    EXPECT_FALSE(ObserverOf(fresh)->IsEnabled()) << "a new document starts with labelling off";

    IDocument* on = Reopened(true);
    ASSERT_TRUE(on);
    EXPECT_TRUE(ObserverAttached(on));
    EXPECT_TRUE(ObserverOf(on)->IsEnabled());

    IDocument* off = Reopened(false);
    ASSERT_TRUE(off);
    EXPECT_TRUE(ObserverAttached(off));
    EXPECT_FALSE(ObserverOf(off)->IsEnabled());

    // Without a labelling state to read the observer stays attached and on.
    host::HideInterfaceOnClass(kDocWorkSpaceBoss, IID_ITWTGDOCPREFS);
    IDocument* stateless = twtest::NewDocument();
    host::ClearObjectFaults();
    EXPECT_TRUE(ObserverAttached(stateless));
    EXPECT_TRUE(ObserverOf(stateless)->IsEnabled());

    IDocument* json = LoadFixture("observer-two-images.json");
    ASSERT_TRUE(json);
    EXPECT_TRUE(ObserverAttached(json)) << "a document built from a description is announced as new";
}

// Two documents are open, so that a detach reaching too far would show on the second.
TEST_F(ResponderTest, TheCloseSignalDetachesOnlyThatDocumentsObserver) {
    IDocument* first = twtest::NewDocument();
    IDocument* second = twtest::NewDocument();
    SetLabelling(second, true);
    // Labelling is off in this document, yet its observer has two attachments. The close signal
    // must take away both, not just one.
    EXPECT_EQ(ObserverAttachments(first), 2);
    // The signal alone, so that the document (and its observer object) stays
    // to be looked at.
    host::SendDocumentSignal(kBeforeCloseDocSignalResponderService, first);
    EXPECT_EQ(ObserverAttachments(first), 0);
    EXPECT_TRUE(ObserverAttached(second));
    EXPECT_TRUE(ObserverOf(second)->IsEnabled());
    // A real close of the other document must not disturb the first, whose count stays at 0.
    Docs().Close(second);
    EXPECT_EQ(ObserverAttachments(first), 0);
}
