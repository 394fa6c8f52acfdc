#pragma once
// Documents the tests start from: a fresh empty document, and the tests'
// small catalogue (see TestFiles.h), and the fixtures that open them.
// The host must be running (HostFixture).
#include <string>

#include "HostFixture.h"
#include "TestFiles.h"
#include "document/DocumentManager.h"
#include "document/IDocument.h"
#include "json/DocumentJson.h"
#include "layout/ILayerList.h"
#include "layout/ISpread.h"
#include "layout/ISpreadList.h"
#include "layout/LayoutBuilder.h"
#include "object/IDataBase.h"
#include "object/InterfacePtr.h"

namespace twtest {
// A new document with one page, as the host's new-document command makes it.
inline IDocument* NewDocument() { return host::DocumentManager::Get().NewDocument(); }
inline IDocument* NewDocument(const std::string& name) { return host::DocumentManager::Get().NewDocument(name); }
// The small catalogue opened from its JSON description; nil with the reason in error.
inline IDocument* OpenSmallCatalogue(std::string* error) { return host::LoadDocumentJson(SmallCatalogue(), error); }

// The host with the plug-in, and a new document open in it.
class DocumentFixture : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        if (HasFatalFailure()) return;
        fDoc = NewDocument();
        ASSERT_NE(fDoc, nullptr);
        fDB = fDoc->GetDocumentDataBase();
    }
    // The spread layer of "Layer 1" on the first spread.
    UID ContentLayer() const {
        InterfacePtr<ISpreadList> spreads(fDoc, UseDefaultIID());
        InterfacePtr<ILayerList> layers(fDoc, UseDefaultIID());
        if (!spreads || !layers) return kInvalidUID;
        InterfacePtr<ISpread> spread(fDB, spreads->GetNthSpreadUID(0), UseDefaultIID());
        return spread ? spread->GetLayerUID(layers->FindByName(PMString("Layer 1"))) : kInvalidUID;
    }
    // A text frame on "Layer 1" and its new story.
    UID NewTextFrame(const PMRect& bounds, UID* story) {
        return host::layout::NewTextFrame(fDB, ContentLayer(), bounds, PMMatrix(), story);
    }
    IDocument* fDoc = nullptr;
    IDataBase* fDB = nullptr;
};

// The host with the plug-in, and the small catalogue open in it.
class CatalogueFixture : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        if (HasFatalFailure()) return;
        std::string error;
        fDoc = OpenSmallCatalogue(&error);
        ASSERT_NE(fDoc, nullptr) << error;
        fDB = fDoc->GetDocumentDataBase();
    }
    IDocument* fDoc = nullptr;
    IDataBase* fDB = nullptr;
};
}  // namespace twtest
