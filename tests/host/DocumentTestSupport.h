#pragma once
// Small helpers for the document-model tests: the bundled example, JSON
// written to a temporary file, and finding items.
#include <fstream>
#include <string>

#include "HostFixture.h"
#include "document/DocumentManager.h"
#include "document/IDocument.h"
#include "json/DocumentJson.h"
#include "layout/ISpread.h"
#include "layout/ISpreadList.h"
#include "object/IDataBase.h"
#include "object/InterfacePtr.h"

namespace twtest {
inline std::string CatalogueExample() { return std::string(TW_SOURCE_DIR) + "/examples/catalogue/catalogue.json"; }

inline std::string WriteFile(const std::string& folder, const std::string& name, const std::string& text) {
    std::string path = folder + "/" + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

inline UID NthSpread(IDocument* doc, int32 i) {
    InterfacePtr<ISpreadList> sl(doc, UseDefaultIID());
    return sl ? sl->GetNthSpreadUID(i) : kInvalidUID;
}

// The top-level items on page p of spread s.
inline UIDList ItemsOnPage(IDocument* doc, int32 s, int32 p) {
    IDataBase* db = doc->GetDocumentDataBase();
    UIDList items(db);
    InterfacePtr<ISpread> spread(db, NthSpread(doc, s), UseDefaultIID());
    if (spread) spread->GetItemsOnPage(p, &items, kTrue, kTrue);
    return items;
}
}  // namespace twtest
