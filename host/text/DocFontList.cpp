// The document's font list: one family object per family used.
#include <vector>

#include "text/IDocFontFamily.h"
#include "text/IDocFontList.h"
#include "text/PersistentName.h"
#include "fonts/IPMFont.h"
#include "ids/HostClassIDs.h"
#include "ids/HostImplIDs.h"
#include "object/CPMUnknown.h"
#include "object/Factory.h"
#include "object/IDataBase.h"
#include "object/InterfacePtr.h"
#include "object/ObjectUtils.h"
#include "streams/IPMStream.h"
#include "streams/StreamXfer.h"

namespace {

// Stores one family's name as persistent data. PersistentName marks the object dirty on a change,
// so the setter only passes on the owner and implementation ID.
class DocFontFamilyImpl : public CPMUnknown<IDocFontFamily> {
public:
    explicit DocFontFamilyImpl(IPMUnknown* boss) : CPMUnknown<IDocFontFamily>(boss) {}
    const PMString& GetFamilyName() const override { return fName.Get(); }
    void SetFamilyName(const PMString& name) override { fName.Set(this, kDocFontFamilyImpl, name); }
    void ReadWrite(IPMStream* s, ImplementationID) { fName.ReadWrite(s); }

private:
    host::PersistentName fName;
};
CREATE_PERSIST_PMINTERFACE(DocFontFamilyImpl, kDocFontFamilyImpl);

// Maps family names to family objects by UID. Only the UIDs are streamed here; each name lives in
// its family object's own data.
class DocFontListImpl : public CPMUnknown<IDocFontList> {
public:
    explicit DocFontListImpl(IPMUnknown* boss) : CPMUnknown<IDocFontList>(boss) {}
    UID GetFontUID(const IPMFont* font, bool16 addIfMissing) override {
        return font ? GetFontFamilyUID(font->GetFamilyName(), addIfMissing) : kInvalidUID;
    }
    UID GetFontFamilyUID(const PMString& familyName, bool16 addIfMissing) override {
        IDataBase* db = ::GetDataBase(this);
        // An empty name is refused before the search, so no nameless family is ever added.
        if (!db || familyName.IsEmpty()) return kInvalidUID;
        for (UID u : fFamilies) {
            InterfacePtr<IDocFontFamily> f(db, u, UseDefaultIID());
            // A UID whose object lacks the family interface is passed over, and the search goes
            // on.
            if (f && f->GetFamilyName() == familyName) return u;
        }
        if (!addIfMissing) return kInvalidUID;
        UID u = db->NewUID(kDocFontFamilyBoss);
        InterfacePtr<IDocFontFamily> f(db, u, UseDefaultIID());
        // Leaving before the push keeps a UID without a usable family object out of the list.
        if (!f) return kInvalidUID;
        f->SetFamilyName(familyName);
        ::Dirty(this, kDocFontListImpl);
        // Appending keeps earlier indexes valid: a list of two families puts the new one at index
        // 2. The list is marked dirty before it changes, the same order PersistentName uses.
        fFamilies.push_back(u);
        return u;
    }
    int32 GetFamilyCount() const override { return static_cast<int32>(fFamilies.size()); }
    UID GetNthFamilyUID(int32 i) const override {
        return i >= 0 && i < GetFamilyCount() ? fFamilies[static_cast<size_t>(i)] : kInvalidUID;
    }
    // When reading, a count that is negative or too large for the bytes left leaves the list empty
    // and the stream failed.
    void ReadWrite(IPMStream* s, ImplementationID) { host::XferUIDs(s, fFamilies); }

private:
    std::vector<UID> fFamilies;
};
CREATE_PERSIST_PMINTERFACE(DocFontListImpl, kDocFontListImpl);

}  // namespace
