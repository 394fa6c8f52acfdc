#include "StageNames.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr size_t kNameBytes = 200;  // of the target's name in a stage's lead

// This boot of this machine and this process space (containers share a
// boot but not their process numbers); "" when the system does not say.
const std::string& Machine() {
    static const std::string machine = [] {
        std::string boot;
        std::ifstream("/proc/sys/kernel/random/boot_id") >> boot;
        char ns[64] = {};
        ssize_t n = ::readlink("/proc/self/ns/pid", ns, sizeof ns - 1);
        if (boot.empty() || n <= 0) return std::string();
        uint32_t h = 2166136261u;  // FNV-1a
        for (char c : boot + std::string(ns, static_cast<size_t>(n))) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
        char hex[9];
        std::snprintf(hex, sizeof hex, "%08x", h);
        return std::string(hex);
    }();
    return machine;
}

// The machine of this process as it is written in names: a machine that
// cannot be told is written so that no stage of it is ever taken as abandoned.
std::string MachineInName() { return Machine().empty() ? "unknown" : Machine(); }
}  // namespace

std::string StageLead(const std::string& targetName) {
    if (targetName.empty()) return ".twhost-";
    return "." + targetName.substr(0, kNameBytes) + ".twhost-";
}

std::string MakeStageFolder(const std::string& folder, const std::string& lead) {
    std::string pattern = folder + "/" + lead + std::to_string(::getpid()) + "-" + MachineInName() + "-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!::mkdtemp(name.data())) return std::string();
    return name.data();
}

std::string StageOwner(const std::string& name, const std::string& lead) {
    if (name.size() <= lead.size() || name.compare(0, lead.size(), lead) != 0) return std::string();
    std::string rest = name.substr(lead.size());  // <pid>-<machine>-XXXXXX
    size_t dash = rest.find('-');
    if (dash == 0 || dash == std::string::npos || rest.find_first_not_of("0123456789") != dash) return std::string();
    size_t last = rest.rfind('-');
    if (last == dash || rest.size() - last - 1 != 6) return std::string();
    return rest.substr(0, last);
}

std::vector<std::string> AbandonedStages(const std::string& folder, const std::string& lead) {
    std::vector<std::string> found;
    if (Machine().empty()) return found;
    DIR* d = ::opendir(folder.c_str());
    if (!d) return found;
    while (dirent* e = ::readdir(d)) {
        std::string name = e->d_name;
        std::string owner = StageOwner(name, lead);
        size_t dash = owner.find('-');
        if (owner.empty() || owner.substr(dash + 1) != Machine()) continue;
        long pid = std::strtol(owner.c_str(), nullptr, 10);
        if (pid <= 0 || pid > 0x7fffffff || pid == ::getpid()) continue;
        std::string path = folder + "/" + name;
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) continue;
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        found.push_back(path);
    }
    ::closedir(d);
    return found;
}
