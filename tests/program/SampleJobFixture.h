// A document driven through the host with the plug-in loaded, as the
// labelling job drives it, actions given as the JSON text of an actions
// file's array; and a document of the checkout opened so (the bundled sample
// unless Folder and File say another), its labelling switched on as the
// labelling job starts. That document is a copy in a deep folder whose names
// hold spaces and non-ASCII letters.
#pragma once

#include <gtest/gtest.h>

#include "ActionRunner.h"
#include "ActionsFile.h"
#include "DocumentItems.h"
#include "HostFixture.h"
#include "TestFiles.h"
#include "document/IDocument.h"
#include "json/DocumentJson.h"
#include "layout/IGeometry.h"
#include "layout/TransformUtils.h"
#include "object/IDataBase.h"
#include "object/InterfacePtr.h"

#include <string>
#include <vector>

namespace twtest {
// A document (opened by the test) driven as the labelling job drives it.
class JobFixture : public HostFixture {
protected:
    // Runs the actions; the message when one fails, else an empty string.
    std::string Run(const std::string& actions) {
        std::vector<JobAction> parsed;
        std::string error;
        if (!ParseActions(nlohmann::json::parse("{\"actions\": " + actions + "}"), "a.json", &parsed, &error))
            return error;
        ActionRunner runner(fDoc, "a.json");
        return runner.Run(parsed, &error) ? std::string() : error;
    }
    // The pasteboard box of the item the actions file would name so.
    PMRect Box(const std::string& name) {
        UID uid = kInvalidUID;
        std::string why;
        EXPECT_TRUE(FindNamedItem(fDoc, name, &uid, &why)) << why;
        InterfacePtr<IGeometry> g(fDoc->GetDocumentDataBase(), uid, UseDefaultIID());
        return g ? PasteboardBounds(g) : PMRect();
    }
    IDocument* fDoc = nullptr;
};

class SampleJobFixture : public JobFixture {
protected:
    void SetUp() override {
        JobFixture::SetUp();
        const std::string folder = CopyToDeepFolder(Folder());
        ASSERT_FALSE(folder.empty()) << Folder() << " not copied";
        std::string error;
        fDoc = host::LoadDocumentJson(folder + "/" + File(), &error);
        ASSERT_NE(fDoc, nullptr) << error;
        ASSERT_TRUE(ActionRunner::SwitchLabellingOn(fDoc, &error)) << error;
        // The path line cut to its last 28 characters, as the sample's own
        // actions cut it: a label's width then follows the document's own
        // names, not the folder the document lies in.
        ASSERT_EQ(Run(R"([{"type": "Most characters of the path", "text": "28"}])"), "");
    }
    // The folder of the checkout that holds the document, and its file there.
    virtual std::string Folder() const { return "examples/catalogue"; }
    virtual std::string File() const { return "catalogue.json"; }
};
}  // namespace twtest
