/*
 * Finds the host's recovery and application data folders and handles paths, folders and file
 * deletion. Both folder lookups go through one helper that needs a running host and an existing
 * base folder, then joins the sub-folder with the same path code callers can use. Nothing is
 * cached: each check asks the file system again.
 */
#include "files/AFile.h"
#include "files/FileUtils.h"

#include <sys/stat.h>
#include <filesystem>
#include <system_error>
#include <unistd.h>

#include "application/Host.h"

namespace {
bool IsFolder(const std::string& p) {
    struct stat st{};
    return !p.empty() && ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Checks the base folder but not the joined path, which may not exist yet. On kFalse `folder`
// keeps its old value.
bool16 HostFolder(const std::string& base, IDFile& folder, const PMString& subFolder) {
    if (!host::Host::Get().IsRunning() || !IsFolder(base)) return kFalse;
    IDFile f(base);
    if (!subFolder.IsEmpty()) FileUtils::AppendPath(f, subFolder);
    folder = f;
    return kTrue;
}
}  // namespace

namespace FileUtils {
bool16 GetRecoveryFolder(IDFile& folder, const PMString& subFolder) {
    return HostFolder(host::Host::Get().Options().fRecoveryFolder, folder, subFolder);
}

bool16 GetAppDataFolder(IDFile& folder, const PMString& subFolder) {
    return HostFolder(host::Host::Get().Options().fAppDataFolder, folder, subFolder);
}

ErrorCode CreateFolderIfNeeded(const IDFile& folder, bool16 createParents) {
    const std::string& p = folder.GetPath();
    if (p.empty()) return kFailure;
    if (IsFolder(p)) return kSuccess;
    // The folder is there or not afterwards; why not matters to no caller.
    std::error_code ec;
    if (createParents) std::filesystem::create_directories(p, ec);
    else std::filesystem::create_directory(p, ec);
    return IsFolder(p) ? kSuccess : kFailure;
}

// "/tmp" and "//x" give "/tmp/x"; a name that is empty or all slashes leaves the file as it was.
void AppendPath(IDFile& file, const PMString& name) {
    std::string p = file.GetPath();
    std::string n = name.GetUTF8String();
    while (!n.empty() && n.front() == '/') n.erase(0, 1);
    if (n.empty()) return;
    if (!p.empty() && p.back() != '/') p.push_back('/');
    file.SetPath(p + n);
}

bool16 DoesFileExist(const IDFile& file) {
    struct stat st{};
    if (file.GetPath().empty() || ::stat(file.GetPath().c_str(), &st) != 0) return kFalse;
    return kTrue;
}

// Works on the text alone: "/a/b/" gives "/a", "/a" gives "/", and "/" gives itself. A bare "a"
// has no parent, so `parent` stays untouched.
bool16 GetParentDirectory(const IDFile& file, IDFile& parent) {
    std::string p = file.GetPath();
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    size_t slash = p.find_last_of('/');
    if (p.empty() || slash == std::string::npos) return kFalse;
    parent = IDFile(slash == 0 ? std::string("/") : p.substr(0, slash));
    return kTrue;
}

IDFile PMStringToIDFile(const PMString& path) { return IDFile(path.GetUTF8String()); }

PMString IDFileToPMString(const IDFile& file) { return PMString(file.GetPath().c_str(), PMString::kNoTranslate); }
}  // namespace FileUtils

ErrorCode AFile::Delete(const IDFile& file) {
    const std::string& p = file.GetPath();
    // A link to a folder is refused too, since IsFolder follows links; for a link to a file,
    // unlink removes the link and not its target.
    if (p.empty() || IsFolder(p)) return kFailure;
    return ::unlink(p.c_str()) == 0 ? kSuccess : kFailure;
}
