// Load glue and the exported entry points of a plug-in image.
#include <dlfcn.h>
#include <link.h>

#include <string>

#include "BundleFolder.h"
#include "application/Bundle.h"
#include "application/PlugIn.h"

#define PLUGIN_EXPORT extern "C" __attribute__((visibility("default")))

// The image's own ELF header, placed by the linker.
extern "C" const ElfW(Ehdr) __ehdr_start __attribute__((visibility("hidden")));

namespace {
PlugIn gPlugIn;
MResourceAccess::ResourceFile* gResourceFile = nullptr;

struct Search {
    const void* fHeader;
    std::string fPath;
    int fIndex = 0;
};

// Walks the loaded images from the second one on (the first is the program)
// and picks the one whose header is ours.
int FindOwnImage(struct dl_phdr_info* info, size_t, void* data) {
    auto* s = static_cast<Search*>(data);
    if (s->fIndex++ == 0) return 0;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& ph = info->dlpi_phdr[i];
        if (ph.p_type == PT_LOAD && ph.p_offset == 0) {
            const void* header = reinterpret_cast<const void*>(info->dlpi_addr + ph.p_vaddr);
            if (header == s->fHeader && info->dlpi_name && *info->dlpi_name) {
                s->fPath = info->dlpi_name;
                return 1;
            }
        }
    }
    return 0;
}
}  // namespace

// Runs when the image is loaded, before the static initialisers.
PLUGIN_EXPORT void InitConnection() __attribute__((constructor(101)));
PLUGIN_EXPORT void InitConnection() {
    Search s{&__ehdr_start, std::string()};
    ::dl_iterate_phdr(&FindOwnImage, &s);
    if (!s.fPath.empty()) {
        std::string folder = BundleFolderCandidate(s.fPath);
        BundleRef bundle = folder.empty() ? nullptr : HostBundleCreate(folder.c_str());
        if (!bundle) {
            std::string up = BundleFolderTwoUp(s.fPath);
            if (!up.empty() && up != folder) bundle = HostBundleCreate(up.c_str());
        }
        if (bundle) MResourceAccess::SetPluginBundle(bundle);
    }
    gResourceFile = MResourceAccess::NewResourceFile();
}

PLUGIN_EXPORT void TerminateConnection() {
    MResourceAccess::DeleteResourceFile(gResourceFile);
    gResourceFile = nullptr;
}

PLUGIN_EXPORT IPlugIn* GetPlugIn() { return &gPlugIn; }

// Load glue data of the build; nothing reads them.
static const unsigned char kPluginCacheText[] = "\x0ePlug-in Cache.";
extern "C" {
__attribute__((visibility("default"))) const unsigned char* kPluginCacheBase = kPluginCacheText;
__attribute__((visibility("default"))) int32_t test_this_to_see_if_it_fixes_gdb = -42;
}
