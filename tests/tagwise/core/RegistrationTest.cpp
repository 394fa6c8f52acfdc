// What the plug-in installs when the host loads its bundle.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "HostFixture.h"
#include "TWTGID.h"
#include "object/Factory.h"
#include "object/ObjectModel.h"

namespace {
class RegistrationTest : public twtest::HostFixture {};

// Every implementation of the plug-in, and whether it streams.
const std::map<ImplementationID, bool> kAllImplementations = {
    {kTWTGActionComponentImpl, false},        {kTWTGPrefsPrstImpl, true},
    {kTWTGPrefsImpl, false},                  {kTWTGSetPrefsCmdImpl, false},
    {kTWTGPanelObserverImpl, false},          {kTWTGDocObserverImpl, false},
    {kTWTGServiceProviderImpl, false},        {kTWTGDocResponderImpl, false},
    {kTWTGDocPrefsImpl, false},               {kTWTGDocPrefsPrstImpl, true},
    {kTWTGSetDocPrefsCmdImpl, false},         {kTWTGLabelImpl, false},
    {kTWTGLabelPrstImpl, true},               {kTWTGSetLabelInfoCmdImpl, false},
    {kTWTGSubStringDialogControllerImpl, false}, {kTWTGSubStringDialogObserverImpl, false},
    {kTWTGRapportDialogControllerImpl, false}, {kTWTGRapportDialogObserverImpl, false},
    {kTWTGStyleDialogControllerImpl, false},  {kTWTGStyleDialogObserverImpl, false},
    {kTWTGPanelControlViewImpl, true},        {kEPSFileWriterImpl, false},
    {kTWTGLabelInfoImpl, true},               {kTWTGSuiteASBImpl, false},
    {kTWTGSuiteLayoutCSBImpl, false},         {kTWTGLabelInfoCmdDataImpl, false},
    {kTWTGSetPageitemLabelInfoCmdImpl, false}, {kTWTGPanelSelectionObserverImpl, false},
    {kTWTGCommentDialogControllerImpl, false}, {kTWTGCommentDialogObserverImpl, false},
    {kTWTGTipImpl, false},                    {kTWTGScriptProviderImpl, false},
};
}  // namespace

TEST_F(RegistrationTest, EachInstalledImplementationIsKnownAndInstalledOnce) {
    std::map<ImplementationID, int> seen;
    for (const auto& r : host::ObjectModel::Get().InstallLog()) {
        if (r.fPlugin != kTWTGPluginID) continue;
        ++seen[r.fImplID];
        auto it = kAllImplementations.find(r.fImplID);
        ASSERT_NE(it, kAllImplementations.end()) << std::hex << "unexpected implementation 0x" << r.fImplID;
        EXPECT_EQ(r.fPersistent, it->second) << std::hex << "stream function of 0x" << r.fImplID;
    }
    EXPECT_FALSE(seen.empty());
    for (const auto& s : seen) EXPECT_EQ(s.second, 1) << std::hex << "0x" << s.first;
    EXPECT_EQ(seen.count(kTWTGPrefix + 22), 0u);
    EXPECT_EQ(seen.count(kTWTGPrefix + 24), 0u);
    EXPECT_EQ(kAllImplementations.size(), 32u);
}

TEST(FactoryList, LastRegisteredComesFirst) {
    // This program's own list, built by the static initialisers of the
    // plug-in's objects that it links: walking from the head visits the
    // entries in the reverse order of their construction.
    const FactoryEntry* head = ImageFactoryListHead();
    ASSERT_NE(head, nullptr);
    static FactoryEntry late(0x7EFFE, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(ImageFactoryListHead(), &late);
    EXPECT_EQ(late.fNext, head);
}
