// Writes the fuzz harnesses' seed inputs from the project's own examples:
// the sample document saved, its JSON description, the plug-in's resource
// file, the labelling job's actions file, the sample for the picture path,
// the session data, each plug-in record of a labelled-looking document, the
// sample images' first bytes, and --ui scripts that work every widget of the
// plug-in's panel and dialogs.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FuzzHost.h"
#include "TWTGID.h"
#include "application/Host.h"
#include "application/UtilsBoss.h"
#include "document/DocumentManager.h"
#include "document/IDocument.h"
#include "json/DocumentJson.h"
#include "json/JsonText.h"
#include "layout/ICollectionUtils.h"
#include "object/Boss.h"
#include "object/DataBase.h"
#include "object/InterfacePtr.h"

namespace fs = std::filesystem;

namespace {
// The output folder, set once in main before the first Put.
std::string gOut;

// Writes one seed to the output folder under harness/name, creating the folder when needed. An
// existing file of that name is replaced, and binary mode keeps the bytes exactly as given.
void Put(const std::string& harness, const std::string& name, const std::vector<uchar>& bytes) {
    fs::create_directories(gOut + "/" + harness);
    std::ofstream(gOut + "/" + harness + "/" + name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Returns the whole file unchanged. A file that cannot be opened gives an empty vector, because
// the stream iterators are then at their end from the start.
std::vector<uchar> ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::vector<uchar>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A --ui line for each widget a user can work, by its kind.
void WidgetLines(const nlohmann::json& widgets, std::string* script) {
    // This also ends the recursion: a widget without children passes a null value, which is not an
    // array.
    if (!widgets.is_array()) return;
    for (const auto& w : widgets) {
        if (!w.is_object()) continue;
        const std::string kind = w.value("kind", std::string()), id = w.value("id", std::string());
        // A number field with id X becomes the line "type X 12". Kinds not named here get a hover
        // line if they have an id; without one they add nothing themselves, but their children are
        // still visited.
        if (kind == "button" || kind == "iconbutton" || kind == "checkbox") *script += "click " + id + "\n";
        else if (kind == "numberfield") *script += "type " + id + " 12\n";
        else if (kind == "textfield") *script += "type " + id + " Name\n";
        else if (kind == "dropdown") *script += "choose " + id + " 1\n";
        else if (kind == "listbox") *script += "row " + id + " 0\n";
        else if (!id.empty()) *script += "hover " + id + "\n";
        // A parent's line comes before those of its children, in the order of the resource file.
        WidgetLines(w.value("children", nlohmann::json()), script);
    }
}

// Scripts from the plug-in's resource file: its panel shown and every widget
// worked; its menu actions, each dialog answered by working its widgets.
void UIScriptSeeds(const fs::path& resources) {
    std::vector<uchar> bytes = ReadFile(resources);
    nlohmann::json res;
    std::string error;
    // Without readable resources no UI scripts are written, and main goes on with the other seeds.
    if (!host::ParseJsonText(std::string(bytes.begin(), bytes.end()), resources.string(), &res, &error)) return;
    const auto str = [](const std::string& s) { return std::vector<uchar>(s.begin(), s.end()); };
    for (const auto& panel : res.value("panels", nlohmann::json::array())) {
        std::string script = "panel show " + panel.value("widget", std::string()) + "\n";
        WidgetLines(panel.value("children", nlohmann::json()), &script);
        Put("ui_script", "panel", str(script + "alert 1\nsave-cancel\nfront 0\nmenus\n"));
    }
    std::string actions = "menus\n";
    for (const auto& a : res.value("actions", nlohmann::json::array())) {
        actions += "alert 1\naction " + a.value("id", std::string()) + "\n";
    }
    Put("ui_script", "actions", str(actions));
    int32 n = 0;
    for (const auto& d : res.value("dialogs", nlohmann::json::array())) {
        // Which action opens which dialog is not looked up. Each script holds one dialog's answers
        // followed by all the actions, so two dialogs and three actions give dialog0 and dialog1
        // with three action lines each.
        std::string script = "dialog {\n";
        WidgetLines(d.value("children", nlohmann::json()), &script);
        script += "ok\n}\n";
        for (const auto& a : res.value("actions", nlohmann::json::array()))
            script += "action " + a.value("id", std::string()) + "\n";
        Put("ui_script", "dialog" + std::to_string(n++), str(script + "save out.txt\n"));
    }
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: tw-fuzz-seeds SOURCE_DIR OUT_DIR\n");
        return 2;
    }
    const std::string src = argv[1];
    gOut = fs::absolute(argv[2]).string();
    twfuzz::StartHost();
    const fs::path catalogue = fs::path(src) / "examples/catalogue/catalogue.json";
    Put("json_document", "catalogue.json", ReadFile(catalogue));
    Put("picture_path", "catalogue.json", ReadFile(catalogue));
    Put("resource_file", "Tagwise.json", ReadFile(fs::path(src) / "tagwise/resources/Tagwise.json"));
    Put("actions_file", "actions.json", ReadFile(fs::path(src) / "examples/catalogue/actions.json"));
    UIScriptSeeds(fs::path(src) / "tagwise/resources/Tagwise.json");
    for (const auto& e : fs::directory_iterator(fs::path(src) / "examples/catalogue/images")) {
        std::vector<uchar> b = ReadFile(e.path());
        if (b.size() > 4096) b.resize(4096);
        Put("image_header", e.path().filename().string(), b);
    }

    // Opened by a path relative to the checkout, so that the saved
    // document's links, and so the seeds, are the same wherever it lies.
    twfuzz::WorkInCheckout(src.c_str());
    std::string error;
    const std::vector<uchar> text = ReadFile(catalogue);
    IDocument* doc = host::LoadDocumentJsonText(std::string(text.begin(), text.end()), "catalogue.json",
                                                twfuzz::kSampleFolder, &error);
    if (!doc) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    host::DocumentManager& dm = host::DocumentManager::Get();
    const std::string saved = gOut + "/catalogue.twd";
    if (!dm.SaveAs(doc, saved, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    Put("document", "catalogue.twd", ReadFile(saved));
    fs::remove(saved);

    {
        host::DataBase* db = dm.DataBaseOf(doc);
        host::Boss* ws = db->FindBoss(doc->GetDocWorkSpace().GetUID());
        InterfacePtr<ICollectionUtils> utils(QueryUtils<ICollectionUtils>());
        InterfacePtr<IPMUnknown> all(doc, IID_IDOCUMENTPAGEITEMS);
        UIDList items = utils->GetCollection(all, kPageItemObjectClass, kTrue);
        host::Boss* item = items.Length() > 0 ? db->FindBoss(items[0]) : nullptr;
        // The record harness's first byte chooses the record, in its table's order.
        const std::pair<ImplementationID, host::Boss*> records[] = {{kTWTGPrefsPrstImpl, ws},
                                                                    {kTWTGDocPrefsPrstImpl, ws},
                                                                    {kTWTGLabelInfoImpl, item},
                                                                    {kTWTGLabelPrstImpl, item}};
        for (uchar k = 0; k < 4; ++k) {
            if (!records[k].second) continue;
            std::vector<uchar> b{k};
            std::vector<uchar> rec = db->StreamImplementation(records[k].second, records[k].first);
            b.insert(b.end(), rec.begin(), rec.end());
            Put("plugin_record", "record" + std::to_string(k), b);
        }
    }  // the interfaces above are released before the host shuts down
    const std::string session = gOut + "/session.bin";
    if (host::Host::Get().WriteSessionData(session) == kSuccess) {
        Put("session_data", "session", ReadFile(session));
        fs::remove(session);
    }
    dm.Close(doc);
    host::Host::Get().Shutdown();
    return 0;
}
