// Script events: routing to the declared provider, the script objects and
// the event data.
#include <gtest/gtest.h>

#include <vector>

#include "DocumentFixtures.h"
#include "HostFixture.h"
#include "TestFactories.h"
#include "application/HostSetup.h"
#include "document/DocumentManager.h"
#include "document/IDocument.h"
#include "ids/HostClassIDs.h"
#include "object/Factory.h"
#include "object/InterfacePtr.h"
#include "object/ObjectModel.h"
#include "object/ObjectUtils.h"
#include "scripting/CScriptProvider.h"
#include "scripting/IScript.h"
#include "scripting/IScriptEventData.h"
#include "scripting/ScriptEvents.h"

namespace {
// Sends script events through the host and records what reaches a provider made for the test. The
// factory macro and the class declarer tie RecordingProvider to a boss, SetUp registers kTestEvent
// for that boss, and a sent event then arrives in HandleEvent, which appends to gCalls. That list
// is global because the host, not the test, creates the provider. The last test looks instead at
// the events the plug-in declares.
constexpr ImplementationID kRecordingProviderImpl = twtest::kFirstTestImplID + 0x5B0;
constexpr ClassID kRecordingProviderBoss = 0x7E5B0;
constexpr ScriptID kTestEvent = ScriptIDFromChars("TsEv");

struct Call {
    ScriptID fEvent;
    ScriptID fDataEvent;
    ScriptID fTargetType;
};
std::vector<Call> gCalls;

class RecordingProvider : public CScriptProvider {
public:
    explicit RecordingProvider(IPMUnknown* boss) : CScriptProvider(boss) {}
    ErrorCode HandleEvent(ScriptID event, IScriptEventData* data, IScript* target) override {
        // Missing data or a missing target is recorded as kInvalidScriptID or 0, so the tests can
        // tell it from a real one.
        gCalls.push_back({event, data ? data->GetEventID() : kInvalidScriptID, target ? target->GetObjectType() : 0});
        if (data) data->SetReturnValue(PMString("done"));
        // A code the tests can recognise: getting 7 back shows that the handler ran and its result
        // was passed on unchanged.
        return 7;
    }
};
CREATE_PMINTERFACE(RecordingProvider, kRecordingProviderImpl);

host::ClassDeclarer gProviderClass([] {
    host::ObjectModel::Get().DeclareClass(kRecordingProviderBoss, kInvalidClass,
                                          {{IID_ISCRIPTPROVIDER, kRecordingProviderImpl}});
});

class ScriptEventsTest : public twtest::HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        // The list outlives a test, so calls left by an earlier one have to be dropped here.
        gCalls.clear();
        host::RegisterScriptEvent(kTestEvent, kRecordingProviderBoss);
    }
};

TEST_F(ScriptEventsTest, AnEventReachesItsProviderWithItsTargetAndData) {
    IDocument* doc = twtest::NewDocument();
    EXPECT_EQ(host::SendScriptEventToDocument(kTestEvent, doc), 7);
    // With no document the event goes to the application instead, as the second recorded target
    // type shows.
    EXPECT_EQ(host::SendScriptEventToDocument(kTestEvent, nullptr), 7);

    // The test supplies the data itself so that it can read the return value afterwards. The two
    // sends above pass none, yet the handler must still receive data carrying the event's ID.
    InterfacePtr<IScriptEventData> data(CreateObject2<IScriptEventData>(kScriptEventDataBoss));
    ASSERT_TRUE(data);
    data->SetEventID(kTestEvent);
    EXPECT_EQ(host::SendScriptEvent(kTestEvent, doc, data), 7);
    EXPECT_TRUE(data->HasReturnValue());
    EXPECT_EQ(data->GetReturnValue().GetUTF8String(), "done");

    ASSERT_EQ(gCalls.size(), 3u);
    EXPECT_EQ(gCalls[0].fTargetType, kDocumentObjectScriptElement);
    EXPECT_EQ(gCalls[1].fTargetType, kApplicationObjectScriptElement);
    for (const Call& c : gCalls) {
        EXPECT_EQ(c.fEvent, kTestEvent);
        EXPECT_EQ(c.fDataEvent, kTestEvent);
    }
}

TEST_F(ScriptEventsTest, AnUndeclaredEventOrATargetThatIsNotScriptableGoesNowhere) {
    IDocument* doc = twtest::NewDocument();
    // The document is a valid target here, so the failure comes from the event having no provider.
    EXPECT_EQ(host::SendScriptEventToDocument(ScriptIDFromChars("None"), doc), kFailure);
    // A live object that cannot be scripted, so the failure below is due to the target and not to
    // a null pointer.
    InterfacePtr<IPMUnknown> workspace(doc->GetDocWorkSpace(), IID_IUNKNOWN);
    ASSERT_TRUE(workspace);
    EXPECT_EQ(host::SendScriptEvent(kTestEvent, workspace), kFailure);
    // Unlike SendScriptEventToDocument, this call does not turn a null target into the
    // application.
    EXPECT_EQ(host::SendScriptEvent(kTestEvent, nullptr), kFailure);
    EXPECT_TRUE(gCalls.empty());
}

TEST_F(ScriptEventsTest, ThePlugInsDeclaredEventsAreListedWithTheirProvider) {
    std::vector<ScriptID> events;
    // The event registered by SetUp is in the list too and is skipped by its provider. The
    // comparison below covers the order of the rest as well as their IDs.
    for (const host::ScriptEventDeclaration& d : host::DeclaredScriptEvents())
        if (d.fProvider != kRecordingProviderBoss) {
            events.push_back(d.fEvent);
            EXPECT_EQ(d.fObject, "document");
            EXPECT_FALSE(d.fName.empty());
        }
    EXPECT_EQ(events, (std::vector<ScriptID>{ScriptIDFromChars("TwLE"), ScriptIDFromChars("TwLD"),
                                             ScriptIDFromChars("TwLR")}));
}

}  // namespace
