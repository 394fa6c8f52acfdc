// The font manager: a configurable table of families and faces. Families and
// faces are small counted objects made on each query.
#include "IFontFamily.h"
#include "IFontMgr.h"
#include "IPMFont.h"
#include "application/HostSetup.h"
#include "ids/HostClassIDs.h"
#include "ids/HostImplIDs.h"
#include "object/CPMUnknown.h"
#include "object/Factory.h"
#include "object/ObjectModel.h"

namespace host {
std::vector<FontFamilyDescription> DefaultFonts() {
    return {{"Arial", {"Regular", "Bold", "Italic", "Bold Italic"}, -1},
            {"Helvetica", {"Regular", "Bold"}, -1},
            {"Times", {"Roman", "Bold"}, -1}};
}

bool& FontManagerInstalled();

namespace {
std::vector<FontFamilyDescription>& Fonts() {
    static std::vector<FontFamilyDescription> fonts = DefaultFonts();
    return fonts;
}
}  // namespace

bool& FontManagerInstalled() {
    static bool installed = true;
    return installed;
}

void SetInstalledFonts(const std::vector<FontFamilyDescription>& families) { Fonts() = families; }
void SetFontManagerInstalled(bool installed) { FontManagerInstalled() = installed; }
const std::vector<FontFamilyDescription>& InstalledFonts() { return Fonts(); }
}  // namespace host

namespace {

// A counted object that answers only for its own interface.
template <typename I>
class Counted : public I {
public:
    IPMUnknown* QueryInterface(PMIID iid) const override {
        if (iid != IID_IUNKNOWN && iid != static_cast<PMIID>(I::kDefaultIID)) return nullptr;
        AddRef();
        return const_cast<Counted*>(this);
    }
    void AddRef() const override { ++fRef; }
    void Release() const override {
        if (--fRef == 0) delete this;
    }
    virtual ~Counted() = default;

private:
    mutable int32 fRef = 1;
};

class Face : public Counted<IPMFont> {
public:
    Face(std::string family, std::string face) : fFamily(std::move(family)), fFace(std::move(face)) {}
    PMString GetFaceName() const override { return PMString(fFace.c_str(), PMString::kNoTranslate); }
    PMString GetFamilyName() const override { return PMString(fFamily.c_str(), PMString::kNoTranslate); }

private:
    std::string fFamily, fFace;
};

class Family : public Counted<IFontFamily> {
public:
    explicit Family(host::FontFamilyDescription description) : fDescription(std::move(description)) {}
    PMString GetFamilyName() const override { return PMString(fDescription.fName.c_str(), PMString::kNoTranslate); }
    int32 GetNumFaces() const override { return static_cast<int32>(fDescription.fFaces.size()); }
    IPMFont* QueryFace(int32 index, int32, int32, int32) const override {
        if (index < 0 || index >= GetNumFaces()) return nullptr;
        if (fDescription.fMissingFaceFrom >= 0 && index >= fDescription.fMissingFaceFrom) return nullptr;
        return new Face(fDescription.fName, fDescription.fFaces[static_cast<size_t>(index)]);
    }

private:
    host::FontFamilyDescription fDescription;
};

const host::FontFamilyDescription* FindFamily(const PMString& name) {
    std::string n = name.GetUTF8String();
    for (const auto& f : host::InstalledFonts())
        if (f.fName == n) return &f;
    return nullptr;
}

class FontMgrImpl : public CPMUnknown<IFontMgr> {
public:
    explicit FontMgrImpl(IPMUnknown* boss) : CPMUnknown<IFontMgr>(boss) {}
    int32 IsFontAvailable(const PMString& familyName, const PMString* faceName, uint32, int32, int32) const override {
        const host::FontFamilyDescription* f = FindFamily(familyName);
        if (!f) return 0;
        if (!faceName || faceName->IsEmpty()) return 1;
        std::string face = faceName->GetUTF8String();
        for (const auto& x : f->fFaces)
            if (x == face) return 1;
        return 0;
    }
    int32 ValidateFontFamily(const PMString& familyName, uint32) const override { return FindFamily(familyName) ? 1 : 0; }
    int32 GetNumFamilies() const override { return static_cast<int32>(host::InstalledFonts().size()); }
    IFontFamily* QueryFontFamily(int32 index) const override {
        const auto& all = host::InstalledFonts();
        if (index < 0 || index >= static_cast<int32>(all.size())) return nullptr;
        return new Family(all[static_cast<size_t>(index)]);
    }
    IFontFamily* QueryFontFamily(const PMString& familyName) const override {
        const host::FontFamilyDescription* f = FindFamily(familyName);
        return f ? new Family(*f) : nullptr;
    }
};
CREATE_PMINTERFACE(FontMgrImpl, kFontMgrImpl);

host::ClassDeclarer gFontMgrAddIn([] {
    if (host::FontManagerInstalled()) host::ObjectModel::Get().AddIn(kSessionBoss, {{IID_IFONTMGR, kFontMgrImpl}});
});
host::ShutdownHook gFontReset([] {
    host::SetInstalledFonts(host::DefaultFonts());
    host::SetFontManagerInstalled(true);
});
}  // namespace
