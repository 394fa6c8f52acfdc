#pragma once
// Stand-in for the platform bundle calls: a bundle is a folder that holds a
// "Resources" folder. The resource accessor keeps the bundle of the plug-in
// being loaded, so the host can find that plug-in's resource file.
#include <string>

struct HostBundle {
    std::string fPath;
};
typedef HostBundle* BundleRef;

extern "C" {
// Nil when the folder is not a bundle.
BundleRef HostBundleCreate(const char* folder);
void HostBundleRelease(BundleRef b);
}

namespace MResourceAccess {
// Takes over the bundle.
void SetPluginBundle(BundleRef bundle);
// The bundle folder set by the plug-in being loaded, "" when none.
std::string CurrentPluginBundle();
void ClearPluginBundle();

// The accessor's file object, made and deleted by the load glue.
struct ResourceFile {
    std::string fBundle;
};
ResourceFile* NewResourceFile();
void DeleteResourceFile(ResourceFile* f);
int LiveResourceFiles();
}  // namespace MResourceAccess
