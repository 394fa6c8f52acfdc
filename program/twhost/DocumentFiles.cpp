/*
 * Opens a document from a JSON description or a saved file and registers the names of its items.
 * For a description, NameTaker records where each named item stands and erases the name from the
 * JSON, the host builds the document, and Find follows the recorded position through the built
 * spreads, layers and groups to a UID. Position is the only link between a name and its item, so
 * the counting in NameTaker must agree with the order in which the builder places items. The
 * result goes to SetItemNames, where FindNamedItem looks it up.
 */
#include "DocumentFiles.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "DocumentItems.h"
#include "base/Failure.h"
#include "base/MessageText.h"
#include "document/DocumentManager.h"
#include "document/IDocument.h"
#include "files/InputFile.h"
#include "layout/IDocumentLayer.h"
#include "layout/IHierarchy.h"
#include "layout/IMasterSpreadList.h"
#include "layout/ISpread.h"
#include "layout/ISpreadLayer.h"
#include "layout/ISpreadList.h"
#include "json/DocumentJson.h"
#include "json/JsonText.h"
#include "object/IDataBase.h"
#include "object/InterfacePtr.h"

namespace {
using json = nlohmann::json;

// Where a named item was described: its spread, its top-level layer, its
// place among that layer's items of the spread, then its place in each group.
struct Described {
    bool master = false;
    size_t spread = 0;
    std::string layer;
    // The third item of its layer has {2}; the second child of that item, if it is a group, has
    // {2, 1}.
    std::vector<size_t> path;
};

class NameTaker {
public:
    NameTaker(const std::string& file) : fFile(file) {}

    // Takes the names out of the description; false with a message.
    bool Take(json* d, std::string* error) {
        if (!d->is_object()) return true;  // the builder says what is wrong
        // The layer counted for items that give none: the last one listed in "layers", or "Layer
        // 1" when none is listed. It has to be the layer the builder chooses too, or Find would
        // look on the wrong one.
        std::string top = "Layer 1";
        if (d->contains("layers") && (*d)["layers"].is_array() && !(*d)["layers"].empty()) {
            const json& last = (*d)["layers"].back();
            if (last.is_object() && last.contains("name") && last["name"].is_string()) top = last["name"];
        }
        for (const char* key : {"masters", "spreads"}) {
            if (!d->contains(key) || !(*d)[key].is_array()) continue;
            json& spreads = (*d)[key];
            for (size_t s = 0; s < spreads.size(); ++s) {
                // Malformed parts are passed over without a message, as with the outer object;
                // only a bad or repeated name makes Take fail.
                if (!spreads[s].is_object() || !spreads[s].contains("items") || !spreads[s]["items"].is_array()) continue;
                json& items = spreads[s]["items"];
                // Positions count per layer and start again on each spread, because a spread layer
                // holds only its own children. Items on layers A, B, A get the positions 0, 0 and
                // 1.
                std::map<std::string, size_t> perLayer;
                for (size_t i = 0; i < items.size(); ++i) {
                    if (!items[i].is_object()) continue;
                    std::string layer = items[i].contains("layer") && items[i]["layer"].is_string()
                                            ? items[i]["layer"].get<std::string>()
                                            : top;
                    Described at{std::string(key) == "masters", s, layer, {perLayer[layer]++}};
                    std::string place = "/" + std::string(key) + "/" + std::to_string(s) + "/items/" + std::to_string(i);
                    if (!Item(&items[i], place, at, error)) return false;
                }
            }
        }
        return true;
    }

    const std::map<std::string, Described>& Names() const { return fNames; }

private:
    // Handles the name of this item, then those of a group's children. The place serves the
    // messages and counts all items of the spread; the position in `at` counts within the layer,
    // so the two indices can differ.
    bool Item(json* it, const std::string& place, const Described& at, std::string* error) {
        if (it->contains("name")) {
            const json& n = (*it)["name"];
            if (!n.is_string() || n.get<std::string>().empty())
                return host::FailWith(error,
                                      fFile + ": at " + place + "/name: an item's name is a text that is not empty");
            // One map serves masters, spreads and groups alike, so a name must be unique in the
            // whole description, not just on its spread.
            if (!fNames.emplace(n.get<std::string>(), at).second)
                return host::FailWith(error, fFile + ": at " + place + "/name: a second item named " +
                                                 host::QuotedForMessage(n.get<std::string>()));
            // The reference n points into the value erased here and must not be used after this
            // line.
            it->erase("name");
        }
        // Only a group's items are items (the builder refuses them elsewhere),
        // and groups were checked to nest no deeper than the builder takes.
        const bool group = it->contains("type") && (*it)["type"] == "group";
        if (group && it->contains("items") && (*it)["items"].is_array()) {
            json& items = (*it)["items"];
            for (size_t i = 0; i < items.size(); ++i) {
                if (!items[i].is_object()) continue;
                // Each child starts from a copy of the parent's position, so siblings do not add
                // to each other's path: {2} leads to {2, 0} and {2, 1}.
                Described child = at;
                child.path.push_back(i);
                if (!Item(&items[i], place + "/items/" + std::to_string(i), child, error)) return false;
            }
        }
        return true;
    }

    std::string fFile;
    std::map<std::string, Described> fNames;
};

// The item that was built where it was described.
UID Find(IDocument* doc, const Described& at) {
    // Gives kInvalidUID when the spread, the layer or a step of the path is not found in the built
    // document.
    IDataBase* db = doc->GetDocumentDataBase();
    UID spreadUID = kInvalidUID;
    if (at.master) {
        InterfacePtr<IMasterSpreadList> masters(doc, UseDefaultIID());
        if (masters && static_cast<int32>(at.spread) < masters->GetMasterSpreadCount())
            spreadUID = masters->GetNthMasterSpreadUID(static_cast<int32>(at.spread));
    } else {
        InterfacePtr<ISpreadList> spreads(doc, UseDefaultIID());
        if (spreads && static_cast<int32>(at.spread) < spreads->GetSpreadCount())
            spreadUID = spreads->GetNthSpreadUID(static_cast<int32>(at.spread));
    }
    InterfacePtr<ISpread> spread(db, spreadUID, UseDefaultIID());
    for (int32 l = 0; spread && l < spread->GetNumLayers(); ++l) {
        InterfacePtr<ISpreadLayer> layer(db, spread->GetNthLayerUID(l), UseDefaultIID());
        InterfacePtr<IDocumentLayer> docLayer(db, layer ? layer->GetDocLayerUID() : kInvalidUID, UseDefaultIID());
        if (!docLayer || docLayer->GetName().GetUTF8String() != at.layer) continue;
        // The walk starts at the spread layer itself, since the first index of the path counts
        // that layer's children.
        UID item = spread->GetNthLayerUID(l);
        for (size_t index : at.path) {
            InterfacePtr<IHierarchy> h(db, item, UseDefaultIID());
            if (!h || static_cast<int32>(index) >= h->GetChildCount()) return kInvalidUID;
            item = h->GetChildUID(static_cast<int32>(index));
        }
        return item;
    }
    return kInvalidUID;
}

// The order matters: names leave the JSON before the builder gets it, and they can be resolved
// only once the document exists.
IDocument* OpenDescription(const std::string& path, std::string* error) {
    std::string text;
    if (!host::ReadInputFile(path, host::kJsonDocumentInput, &text, error)) return nullptr;
    json d;
    if (!host::ParseDocumentJsonText(text, path, &d, error)) return nullptr;
    std::string().swap(text);  // not held beside the document it describes
    NameTaker names(path);
    if (!names.Take(&d, error)) return nullptr;
    // Links keep full paths, so a saved document finds its images from any folder.
    std::error_code ec;
    // With the error code passed in, a failure to make the path absolute does not throw; the
    // builder then gets an empty folder.
    std::filesystem::path folder = std::filesystem::absolute(std::filesystem::path(path), ec).parent_path();
    IDocument* doc = host::BuildDocumentJson(d, path, ec ? std::string() : folder.lexically_normal().string(), error);
    if (!doc) return nullptr;
    std::map<std::string, UID> items;
    // A name whose item was not found is still entered, with kInvalidUID, so FindNamedItem reports
    // the item as gone and does not go on to search for an image file of that name.
    for (const auto& n : names.Names()) items[n.first] = Find(doc, n.second);
    SetItemNames(doc, items);
    return doc;
}
}  // namespace

IDocument* OpenDocumentFile(const std::string& path, std::string* error, std::string* warning) {
    // The ending is compared with its case, so "Card.JSON" is opened as a saved document, as is a
    // path that is just ".json". The warning is passed on only for saved documents.
    bool json = path.size() > 5 && path.compare(path.size() - 5, 5, ".json") == 0;
    if (json) return OpenDescription(path, error);
    IDocument* doc = host::DocumentManager::Get().Open(path, error, warning);
    if (doc) SetItemNames(doc, {});  // a saved document keeps no names
    return doc;
}
