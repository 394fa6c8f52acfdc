#include "application/Host.h"

#include <dirent.h>
#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>
#include <cerrno>
#include <filesystem>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "application/Bundle.h"
#include "application/HostSetup.h"
#include "application/HostVersion.h"
#include "application/ISession.h"
#include "application/PlugIn.h"
#include "application/ResourceFile.h"
#include "base/Failure.h"
#include "base/PMString.h"
#include "base/StringTables.h"
#include "files/InputFile.h"
#include "ids/HostClassIDs.h"
#include "object/DataBase.h"
#include "object/ObjectModel.h"
#include "streams/BufferStream.h"

namespace host {
const FactoryEntry* HostFactoryList();
UID& SessionWorkspaceUID();
DataBase*& SessionDB();

namespace {
// Carries the host's own reference to the session from Start to Shutdown, and is null outside a
// run.
Boss* gSessionBoss = nullptr;

bool IsFolder(const std::string& p) {
    struct stat st{};
    return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The first implementation that the resource file names and no factory
// provides, as "<file>: at <json pointer>: ..."; "" when all are there. Such
// a class could never be made (an add-in to a host class would break that
// host class too), so the file counts as wrong.
std::string MissingImplementation(const PlugInResources& res, const std::string& path) {
    // The pointer ends in /1 because the implementation is the second item of a pair: a bad first
    // pair in the third class is reported at /classes/2/interfaces/0/1.
    auto check = [&path](const std::vector<std::pair<uint32, uint32>>& pairs, const std::string& where) {
        for (size_t j = 0; j < pairs.size(); ++j) {
            if (ObjectModel::Get().FindImplementation(pairs[j].second)) continue;
            char id[16];
            std::snprintf(id, sizeof id, "0x%X", pairs[j].second);
            return path + ": at " + where + "/interfaces/" + std::to_string(j) + "/1: no implementation " + id +
                   " is registered";
        }
        return std::string();
    };
    for (size_t i = 0; i < res.fClasses.size(); ++i) {
        std::string m = check(res.fClasses[i].fInterfaces, "/classes/" + std::to_string(i));
        if (!m.empty()) return m;
    }
    for (size_t i = 0; i < res.fAddIns.size(); ++i) {
        std::string m = check(res.fAddIns[i].fInterfaces, "/addins/" + std::to_string(i));
        if (!m.empty()) return m;
    }
    return std::string();
}

// The bundle folder without trailing slashes, and the plug-in's name:
// "<Name>.framework"; false with a message for another folder.
bool BundleName(const std::string& bundleFolder, std::string* folder, std::string* name, std::string* message) {
    *folder = bundleFolder;
    while (folder->size() > 1 && folder->back() == '/') folder->pop_back();
    // For a bare name without a slash find_last_of gives npos, and adding 1 wraps to 0, so the
    // whole name is kept.
    std::string base = folder->substr(folder->find_last_of('/') + 1);
    const std::string suffix = ".framework";
    // The length test comes first, so that the subtraction cannot wrap; it also refuses a folder
    // called just ".framework", which would leave an empty name.
    if (base.size() <= suffix.size() || base.compare(base.size() - suffix.size(), suffix.size(), suffix) != 0) {
        return FailWith(message, *folder + ": not a plug-in bundle (expected <Name>.framework)");
    }
    *name = base.substr(0, base.size() - suffix.size());
    return true;
}

// Why the image is not for this host ("" when it is built for this host's
// major and minor version): its interfaces and object layout would not match.
std::string HostVersionMismatch(void* handle) {
    // The symbol is looked up as data, so the check calls no function of an image that may not
    // match this host.
    auto* built = static_cast<const HostVersion*>(::dlsym(handle, kPlugInHostVersionSymbol));
    if (!built) return "it does not say which host version it is built for";
    if (built->fMajor == kHostVersion.fMajor && built->fMinor == kHostVersion.fMinor) return std::string();
    return "built for host version " + std::to_string(built->fMajor) + "." + std::to_string(built->fMinor) +
           ", but this host is version " + std::to_string(kHostVersion.fMajor) + "." +
           std::to_string(kHostVersion.fMinor);
}

// The host's own temporary folder is named after the process that made it,
// "twhost-<pid>-XXXXXX"; a folder whose process is gone (killed before it
// could remove it) is removed by the next host to start.
std::string TempRoot() {
    const char* t = std::getenv("TMPDIR");
    return t && *t ? t : "/tmp";
}

// Goes by the name, the owner and the process. In "twhost-412-Ab3dEf" strtol reads 412 and stops
// at "-Ab3dEf", whose 7 characters are the dash and the six that mkdtemp filled in. Other names,
// and folders of this process, are passed over. Errors end the walk or leave the folder behind,
// without failing the start.
void RemoveAbandonedTempFolders(const std::string& root) {
    std::error_code ec;
    const std::string prefix = "twhost-";
    for (std::filesystem::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        char* rest = nullptr;
        long pid = std::strtol(name.c_str() + prefix.size(), &rest, 10);
        if (pid <= 0 || !rest || *rest != '-' || std::strlen(rest) != 7 || pid == ::getpid()) continue;
        struct stat st {};
        // lstat does not follow a symbolic link, so a link with a fitting name is not taken for a
        // folder; folders of other users are left alone.
        if (::lstat(it->path().c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) continue;
        // Signal 0 sends nothing and only asks whether the process exists. Success means it runs,
        // and EPERM that it runs under another user; ESRCH alone shows that it is gone.
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        std::error_code rm;
        std::filesystem::remove_all(it->path(), rm);
    }
}

// Makes the folder with its parents; false with a message naming the folder and why not.
bool MakeFolder(const std::string& path, const std::string& what, std::string* message) {
    if (IsFolder(path)) return true;
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (IsFolder(path)) return true;
    const std::string why = ec ? ec.message() : "something that is not a folder is in its place";
    return FailWith(message, path + ": the " + what + " folder cannot be made: " + why);
}

// Removes the folder Start made, if any, and forgets it.
void RemoveTempFolder(std::string* folder) {
    if (folder->empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(*folder, ec);
    folder->clear();
}

// "" when no folder can be made.
std::string FreshTempFolder() {
    std::string root = TempRoot();
    RemoveAbandonedTempFolders(root);
    std::string tmpl = root + "/twhost-" + std::to_string(::getpid()) + "-XXXXXX";
    // mkdtemp writes the final name over the X characters, so it needs a writable buffer with its
    // own terminating zero.
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    char* made = ::mkdtemp(buf.data());
    return made ? std::string(made) : std::string();
}
}  // namespace

Host& Host::Get() {
    static Host h;
    return h;
}

// A session still running at exit is left to the process: the object model
// its objects go back to may be gone already.
Host::~Host() { (void)fSessionDB.release(); }

ErrorCode Host::Start(const HostOptions& options, std::string* message) {
    if (fRunning) {
        FailWith(message, "the host is running already");
        return kFailure;
    }
    fOptions = options;
    if (fOptions.fRecoveryFolder.empty() || fOptions.fAppDataFolder.empty()) {
        fTempFolder = FreshTempFolder();
        std::string base = fTempFolder.empty() ? TempRoot() : fTempFolder;
        if (fOptions.fRecoveryFolder.empty()) fOptions.fRecoveryFolder = base + "/Recovery";
        if (fOptions.fAppDataFolder.empty()) fOptions.fAppDataFolder = base + "/Application Data";
    }
    // Without them the file services would hand out folders that are not
    // there, and a later write would fail far from the cause.
    if (!MakeFolder(fOptions.fRecoveryFolder, "recovery", message) ||
        !MakeFolder(fOptions.fAppDataFolder, "application data", message)) {
        RemoveTempFolder(&fTempFolder);
        return kFailure;
    }

    ObjectModel& m = ObjectModel::Get();
    m.InstallList(kInvalidPlugin, HostFactoryList());
    ClassDeclarer::RunAll();

    fSessionDB = std::make_unique<DataBase>("Session");
    fSessionDB->SetCommitOnCreate(false);
    SessionDB() = fSessionDB.get();
    gSessionBoss = m.CreateBoss(kSessionBoss, nullptr, kInvalidUID);
    if (!gSessionBoss) {
        // Nothing of the half-made start stays: the next start begins afresh.
        DropSessionDataBase();
        m.Reset();
        RemoveTempFolder(&fTempFolder);
        FailWith(message, "the session cannot be made");
        return kFailure;
    }
    gSessionBoss->AddRef();  // the host's own reference
    gSession = static_cast<ISession*>(gSessionBoss->QueryInterface(IID_ISESSION));
    gSessionBoss->Release();  // the query's reference; the host's stays
    fRunning = true;
    return kSuccess;
}

// The pointer leads into fPlugIns, so it holds only until the next plug-in is added or the host
// shuts down.
const LoadedPlugIn* Host::FindPlugIn(PluginID id) const {
    for (const auto& p : fPlugIns)
        if (p.fID == id) return &p;
    return nullptr;
}

// Opens the image, then checks in turn that it is not loaded yet, fits the host version and has
// reported its bundle, before InstallPlugIn does the rest. Each failure after the opening gives
// the handle back, so a refused bundle does not stay open on the host's account.
bool Host::LoadPlugIn(const std::string& bundleFolder, std::string* message) {
    std::string folder, name;
    if (!BundleName(bundleFolder, &folder, &name, message)) return false;
    std::string image = folder + "/Versions/A/" + name;

    // Cleared first, so that a folder left from an earlier load is not mistaken for one that this
    // image set while it was being opened.
    MResourceAccess::ClearPluginBundle();
    // RTLD_NOW makes an unresolved function fail here, with a message, instead of at its first
    // call. RTLD_LOCAL keeps the image's symbols out of later images; entry points that share a
    // name are told apart by handle.
    void* handle = ::dlopen(image.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* e = ::dlerror();
        return FailWith(message, image + ": cannot be loaded: " + (e ? e : "unknown error"));
    }
    // The same image a second time (by another path too): the loader hands
    // back the loaded one, whose glue must not be terminated here.
    for (const auto& p : fPlugIns) {
        // dlopen counted the image once more; dlclose takes back that count only, and the plug-in
        // loaded earlier keeps running.
        if (p.fHandle == handle) {
            ::dlclose(handle);
            return FailWith(message, image + ": already loaded from " + p.fBundle);
        }
    }
    // The image's own termination runs while its code is still mapped; an image without that entry
    // is simply closed.
    auto unload = [handle]() {
        if (auto term = reinterpret_cast<ConnectionFn>(::dlsym(handle, "TerminateConnection"))) term();
        ::dlclose(handle);
    };
    std::string mismatch = HostVersionMismatch(handle);
    if (!mismatch.empty()) {
        unload();
        return FailWith(message, image + ": " + mismatch);
    }
    std::string bundle = MResourceAccess::CurrentPluginBundle();
    if (bundle.empty()) {
        unload();
        return FailWith(message, image + ": the plug-in found no bundle for its resources");
    }
    // Wrapped in a function so that the plug-in object is not asked for until InstallPlugIn has
    // accepted the resource file and its ID.
    auto getPlugIn = [handle]() -> IPlugIn* {
        auto entry = reinterpret_cast<GetPlugInFn>(::dlsym(handle, "GetPlugIn"));
        return entry ? entry() : nullptr;
    };
    if (!InstallPlugIn(name, image, bundle, getPlugIn, handle, message)) {
        unload();
        return false;
    }
    return true;
}

// With no image to open there is no version check, and the null handle tells Shutdown that there
// is nothing to terminate or close.
bool Host::LoadLinkedPlugIn(const std::string& bundleFolder, IPlugIn* plugin, std::string* message) {
    std::string folder, name;
    if (!BundleName(bundleFolder, &folder, &name, message)) return false;
    if (!plugin) return FailWith(message, folder + ": no plug-in object");
    return InstallPlugIn(name, folder + "/Versions/A/" + name, folder, [plugin] { return plugin; }, nullptr, message);
}

// Checks first and declares last. The factories have to go in before the class lists can be
// checked against them, so the two failures after that point take them out again with
// RemovePlugin. The handle is only stored here; on failure the caller closes it.
bool Host::InstallPlugIn(const std::string& name, const std::string& image, const std::string& bundle,
                         const std::function<IPlugIn*()>& getPlugIn, void* handle, std::string* message) {
    PlugInResources res;
    std::string resPath = bundle + "/Resources/" + name + ".json";
    if (!ReadPlugInResources(resPath, &res, message)) return false;
    if (const LoadedPlugIn* other = FindPlugIn(res.fPluginID)) {
        return FailWith(message, resPath + ": at /plugin/id: the plug-in ID is already loaded from " + other->fBundle);
    }
    IPlugIn* plugin = getPlugIn();
    if (!plugin) return FailWith(message, image + ": no GetPlugIn entry");
    if (plugin->LoadFactories(res.fPluginID, gSession) != kSuccess) {
        // Removed even though the installation failed, because part of the list may already be
        // registered under this ID.
        ObjectModel::Get().RemovePlugin(res.fPluginID);
        return FailWith(message, image + ": its factories could not be installed");
    }
    std::string missing = MissingImplementation(res, resPath);
    if (!missing.empty()) {
        ObjectModel::Get().RemovePlugin(res.fPluginID);
        return FailWith(message, missing);
    }
    ObjectModel& m = ObjectModel::Get();
    // There is no failure return from here on, so a refused plug-in leaves no classes, add-ins or
    // strings behind.
    for (const auto& c : res.fClasses) m.DeclareClass(c.fID, c.fParent, c.fInterfaces, res.fPluginID);
    for (const auto& a : res.fAddIns) m.AddIn(a.fClass, a.fInterfaces, res.fPluginID);
    for (const auto& s : res.fStrings) StringTables::Get().Add(UTF8ToUTF16(s.first), UTF8ToUTF16(s.second));
    RememberPlugInResources(res);
    LoadedPlugIn lp;
    lp.fName = name;
    lp.fImagePath = image;
    lp.fBundle = bundle;
    lp.fID = res.fPluginID;
    lp.fVersion = res.fVersion;
    lp.fHandle = handle;
    fPlugIns.push_back(lp);
    return true;
}

// Returns how many bundles were loaded. A bundle that fails adds a message, if the caller wants
// them, and the loop goes on with the next.
int32 Host::LoadPlugInsFrom(const std::string& folder, std::vector<std::string>* messages) {
    std::vector<std::string> bundles;
    if (DIR* d = ::opendir(folder.c_str())) {
        while (dirent* e = ::readdir(d)) {
            std::string n = e->d_name;
            // The suffix ".framework" has 10 characters, so a longer name leaves at least one for
            // the plug-in; the skip list is compared with that part alone.
            if (n.size() > 10 && n.compare(n.size() - 10, 10, ".framework") == 0 && IsFolder(folder + "/" + n) &&
                std::find(fOptions.fSkipPlugIns.begin(), fOptions.fSkipPlugIns.end(), n.substr(0, n.size() - 10)) ==
                    fOptions.fSkipPlugIns.end())
                bundles.push_back(folder + "/" + n);
        }
        ::closedir(d);
    } else if (messages) {
        messages->push_back(folder + ": the plug-in folder cannot be read");
    }
    // readdir promises no order; sorting makes the load order, and with it which of two bundles
    // with the same ID wins, the same on each run.
    std::sort(bundles.begin(), bundles.end());
    int32 loaded = 0;
    for (const auto& b : bundles) {
        std::string msg;
        if (LoadPlugIn(b, &msg)) ++loaded;
        else if (messages) messages->push_back(msg);
    }
    return loaded;
}

// Works once per run: a second call finds the UID already set and fails, until Shutdown resets it.
ErrorCode Host::CreateSessionWorkspace() {
    if (!fSessionDB || SessionWorkspaceUID() != kInvalidUID) return kFailure;
    UID uid = fSessionDB->NewUID(kWorkspaceBoss);
    if (uid == kInvalidUID) return kFailure;
    fSessionDB->SetRootUID(uid);
    SessionWorkspaceUID() = uid;
    return kSuccess;
}

ErrorCode Host::ReadSessionData(const std::string& path, std::string* error) {
    std::vector<uchar> bytes;
    if (!ReadInputFile(path, kStreamInput, &bytes, error)) return kFailure;
    return ReadSessionDataBytes(bytes, error);
}

// Restores into the workspace object that already exists, so this must come after
// CreateSessionWorkspace; without a workspace it fails with a message and the bytes are not looked
// at.
ErrorCode Host::ReadSessionDataBytes(const std::vector<uchar>& bytes, std::string* error) {
    Boss* ws = fSessionDB ? fSessionDB->FindBoss(SessionWorkspaceUID()) : nullptr;
    if (!ws) {
        FailWith(error, "no session workspace");
        return kFailure;
    }
    fSessionDB->RestoreObject(ws, bytes);
    return kSuccess;
}

ErrorCode Host::WriteSessionData(const std::string& path) const {
    Boss* ws = fSessionDB ? fSessionDB->FindBoss(SessionWorkspaceUID()) : nullptr;
    if (!ws) return kFailure;
    return ReplaceFileAtomically(path, fSessionDB->SnapshotObject(ws)) ? kSuccess : kFailure;
}

void Host::DropSessionDataBase() {
    // Its objects are destroyed while the session still finds it.
    fSessionDB.reset();
    SessionDB() = nullptr;
}

void Host::Shutdown() {
    if (!fRunning) return;
    ShutdownHook::RunAll();
    DropSessionDataBase();
    SessionWorkspaceUID() = kInvalidUID;
    if (gSessionBoss) {
        gSession = nullptr;
        gSessionBoss->Release();
        gSessionBoss = nullptr;
    }
    ObjectModel::Get().Reset();
    StringTables::Get().Clear();
    ForgetPlugInResources();
    // Unload in reverse order of loading, after every object of theirs is gone.
    for (auto it = fPlugIns.rbegin(); it != fPlugIns.rend(); ++it) {
        if (!it->fHandle) continue;  // linked into the program
        if (auto term = reinterpret_cast<ConnectionFn>(::dlsym(it->fHandle, "TerminateConnection"))) term();
        ::dlclose(it->fHandle);
    }
    fPlugIns.clear();
    RemoveTempFolder(&fTempFolder);
    fRunning = false;
}

}  // namespace host
