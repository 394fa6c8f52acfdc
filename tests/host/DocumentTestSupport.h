#pragma once
// Small helpers for the document-model tests: finding items. The tests'
// catalogue and file helpers come from TestFiles.h.
#include <fstream>
#include <string>

#include "DocumentFixtures.h"
#include "HostFixture.h"
#include "TestFiles.h"
#include "document/DocumentManager.h"
#include "document/IDocument.h"
#include "json/DocumentJson.h"
#include "layout/ISpread.h"
#include "layout/ISpreadList.h"
#include "object/IDataBase.h"
#include "object/InterfacePtr.h"

namespace twtest {
// The catalogue the document tests open (the tests' own copy).
inline std::string CatalogueExample() { return SmallCatalogue(); }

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
