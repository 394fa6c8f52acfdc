/*
 * Holds the folder of the plug-in bundle now being loaded in one global string, which
 * Host::LoadPlugIn clears before it opens an image and reads afterwards, and counts the resource
 * file objects that are alive.
 */
#include "application/Bundle.h"

#include <sys/stat.h>

namespace {
std::string gCurrentBundle;
int gLiveResourceFiles = 0;

bool IsFolder(const std::string& p) {
    struct stat st{};
    return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}
}  // namespace

extern "C" BundleRef HostBundleCreate(const char* folder) {
    if (!folder || !*folder) return nullptr;
    std::string f(folder);
    if (!IsFolder(f) || !IsFolder(f + "/Resources")) return nullptr;
    return new HostBundle{f};
}

extern "C" void HostBundleRelease(BundleRef b) { delete b; }

namespace MResourceAccess {
// Takes over the bundle: its path is copied out before the release deletes it, and a null bundle
// leaves the current folder empty.
void SetPluginBundle(BundleRef bundle) {
    gCurrentBundle = bundle ? bundle->fPath : std::string();
    HostBundleRelease(bundle);
}
std::string CurrentPluginBundle() { return gCurrentBundle; }
void ClearPluginBundle() { gCurrentBundle.clear(); }
ResourceFile* NewResourceFile() {
    ++gLiveResourceFiles;
    return new ResourceFile{gCurrentBundle};
}
void DeleteResourceFile(ResourceFile* f) {
    if (!f) return;
    --gLiveResourceFiles;
    delete f;
}
int LiveResourceFiles() { return gLiveResourceFiles; }
}  // namespace MResourceAccess
