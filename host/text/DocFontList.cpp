// The document's font list: one family object per family used.
#include <vector>

#include "IDocFontFamily.h"
#include "IDocFontList.h"
#include "fonts/IPMFont.h"
#include "ids/HostClassIDs.h"
#include "ids/HostImplIDs.h"
#include "object/CPMUnknown.h"
#include "object/Factory.h"
#include "object/IDataBase.h"
#include "object/InterfacePtr.h"
#include "object/ObjectUtils.h"
#include "streams/IPMStream.h"

namespace {

class DocFontFamilyImpl : public CPMUnknown<IDocFontFamily> {
public:
    explicit DocFontFamilyImpl(IPMUnknown* boss) : CPMUnknown<IDocFontFamily>(boss) {}
    const PMString& GetFamilyName() const override { return fName; }
    void SetFamilyName(const PMString& name) override {
        ::Dirty(this, kDocFontFamilyImpl);
        fName = name;
        fName.SetTranslatable(kFalse);
    }
    void ReadWrite(IPMStream* s, ImplementationID) {
        fName.ReadWrite(s);
        fName.SetTranslatable(kFalse);
    }

private:
    PMString fName;
};
CREATE_PERSIST_PMINTERFACE(DocFontFamilyImpl, kDocFontFamilyImpl);

class DocFontListImpl : public CPMUnknown<IDocFontList> {
public:
    explicit DocFontListImpl(IPMUnknown* boss) : CPMUnknown<IDocFontList>(boss) {}
    UID GetFontUID(const IPMFont* font, bool16 addIfMissing) override {
        return font ? GetFontFamilyUID(font->GetFamilyName(), addIfMissing) : kInvalidUID;
    }
    UID GetFontFamilyUID(const PMString& familyName, bool16 addIfMissing) override {
        IDataBase* db = ::GetDataBase(this);
        if (!db || familyName.IsEmpty()) return kInvalidUID;
        for (UID u : fFamilies) {
            InterfacePtr<IDocFontFamily> f(db, u, UseDefaultIID());
            if (f && f->GetFamilyName() == familyName) return u;
        }
        if (!addIfMissing) return kInvalidUID;
        UID u = db->NewUID(kDocFontFamilyBoss);
        InterfacePtr<IDocFontFamily> f(db, u, UseDefaultIID());
        if (!f) return kInvalidUID;
        f->SetFamilyName(familyName);
        ::Dirty(this, kDocFontListImpl);
        fFamilies.push_back(u);
        return u;
    }
    int32 GetFamilyCount() const override { return static_cast<int32>(fFamilies.size()); }
    UID GetNthFamilyUID(int32 i) const override {
        return i >= 0 && i < GetFamilyCount() ? fFamilies[static_cast<size_t>(i)] : kInvalidUID;
    }
    void ReadWrite(IPMStream* s, ImplementationID) {
        int32 n = GetFamilyCount();
        s->XferInt32(n);
        if (s->IsReading()) {
            fFamilies.clear();
            if (n < 0 || static_cast<uint64>(n) * 4 > s->BytesLeft()) {
                if (n != 0) s->SetFailed();
                return;
            }
            fFamilies.resize(static_cast<size_t>(n));
        }
        if (n > 0) s->XferReferenceArray(fFamilies.data(), n);
    }

private:
    std::vector<UID> fFamilies;
};
CREATE_PERSIST_PMINTERFACE(DocFontListImpl, kDocFontListImpl);

}  // namespace
