/*
 * Turns a plug-in's JSON resource file into a PlugInResources, or refuses it with one message that
 * names the file and the cause. The helpers throw a Problem at the first wrong item, and
 * ParsePlugInResources catches it and makes the message, so callers see only true or false.
 * Parsing keeps nothing globally: the host calls RememberPlugInResources once a plug-in is
 * installed, and ForgetPlugInResources when it shuts down.
 */
#include "application/ResourceFile.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "base/Failure.h"
#include "files/InputFile.h"
#include "json/JsonText.h"

namespace host {

namespace {
// Each entry is allocated on its own, so the pointers that AllPlugInResources hands out survive
// growth of the list and hold until ForgetPlugInResources.
std::vector<std::unique_ptr<PlugInResources>>& Remembered() {
    static std::vector<std::unique_ptr<PlugInResources>> all;
    return all;
}

// Thrown inside this file only: the JSON pointer of the wrong item, and what is wrong with it.
struct Problem {
    std::string fPointer;
    std::string fWhat;
};

uint32 NeedID(const nlohmann::json& v, const std::string& where) {
    uint32 id = 0;
    if (!ParseResourceID(v, &id)) throw Problem{where, "not an ID: " + v.dump()};
    return id;
}

// Extends the pointer as it goes down: a bad implementation in the second pair of
// /addins/0/interfaces is reported at /addins/0/interfaces/1/1.
std::vector<std::pair<uint32, uint32>> NeedPairs(const nlohmann::json& arr, const std::string& where) {
    if (!arr.is_array()) throw Problem{where, "expected a list of [interface, implementation] pairs"};
    std::vector<std::pair<uint32, uint32>> out;
    for (size_t i = 0; i < arr.size(); ++i) {
        std::string w = where + "/" + std::to_string(i);
        if (!arr[i].is_array() || arr[i].size() != 2) throw Problem{w, "expected [interface, implementation]"};
        out.emplace_back(NeedID(arr[i][0], w + "/0"), NeedID(arr[i][1], w + "/1"));
    }
    return out;
}
}  // namespace

// Takes a whole number in the 32-bit range, or a text holding a number or a sum of two. Spaces are
// dropped first, so "0x100 + 5" becomes "0x100+5" and gives 256 + 5 = 261. On failure the output
// is not written.
bool ParseResourceID(const nlohmann::json& v, uint32* out) {
    if (v.is_number_integer()) {
        long long n = v.get<long long>();
        if (n < 0 || n > 0xFFFFFFFFLL) return false;
        *out = static_cast<uint32>(n);
        return true;
    }
    if (!v.is_string()) return false;
    std::string s = v.get<std::string>();
    std::string compact;
    for (char c : s)
        if (c != ' ') compact.push_back(c);
    size_t plus = compact.find('+');
    // Without a plus sign the position is npos, and substr then takes the whole text.
    std::string base = compact.substr(0, plus);
    // Digits only: strtoul would also take a sign and wrap a negative number.
    auto digitFirst = [](const std::string& t) { return !t.empty() && t[0] >= '0' && t[0] <= '9'; };
    if (!digitFirst(base)) return false;
    char* end = nullptr;
    // Base 0 lets the prefix choose: "0x10" is 16, "010" is octal 8 and "10" is ten. Characters
    // left over, as in "12x", refuse the text.
    unsigned long b = std::strtoul(base.c_str(), &end, 0);
    if (*end) return false;
    unsigned long n = 0;
    if (plus != std::string::npos) {
        std::string off = compact.substr(plus + 1);
        if (!digitFirst(off)) return false;
        n = std::strtoul(off.c_str(), &end, 0);
        if (*end) return false;
    }
    *out = static_cast<uint32>(b + n);
    return true;
}

bool ReadPlugInResources(const std::string& path, PlugInResources* out, std::string* message) {
    std::string text;
    if (!ReadInputFile(path, kResourceFileInput, &text, message)) return false;
    return ParsePlugInResources(text, path, out, message);
}

// Fills the output section by section, so after a failure it may hold the parts read before the
// error and must not be used. The plugin section is required; classes, addins and strings may be
// absent.
bool ParsePlugInResources(const std::string& text, const std::string& path, PlugInResources* out, std::string* message) {
    nlohmann::json doc;
    if (!ParseJsonText(text, path, &doc, message)) return false;
    try {
        if (!doc.is_object()) throw Problem{"", "the file must hold an object"};
        // A missing section comes back as a JSON null, which the object test below turns into the
        // message.
        const nlohmann::json& pl = doc.value("plugin", nlohmann::json());
        if (!pl.is_object()) throw Problem{"/plugin", "missing plug-in section"};
        if (!pl.contains("name") || !pl["name"].is_string()) throw Problem{"/plugin/name", "missing name"};
        out->fName = pl["name"].get<std::string>();
        if (!pl.contains("id")) throw Problem{"/plugin/id", "missing plug-in ID"};
        out->fPluginID = NeedID(pl["id"], "/plugin/id");
        // A missing version gives an empty text, while one of another type makes the JSON library
        // throw, which the last handler reports.
        out->fVersion = pl.value("version", std::string());
        if (doc.contains("classes")) {
            const auto& cl = doc["classes"];
            if (!cl.is_array()) throw Problem{"/classes", "expected a list"};
            for (size_t i = 0; i < cl.size(); ++i) {
                std::string w = "/classes/" + std::to_string(i);
                if (!cl[i].is_object()) throw Problem{w, "expected an object"};
                ResourceClass c;
                if (!cl[i].contains("id")) throw Problem{w + "/id", "missing class ID"};
                c.fID = NeedID(cl[i]["id"], w + "/id");
                if (cl[i].contains("parent")) c.fParent = NeedID(cl[i]["parent"], w + "/parent");
                c.fName = cl[i].value("name", std::string());
                // A class without interfaces is accepted and gets an empty list.
                c.fInterfaces = NeedPairs(cl[i].value("interfaces", nlohmann::json::array()), w + "/interfaces");
                out->fClasses.push_back(c);
            }
        }
        if (doc.contains("addins")) {
            const auto& al = doc["addins"];
            if (!al.is_array()) throw Problem{"/addins", "expected a list"};
            for (size_t i = 0; i < al.size(); ++i) {
                std::string w = "/addins/" + std::to_string(i);
                if (!al[i].is_object() || !al[i].contains("class")) throw Problem{w, "expected an object with a class"};
                ResourceAddIn a;
                a.fClass = NeedID(al[i]["class"], w + "/class");
                a.fInterfaces = NeedPairs(al[i].value("interfaces", nlohmann::json::array()), w + "/interfaces");
                out->fAddIns.push_back(a);
            }
        }
        if (doc.contains("strings")) {
            const auto& st = doc["strings"];
            if (!st.is_object()) throw Problem{"/strings", "expected an object of key: text"};
            for (auto it = st.begin(); it != st.end(); ++it) {
                if (!it.value().is_string()) throw Problem{"/strings/" + it.key(), "expected a text"};
                out->fStrings.emplace_back(it.key(), it.value().get<std::string>());
            }
        }
        std::string uiPointer, uiWhat;
        // Needs the plug-in ID, so it comes after the plugin section has been read.
        if (!ui::ParseUIResources(doc, out->fPluginID, &out->fUI, &uiPointer, &uiWhat)) throw Problem{uiPointer, uiWhat};
    } catch (const Problem& p) {
        return host::FailWith(message, path + ": at " + (p.fPointer.empty() ? "/" : p.fPointer) + ": " + p.fWhat);
    } catch (const nlohmann::json::exception& e) {
        // Catches wrong types that were not tested by hand; this message has no pointer of ours,
        // just the library's text.
        return host::FailWith(message, path + ": " + e.what());
    }
    // Moved last, because the sections above are read from this document.
    out->fDocument = std::move(doc);
    return true;
}

std::vector<const PlugInResources*> AllPlugInResources() {
    std::vector<const PlugInResources*> out;
    for (const auto& r : Remembered()) out.push_back(r.get());
    return out;
}

// Stores a copy, so the caller's object may go away afterwards.
void RememberPlugInResources(const PlugInResources& r) { Remembered().push_back(std::make_unique<PlugInResources>(r)); }
void ForgetPlugInResources() { Remembered().clear(); }

}  // namespace host
