#pragma once
// The font families the font manager answers with, and whether a start installs it.
#include <string>
#include <vector>
#include "base/HostTypes.h"

namespace host {
// The installed fonts. A family whose faces from fMissingFaceFrom on cannot
// be loaded lets tests reach the paths of a broken font; an unavailable
// family is listed (in its group, in the family count) but cannot be had at
// all. Families of the same name form one font group, in table order. A
// family's ID is its index in the table plus 1.
struct FontFamilyDescription {
    std::string fName;
    std::vector<std::string> fFaces;
    int32 fMissingFaceFrom = -1;
    bool fUnavailable = false;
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
