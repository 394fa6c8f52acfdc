/*
 * Tells with statx which mount an entry lies on, and uses that to keep folder walks and removals
 * on the mount they started from. The public functions take their starting point from Locate, and
 * the recursive helpers then work by name relative to an open folder, comparing each entry's mount
 * with the starting one before going into it.
 */
#include "MountSafeFiles.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <memory>
#include <vector>

namespace {
// Where the entry lies: its mount's ID (its device where the system keeps
// no mount IDs), and whether it is a mount's root. False when it is not there.
struct Place {
    uint64_t mount = 0;
    bool root = false;
    bool folder = false;
};

// Looks at a symbolic link itself, not its target, and sets off no automount. On failure errno is
// left from statx, which the removing functions read.
bool Locate(int dir, const char* name, Place* place) {
    struct statx sx {};
    if (::statx(dir, name, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, STATX_TYPE | STATX_MNT_ID, &sx) != 0) return false;
    if (sx.stx_mask & STATX_MNT_ID) {
        place->mount = sx.stx_mnt_id;
    } else {
        place->mount = makedev(sx.stx_dev_major, sx.stx_dev_minor);
    }
    // The mask says whether the system reports this attribute at all. Where it does not, root
    // stays false and the mount number alone decides.
    place->root = (sx.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) && (sx.stx_attributes & STATX_ATTR_MOUNT_ROOT);
    place->folder = S_ISDIR(sx.stx_mode);
    return true;
}

struct DirCloser {
    void operator()(DIR* d) const { ::closedir(d); }
};

// The entries of an open folder, without "." and "..".
std::vector<std::string> Entries(DIR* d) {
    // All names are gathered before the caller acts on them, so removing entries cannot disturb
    // the reading.
    std::vector<std::string> names;
    while (dirent* e = ::readdir(d)) {
        std::string n = e->d_name;
        if (n != "." && n != "..") names.push_back(n);
    }
    return names;
}

// Whether the entry (of the open folder) is on another mount than `mount`.
bool Elsewhere(int dir, const std::string& name, uint64_t mount, Place* place) {
    // An entry that has vanished is not elsewhere, and its Place keeps folder as false, so
    // HoldsMount passes over it.
    if (!Locate(dir, name.c_str(), place)) return false;
    return place->root || place->mount != mount;
}

bool HoldsMount(int dir, uint64_t mount) {
    // closedir also closes the descriptor it was given, so a duplicate is handed over and dir
    // stays usable for openat.
    std::unique_ptr<DIR, DirCloser> d(::fdopendir(::dup(dir)));
    if (!d) return false;
    for (const std::string& n : Entries(d.get())) {
        Place p;
        if (Elsewhere(dir, n, mount, &p)) return true;
        if (!p.folder) continue;
        // O_NOFOLLOW makes this fail if a link has taken the folder's place since Locate looked.
        int child = ::openat(dir, n.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (child < 0) continue;
        bool found = HoldsMount(child, mount);
        ::close(child);
        if (found) return true;
    }
    return false;
}

// Removes the entry of the open folder and, for a folder, what it holds on `mount`.
bool RemoveEntry(int dir, const std::string& name, uint64_t mount) {
    Place p;
    // An entry already gone counts as removed.
    if (!Locate(dir, name.c_str(), &p)) return errno == ENOENT;
    if (p.root || p.mount != mount) return false;
    if (!p.folder) return ::unlinkat(dir, name.c_str(), 0) == 0 || errno == ENOENT;
    int child = ::openat(dir, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (child < 0) return false;
    bool all = true;
    {
        std::unique_ptr<DIR, DirCloser> d(::fdopendir(::dup(child)));
        // The recursive call stands before "&& all", so the remaining entries are still removed
        // after one has failed.
        if (d)
            for (const std::string& n : Entries(d.get())) all = RemoveEntry(child, n, mount) && all;
        else
            all = false;
    }
    ::close(child);
    return all && ::unlinkat(dir, name.c_str(), AT_REMOVEDIR) == 0;
}

// "a/b" gives "a", "/a" gives "/" and a bare "a" gives ".".
std::string Parent(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}
}  // namespace

bool IsMountPoint(const std::string& path) {
    Place here, above;
    if (!Locate(AT_FDCWD, path.c_str(), &here)) return false;
    // Besides the root attribute, a mount differing from the parent's marks a mount point.
    return here.root || (Locate(AT_FDCWD, Parent(path).c_str(), &above) && above.mount != here.mount);
}

bool OnSameMount(const std::string& a, const std::string& b) {
    Place pa, pb;
    return Locate(AT_FDCWD, a.c_str(), &pa) && Locate(AT_FDCWD, b.c_str(), &pb) && pa.mount == pb.mount;
}

bool HoldsAnotherMount(const std::string& folder) {
    Place p;
    if (!Locate(AT_FDCWD, folder.c_str(), &p) || !p.folder) return false;
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return false;
    bool found = HoldsMount(dir, p.mount);
    ::close(dir);
    return found;
}

// A path that is itself a mount's root is refused by RemoveEntry and stays.
bool RemoveOnItsMount(const std::string& path) {
    Place p;
    if (!Locate(AT_FDCWD, path.c_str(), &p)) return errno == ENOENT;
    std::string parent = Parent(path);
    std::string name = path.substr(path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/') + 1);
    // The parent is opened because RemoveEntry removes by name within an open folder.
    int dir = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return false;
    bool all = RemoveEntry(dir, name, p.mount);
    ::close(dir);
    return all;
}
