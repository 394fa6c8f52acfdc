// Object-by-object comparison of two documents.
#include "document/DocumentCompare.h"

#include "document/IDocument.h"
#include "object/DataBase.h"

namespace host {
// Both lists must match element by element, so the two counts in a message can be equal, as with
// {1, 2} and {1, 3}. Past that check the UIDs of `a` serve for both documents.
bool DocumentsEqual(IDocument* a, IDocument* b, std::string* difference) {
    // Returns false, so each mismatch stores its message and leaves in one statement; `difference`
    // stays as it was when the documents are equal.
    auto say = [&](const std::string& s) {
        if (difference) *difference = s;
        return false;
    };
    auto* da = a ? static_cast<DataBase*>(a->GetDocumentDataBase()) : nullptr;
    auto* dbb = b ? static_cast<DataBase*>(b->GetDocumentDataBase()) : nullptr;
    if (!da || !dbb) return say("no document");
    if (da->GetRootUID() != dbb->GetRootUID()) return say("different root objects");
    std::vector<UID> ua = da->AllUIDs(), ub = dbb->AllUIDs();
    if (ua != ub) return say("different objects (" + std::to_string(ua.size()) + " and " + std::to_string(ub.size()) + ")");
    for (UID u : ua) {
        if (da->GetClass(u) != dbb->GetClass(u)) return say("object " + std::to_string(u) + ": different classes");
        if (da->SnapshotObject(da->FindBoss(u)) != dbb->SnapshotObject(dbb->FindBoss(u)))
            return say("object " + std::to_string(u) + ": different data");
    }
    return true;
}
}  // namespace host
