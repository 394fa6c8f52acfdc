// Each record the plug-in stores: the preferences (in every stored version;
// also what the external preferences file holds), the document labelling
// state and label map, label facts and the label marker. The first byte
// chooses the record; the rest is streamed into a live object, which is then
// written and read back.
#include "FuzzHost.h"

#include <cstdlib>

#include "TWTGID.h"
#include "application/UtilsBoss.h"
#include "document/DocumentManager.h"
#include "document/IDocument.h"
#include "json/DocumentJson.h"
#include "layout/ICollectionUtils.h"
#include "object/Boss.h"
#include "object/DataBase.h"
#include "object/InterfacePtr.h"

namespace {
IDocument* gDoc = nullptr;
UID gFrame = kInvalidUID;

struct Record {
    ImplementationID fImpl;
    bool fOnWorkspace;  // else on a page item
};
constexpr Record kRecords[] = {
    {kTWTGPrefsPrstImpl, true},
    {kTWTGDocPrefsPrstImpl, true},
    {kTWTGLabelInfoImpl, false},
    {kTWTGLabelPrstImpl, false},
};
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    twfuzz::StartHost();
    std::string error;
    gDoc = host::LoadDocumentJsonText(R"({"spreads": [{"pages": [{}], "items": [{"type": "frame", "bounds": [0, 0, 100, 100]}]}]})",
                                      "records.json", "/nonexistent-fuzz", &error);
    InterfacePtr<ICollectionUtils> utils(QueryUtils<ICollectionUtils>());
    InterfacePtr<IPMUnknown> all(gDoc, IID_IDOCUMENTPAGEITEMS);
    UIDList items = gDoc && utils && all ? utils->GetCollection(all, kPageItemObjectClass, kTrue) : UIDList();
    if (items.Length() == 0) std::abort();
    gFrame = items[0];
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const Record& r = kRecords[data[0] % (sizeof(kRecords) / sizeof(kRecords[0]))];
    host::DataBase* db = host::DocumentManager::Get().DataBaseOf(gDoc);
    host::Boss* boss = db->FindBoss(r.fOnWorkspace ? gDoc->GetDocWorkSpace().GetUID() : gFrame);
    if (!boss) std::abort();
    std::vector<uchar> bytes = twfuzz::Bytes(data + 1, size - 1);
    db->RestoreImplementation(boss, r.fImpl, bytes);
    std::vector<uchar> written = db->StreamImplementation(boss, r.fImpl);
    db->RestoreImplementation(boss, r.fImpl, written);
    return 0;
}
