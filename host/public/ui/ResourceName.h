#pragma once
// Names a resource of a plug-in: locale, owner plug-in, type, ID.
#include "base/HostTypes.h"

typedef uint32 RsrcType;
typedef int32 RsrcID;
constexpr RsrcType kViewRsrcType = 0x56494557;  // 'VIEW': a panel or dialog layout

// Two 16-bit values: language and feature set (the stand-in has one locale).
struct LocaleSetting {
    int16 fLanguage = 0;
    int16 fFeatureSet = 0;
};

namespace MLocaleSetting {
LocaleSetting GetLocale();
}

class RsrcSpec {
public:
    RsrcSpec(const LocaleSetting& locale, PluginID plugin, RsrcType type, RsrcID id, bool16 useLocale = kTrue)
        : fLocale(locale), fPlugin(plugin), fType(type), fID(id), fUseLocale(useLocale) {}
    const LocaleSetting& GetLocale() const { return fLocale; }
    PluginID GetPluginID() const { return fPlugin; }
    RsrcType GetType() const { return fType; }
    RsrcID GetRsrcID() const { return fID; }
    // Whether the resource is looked up for the locale (the stand-in has one).
    bool16 GetUseLocale() const { return fUseLocale; }

private:
    LocaleSetting fLocale;
    PluginID fPlugin;
    RsrcType fType;
    RsrcID fID;
    bool16 fUseLocale;
};
