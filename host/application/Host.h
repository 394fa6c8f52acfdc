#pragma once
// The running stand-in host: start-up, plug-in loading and shutdown.
#include <string>
#include <vector>
#include "base/HostTypes.h"

class IDocument;

namespace host {
class DataBase;

struct HostOptions {
    // Folders the file services report; created when missing. Empty: under a
    // fresh folder in the system's temporary folder.
    std::string fRecoveryFolder;
    std::string fAppDataFolder;
    // Whether the maker's trace sink is installed on the session workspace.
    bool fWithTWAdmin = true;
    // Whether the outside labelling switch (ITWTGLabellingUtils) is on the utilities object.
    bool fWithLabellingUtils = true;
};

struct LoadedPlugIn {
    std::string fName;
    std::string fImagePath;
    std::string fBundle;
    PluginID fID = kInvalidPlugin;
    std::string fVersion;
    void* fHandle = nullptr;
};

class Host {
public:
    static Host& Get();

    // Declares the host's classes and makes the session. Fails when running.
    ErrorCode Start(const HostOptions& options = HostOptions());
    bool IsRunning() const { return fRunning; }
    // Loads every bundle "<Name>.framework" in the folder; one message per
    // bundle that could not be loaded, and the host goes on without it.
    int32 LoadPlugInsFrom(const std::string& folder, std::vector<std::string>* messages);
    // Loads one bundle folder; false with a message naming file and place.
    bool LoadPlugIn(const std::string& bundleFolder, std::string* message);
    const std::vector<LoadedPlugIn>& PlugIns() const { return fPlugIns; }
    const LoadedPlugIn* FindPlugIn(PluginID id) const;

    // Makes the session workspace with the add-ins of the loaded plug-ins.
    ErrorCode CreateSessionWorkspace();
    // Streams saved session data into the session workspace (after the
    // application preferences exist), and writes it.
    ErrorCode ReadSessionData(const std::string& path, std::string* error);
    // The same from the bytes of such a file.
    ErrorCode ReadSessionDataBytes(const std::vector<uchar>& bytes, std::string* error);
    ErrorCode WriteSessionData(const std::string& path) const;

    // Closes the documents, unloads the plug-ins and drops every object.
    void Shutdown();

    DataBase* SessionDataBase() const { return fSessionDB; }
    const HostOptions& Options() const { return fOptions; }

private:
    bool fRunning = false;
    HostOptions fOptions;
    DataBase* fSessionDB = nullptr;
    std::vector<LoadedPlugIn> fPlugIns;
};
}  // namespace host
