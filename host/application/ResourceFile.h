#pragma once
// The plug-in's resource file: a JSON text that declares the plug-in's
// classes and add-ins, its string table, and its user-interface layouts.
//   { "plugin": { "name", "id", "version" },
//     "classes": [ { "id", "name", "parent", "interfaces": [ [iid, impl], ... ] } ],
//     "addins":  [ { "class", "interfaces": [ [iid, impl], ... ] } ],
//     "strings": { key: text, ... },
//     ... further sections read by the areas that use them }
// IDs are numbers, "0x..." texts, or "0x... + n" texts.
#include <string>
#include <utility>
#include <vector>
#include <nlohmann/json.hpp>
#include "base/HostTypes.h"

namespace host {

struct ResourceClass {
    uint32 fID = 0;
    uint32 fParent = 0;
    std::string fName;
    std::vector<std::pair<uint32, uint32>> fInterfaces;
};

struct ResourceAddIn {
    uint32 fClass = 0;
    std::vector<std::pair<uint32, uint32>> fInterfaces;
};

struct PlugInResources {
    std::string fName;
    uint32 fPluginID = 0;
    std::string fVersion;
    std::vector<ResourceClass> fClasses;
    std::vector<ResourceAddIn> fAddIns;
    std::vector<std::pair<std::string, std::string>> fStrings;
    nlohmann::json fDocument;  // the whole file, for the other sections
};

// Reads and checks the file. On error returns false and sets `message` to
// "<file>:<line>:<column>: <what>" or "<file>: at <json pointer>: <what>".
bool ReadPlugInResources(const std::string& path, PlugInResources* out, std::string* message);
// The same for the text of such a file, named `file` in messages.
bool ParsePlugInResources(const std::string& text, const std::string& file, PlugInResources* out, std::string* message);

// Parses an ID as written in the file; false when it is not one.
bool ParseResourceID(const nlohmann::json& v, uint32* out);

// The resources of every loaded plug-in, for the areas that read further sections.
std::vector<const PlugInResources*> AllPlugInResources();
void RememberPlugInResources(const PlugInResources& r);
void ForgetPlugInResources();

}  // namespace host
