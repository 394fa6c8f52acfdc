#pragma once
// The running stand-in host: start-up, plug-in loading and shutdown.
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "base/HostTypes.h"

class IDocument;
class IPlugIn;

namespace host {
class DataBase;

struct HostOptions {
    // Folders the file services report; created when missing. Empty: under a
    // fresh folder in the system's temporary folder.
    std::string fRecoveryFolder;
    std::string fAppDataFolder;
    // Whether the maker's trace sink is installed on the session workspace.
    bool fWithTWAdmin = true;
    // Bundles (by name, without ".framework") that LoadPlugInsFrom leaves out.
    std::vector<std::string> fSkipPlugIns;
};

struct LoadedPlugIn {
    std::string fName;
    std::string fImagePath;
    std::string fBundle;
    PluginID fID = kInvalidPlugin;
    std::string fVersion;
    void* fHandle = nullptr;  // nil for a plug-in linked into the program
};

class Host {
public:
    static Host& Get();
    ~Host();

    // Makes the recovery and application-data folders, declares the host's
    // classes and makes the session. Fails, with a message saying why, when
    // running or when a folder or the session cannot be made; then nothing
    // of the start is left.
    [[nodiscard]] ErrorCode Start(const HostOptions& options = HostOptions(), std::string* message = nullptr);
    bool IsRunning() const { return fRunning; }
    // Loads every bundle "<Name>.framework" in the folder; one message per
    // bundle that could not be loaded, and the host goes on without it.
    int32 LoadPlugInsFrom(const std::string& folder, std::vector<std::string>* messages);
    // Loads one bundle folder; false with a message naming file and place.
    [[nodiscard]] bool LoadPlugIn(const std::string& bundleFolder, std::string* message);
    // A plug-in whose code is linked into the program (test programs that
    // call plug-in code directly, so that the process holds one copy of it):
    // the host reads the bundle's resource file as for a loaded bundle and
    // installs the factories the plug-in object hands it; nothing is opened.
    [[nodiscard]] bool LoadLinkedPlugIn(const std::string& bundleFolder, IPlugIn* plugin, std::string* message);
    const std::vector<LoadedPlugIn>& PlugIns() const { return fPlugIns; }
    const LoadedPlugIn* FindPlugIn(PluginID id) const;

    // Makes the session workspace with the add-ins of the loaded plug-ins.
    [[nodiscard]] ErrorCode CreateSessionWorkspace();
    // Streams saved session data into the session workspace (after the
    // application preferences exist), and writes it.
    [[nodiscard]] ErrorCode ReadSessionData(const std::string& path, std::string* error);
    // The same from the bytes of such a file.
    [[nodiscard]] ErrorCode ReadSessionDataBytes(const std::vector<uchar>& bytes, std::string* error);
    [[nodiscard]] ErrorCode WriteSessionData(const std::string& path) const;

    // Closes the documents, unloads the plug-ins and drops every object.
    void Shutdown();

    DataBase* SessionDataBase() const { return fSessionDB.get(); }
    const HostOptions& Options() const { return fOptions; }

private:
    // What loading a bundle and taking a linked plug-in share: the resource
    // file, the factories, the classes and strings.
    // Drops the session database and every object in it.
    void DropSessionDataBase();
    bool InstallPlugIn(const std::string& name, const std::string& image, const std::string& bundle,
                       const std::function<IPlugIn*()>& getPlugIn, void* handle, std::string* message);

    bool fRunning = false;
    HostOptions fOptions;
    std::string fTempFolder;  // made by Start when no folders were given; removed by Shutdown
    std::unique_ptr<DataBase> fSessionDB;
    std::vector<LoadedPlugIn> fPlugIns;
};
}  // namespace host
