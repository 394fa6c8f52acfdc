#pragma once
// The font manager on the session: the installed font families.
#include <string>
#include <vector>
#include "base/PMString.h"
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class IFontFamily;

class IFontMgr : public IPMUnknown {
public:
    enum { kDefaultIID = IID_IFONTMGR };
    // Non-zero when the family (and, when given, the face) is installed.
    virtual int32 IsFontAvailable(const PMString& familyName, const PMString* faceName = nullptr, uint32 flags = 0,
                                  int32 script = 0, int32 reserved = 0) const = 0;
    // Non-zero when a family of that name is installed.
    virtual int32 ValidateFontFamily(const PMString& familyName, uint32 flags = 0) const = 0;
    virtual int32 GetNumFamilies() const = 0;
    // Referenced family at the index or of the name (exact match), nil when none.
    virtual IFontFamily* QueryFontFamily(int32 index) const = 0;
    virtual IFontFamily* QueryFontFamily(const PMString& familyName) const = 0;

protected:
    ~IFontMgr() = default;
};

namespace host {
// The installed fonts, each described by its name and faces. A family whose
// faces from fMissingFaceFrom on cannot be loaded lets tests reach the paths
// of a broken font.
struct FontFamilyDescription {
    std::string fName;
    std::vector<std::string> fFaces;
    int32 fMissingFaceFrom = -1;
};
// Arial (Regular, Bold, Italic, Bold Italic), Helvetica (Regular, Bold),
// Times (Roman, Bold).
std::vector<FontFamilyDescription> DefaultFonts();
// Replaces the installed fonts; they return to the defaults at shutdown.
void SetInstalledFonts(const std::vector<FontFamilyDescription>& families);
const std::vector<FontFamilyDescription>& InstalledFonts();
// Whether the next start puts the font manager on the session (tests of its absence).
void SetFontManagerInstalled(bool installed);
}  // namespace host
