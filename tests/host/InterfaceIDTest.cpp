// Host objects answer at the interface numbers plug-in code is written
// against (queried here by number, not by the table's names).
#include <gtest/gtest.h>

#include "DocumentTestSupport.h"
#include "application/ISession.h"
#include "application/IWorkspace.h"
#include "commands/IStringData.h"
#include "ids/HostImplIDs.h"
#include "object/ObjectModel.h"
#include "object/ObjectUtils.h"

namespace {
// Loads the catalogue example and asks its document, its workspace and the session for interfaces
// by literal number. A constant moved to another number would still compile wherever its name is
// used, but it fails here. The results are gathered in a table first, then checked and released
// one by one. String data is checked apart, on a small class that the case declares itself.
constexpr ClassID kTestStringBoss = 0x7E7D1;

class InterfaceIDTest : public twtest::HostFixture {};

TEST_F(InterfaceIDTest, WorkspacesDocumentObjectsAndStringDataAnswerAtTheirNumbers) {
    std::string error;
    IDocument* doc = host::LoadDocumentJson(twtest::CatalogueExample(), &error);
    ASSERT_NE(doc, nullptr) << error;
    UIDRef ws = doc->GetDocWorkSpace();
    struct Case {
        const char* what;
        // Carries a reference of its own, which the loop below has to release.
        IPMUnknown* found;
    };
    InterfacePtr<IWorkspace> session(gSession->QueryWorkspace());
    const Case cases[] = {
        {"document workspace 0x2201", ws.GetDataBase()->Instantiate(ws.GetUID(), 0x2201)},
        {"session workspace 0x2201", session ? session->QueryInterface(0x2201) : nullptr},
        {"document 0xE02", doc->QueryInterface(0xE02)},
        {"layer list 0x301", doc->QueryInterface(0x301)},
        {"spread list 0x501", doc->QueryInterface(0x501)},
        {"master spread list 0x1401", doc->QueryInterface(0x1401)},
        {"subject 0x119", doc->QueryInterface(0x119)},
        {"font manager 0x3E01", gSession->QueryInterface(0x3E01)},
        {"page setup 0x515", ws.GetDataBase()->Instantiate(ws.GetUID(), 0x515)},
        {"character styles 0x219", ws.GetDataBase()->Instantiate(ws.GetUID(), 0x219)},
        {"paragraph styles 0x21A", ws.GetDataBase()->Instantiate(ws.GetUID(), 0x21A)},
        {"text options 0x244", ws.GetDataBase()->Instantiate(ws.GetUID(), 0x244)},
        {"font list 0x3E04", ws.GetDataBase()->Instantiate(ws.GetUID(), 0x3E04)},
    };
    for (const Case& c : cases) {
        // An ASSERT would leave the case at the first null and keep the references of the later
        // rows.
        EXPECT_NE(c.found, nullptr) << c.what;
        if (c.found) c.found->Release();
    }

    // The class lists string data under its named constant while the object is asked for by
    // 0x1007, so creation succeeds only if the two are the same number.
    host::ObjectModel::Get().DeclareClass(kTestStringBoss, kInvalidClass, {{IID_ISTRINGDATA, kStringDataImpl}});
    InterfacePtr<IPMUnknown> obj(::CreateObject(kTestStringBoss, 0x1007));
    EXPECT_TRUE(obj) << "string data 0x1007";
}

}  // namespace
