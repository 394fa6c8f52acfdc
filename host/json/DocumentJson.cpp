// Building a document from its JSON description.
#include "json/DocumentJson.h"

#include "base/Failure.h"
#include "base/MessageText.h"
#include "files/InputFile.h"
#include "json/JsonText.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "base/PMString.h"
#include "document/DocumentManager.h"
#include "document/IDocument.h"
#include "graphics/IPageSetupPrefs.h"
#include "graphics/IStandOff.h"
#include "layout/IDocumentLayer.h"
#include "layout/IGeometry.h"
#include "layout/ILayerList.h"
#include "layout/ILockPosition.h"
#include "layout/ISpread.h"
#include "layout/ITransform.h"
#include "layout/LayoutBuilder.h"
#include "layout/StoryHooks.h"
#include "object/DataBase.h"
#include "object/IDataBase.h"
#include "object/InterfacePtr.h"
#include "text/InlineGraphics.h"

namespace host {
namespace {
using nlohmann::json;

// Building and every walk of the tree recurse; keep well inside the stack.
constexpr int32 kMaxGroupDepth = 100;
// A description's JSON is parsed without recursion, and its items' nesting
// is checked on the parsed tree (FindTooDeep), so its text may nest deeper
// than other JSON before the builder's message says where.
constexpr size_t kMaxDescriptionNesting = 1000000;

// Refusal of the description at a place; caught in BuildDocumentJson.
struct Refusal {
    // `place` is the path of keys and indexes to the refused value, such as
    // "/spreads/0/items/2/bounds"; empty means the root, which the message shows as "/".
    std::string place, what;
};

// Builds one document per instance, since the name tables and counters are not reset. A wrong
// value throws Refusal from any depth, which leaves the document half built in the manager; the
// caller must then discard what Partial returns.
class Builder {
public:
    Builder(const std::string& folder) : fFolder(folder) {}

    // The order matters: the page size is the default for every page, layers must exist before
    // items name them, and masters before the pages that name them. A master can thus stand
    // anywhere in the JSON and still be found.
    IDocument* Build(const json& d) {
        Expect(d.is_object(), "", "expected an object");
        Keys(d, "", {"name", "pageSize", "bleed", "slug", "layers", "masters", "spreads"});
        std::string name = d.contains("name") ? String(d["name"], "/name") : std::string();
        fPageSize = d.contains("pageSize") ? Size(d["pageSize"], "/pageSize") : std::make_pair(612.0, 792.0);
        // Made without the default layout, because layers and pages come from the description, and
        // without the signal, which BuildDocumentJson sends once the whole build has succeeded.
        fDoc = DocumentManager::Get().NewDocument(name, false, false);
        Expect(fDoc != nullptr, "", "the document cannot be made");
        fDB = fDoc->GetDocumentDataBase();
        InterfacePtr<IPageSetupPrefs> setup(fDoc->GetDocWorkSpace(), UseDefaultIID());
        if (setup) {
            setup->SetPageSize(fPageSize.first, fPageSize.second);
            if (d.contains("bleed")) {
                auto b = Numbers(d["bleed"], "/bleed", 4);
                setup->SetBleed(b[0], b[1], b[2], b[3]);
            }
            if (d.contains("slug")) {
                auto s = Numbers(d["slug"], "/slug", 4);
                setup->SetSlug(s[0], s[1], s[2], s[3]);
            }
        }
        Layers(d);
        if (d.contains("masters")) {
            Expect(d["masters"].is_array(), "/masters", "expected an array");
            for (size_t i = 0; i < d["masters"].size(); ++i) Spread(d["masters"][i], "/masters/" + std::to_string(i), true);
        }
        if (d.contains("spreads")) {
            Expect(d["spreads"].is_array(), "/spreads", "expected an array");
            for (size_t i = 0; i < d["spreads"].size(); ++i) Spread(d["spreads"][i], "/spreads/" + std::to_string(i), false);
        }
        // Runs last, when all spreads and their pages are there to be arranged.
        layout::ArrangeSpreads(fDoc);
        return fDoc;
    }
    // Nil until NewDocument has returned, so a refusal of the name or the page size leaves nothing
    // to discard.
    IDocument* Partial() const { return fDoc; }

private:
    // The message is put together by the caller even when `ok` holds, so its parts must be valid
    // to evaluate in both cases.
    static void Expect(bool ok, const std::string& place, const std::string& what) {
        if (!ok) throw Refusal{place, what};
    }
    // After each thing built that makes objects: the description stops at
    // the first place past the limit, before it costs more.
    void Counted(const std::string& place) const {
        // The cast relies on the document's database being a host DataBase. Exactly the limit is
        // accepted; the object that goes past it has already been made, and goes away with the
        // discarded document.
        Expect(static_cast<DataBase*>(fDB)->ObjectCount() <= kMaxDescribedObjects, place,
               "the document holds more than the " + std::to_string(kMaxDescribedObjects) +
                   " objects a description may make (each frame, image, link, story, page, spread and "
                   "layer of a spread is one)");
    }
    // Call it after checking that the value is an object: the iterator's key() throws for other
    // JSON types, which would give a message without a place.
    static void Keys(const json& o, const std::string& place, const std::set<std::string>& allowed) {
        for (auto it = o.begin(); it != o.end(); ++it)
            Expect(allowed.count(it.key()) != 0, place.empty() ? "/" : place, "unknown key " + QuotedForMessage(it.key()));
    }
    static std::string String(const json& v, const std::string& place) {
        Expect(v.is_string(), place, "expected a text");
        return v.get<std::string>();
    }
    static bool Bool(const json& v, const std::string& place) {
        Expect(v.is_boolean(), place, "expected true or false");
        return v.get<bool>();
    }
    static double Number(const json& v, const std::string& place) {
        // The type test comes first, since get<double>() throws on a value that is not a number.
        Expect(v.is_number() && std::isfinite(v.get<double>()), place, "expected a number");
        return v.get<double>();
    }
    static std::vector<double> Numbers(const json& v, const std::string& place, size_t n) {
        // The length is checked before the elements are indexed. A wrong element is reported with
        // its own index, so a text as the third bound gives ".../bounds/2".
        Expect(v.is_array() && v.size() == n, place, "expected an array of " + std::to_string(n) + " numbers");
        std::vector<double> out;
        for (size_t i = 0; i < n; ++i) out.push_back(Number(v[i], place + "/" + std::to_string(i)));
        return out;
    }
    static std::pair<double, double> Size(const json& v, const std::string& place) {
        auto n = Numbers(v, place, 2);
        Expect(n[0] > 0 && n[1] > 0, place, "expected two positive numbers");
        return {n[0], n[1]};
    }

    // Fills fLayers, where items look up their layer. A missing and an empty list both give one
    // "Layer 1", so there is a layer for items that name none.
    void Layers(const json& d) {
        std::vector<json> layers;
        if (d.contains("layers")) {
            Expect(d["layers"].is_array(), "/layers", "expected an array");
            for (const auto& l : d["layers"]) layers.push_back(l);
        }
        if (layers.empty()) layers.push_back(json{{"name", "Layer 1"}});
        for (size_t i = 0; i < layers.size(); ++i) {
            std::string place = "/layers/" + std::to_string(i);
            const json& l = layers[i];
            Expect(l.is_object(), place, "expected an object");
            Keys(l, place, {"name", "visible", "locked"});
            Expect(l.contains("name"), place, "a layer needs a name");
            std::string name = String(l["name"], place + "/name");
            Expect(!name.empty(), place + "/name", "a layer name cannot be empty");
            // Names must be unique because items refer to a layer by name, and a second entry
            // would replace the first in fLayers.
            Expect(!fLayers.count(name), place + "/name", "a second layer named " + QuotedForMessage(name));
            layout::LayerOptions o;
            if (l.contains("visible")) o.visible = Bool(l["visible"], place + "/visible");
            if (l.contains("locked")) o.locked = Bool(l["locked"], place + "/locked");
            fLayers[name] = layout::NewLayer(fDoc, PMString(name), o);
            // Ends as the last layer of the list: with layers "Art" and "Text", an item without a
            // layer goes on "Text".
            fTopLayer = name;
            Counted(place);
        }
    }

    // Builds one spread: the spread itself, then its pages, then its items. Only a master has a
    // name, which is also its key in fMasters; for other spreads the name stays empty, and a
    // "name" key is refused as unknown.
    void Spread(const json& s, const std::string& place, bool master) {
        Expect(s.is_object(), place, "expected an object");
        Keys(s, place, master ? std::set<std::string>{"name", "pages", "items"} : std::set<std::string>{"pages", "items"});
        std::string name;
        if (master) {
            Expect(s.contains("name"), place, "a master spread needs a name");
            name = String(s["name"], place + "/name");
            Expect(!fMasters.count(name), place + "/name", "a second master spread named " + QuotedForMessage(name));
        }
        UID spread = layout::NewSpread(fDoc, master, PMString(name));
        if (master) fMasters[name] = spread;
        Counted(place);
        Expect(s.contains("pages") && s["pages"].is_array() && !s["pages"].empty(), place + "/pages",
               "expected an array of at least one page");
        for (size_t i = 0; i < s["pages"].size(); ++i) Page(s["pages"][i], place + "/pages/" + std::to_string(i), spread, master, name, i);
        // The invalid parent marks these items as top-level, which makes Item look up a layer for
        // them.
        if (s.contains("items")) Items(s["items"], place + "/items", spread, kInvalidUID);
    }

    void Page(const json& p, const std::string& place, UID spread, bool master, const std::string& masterName, size_t index) {
        Expect(p.is_object(), place, "expected an object");
        Keys(p, place, {"name", "size", "master", "masterPage"});
        auto size = p.contains("size") ? Size(p["size"], place + "/size") : fPageSize;
        // An unnamed master page takes the first character of its master's name, so a page of
        // "A-Master" is "A". Other unnamed pages take their position in the document.
        std::string name = p.contains("name") ? String(p["name"], place + "/name")
                                              : master ? masterName.substr(0, 1) : std::to_string(++fPageNumber);
        // A named page uses up a number too: three pages of which only the second is named, "x",
        // become "1", "x" and "3".
        if (!master && p.contains("name")) ++fPageNumber;
        UID page = layout::NewPage(fDB, spread, size.first, size.second, PMString(name));
        Counted(place);
        if (master) {
            Expect(!p.contains("master"), place + "/master", "a master page cannot have a master");
            return;
        }
        if (p.contains("master")) {
            std::string m = String(p["master"], place + "/master");
            auto it = fMasters.find(m);
            // All masters are built before the first ordinary spread, so a name not found here is
            // nowhere in the description.
            Expect(it != fMasters.end(), place + "/master", "no master spread named " + QuotedForMessage(m));
            int32 mp = 0;
            if (p.contains("masterPage")) {
                double v = Number(p["masterPage"], place + "/masterPage");
                InterfacePtr<ISpread> ms(fDB, it->second, UseDefaultIID());
                // Page indexes count from 0: a master of two pages takes 0 and 1, and refuses 2,
                // -1 and 0.5. The range is checked before the cast to int32, and `ms` before it is
                // used.
                Expect(v >= 0 && v == std::floor(v) && ms && v < ms->GetNumPages(), place + "/masterPage",
                       "no such page in master spread " + QuotedForMessage(m));
                mp = static_cast<int32>(v);
            }
            layout::ApplyMaster(fDB, page, it->second, mp);
        }
        (void)index;
    }

    void Items(const json& items, const std::string& place, UID spread, UID parent) {
        Expect(items.is_array(), place, "expected an array");
        for (size_t i = 0; i < items.size(); ++i) Item(items[i], place + "/" + std::to_string(i), spread, parent);
    }

    // Returns the item's matrix and sets `inner` to its box before that matrix. `bounds` gives the
    // box as it is before turning but after scaling, so the inner size is divided by the scale.
    // Bounds 10, 20, 110, 70 with scale 2, 1 give an inner box of 50 by 50, which the matrix
    // stretches to 100 by 50 and places at 10, 20. The caller has checked that right exceeds left
    // and bottom exceeds top.
    PMMatrix Matrix(const json& it, const std::string& place, const std::vector<double>& b, PMRect* inner) {
        double sx = 1, sy = 1, deg = 0;
        if (it.contains("scale")) {
            auto s = Numbers(it["scale"], place + "/scale", 2);
            // Both factors divide the box size below. Negative ones are allowed: they mirror the
            // item, while fabs keeps the inner box positive.
            Expect(s[0] != 0 && s[1] != 0, place + "/scale", "a scale cannot be 0");
            sx = s[0], sy = s[1];
        }
        if (it.contains("rotate")) deg = Number(it["rotate"], place + "/rotate");
        // An item neither scaled nor turned keeps its bounds as the inner box with an identity
        // matrix, rather than a box at 0, 0 that is moved into place.
        if (sx == 1 && sy == 1 && deg == 0) {
            *inner = PMRect(b[0], b[1], b[2], b[3]);
            return PMMatrix();
        }
        // Scaled, then turned about the left-top, then placed.
        *inner = PMRect(0, 0, (b[2] - b[0]) / std::fabs(sx), (b[3] - b[1]) / std::fabs(sy));
        double r = deg * M_PI / 180, c = std::cos(r), s = std::sin(r);
        PMMatrix scale(sx, 0, 0, sy, 0, 0), turn(c, s, -s, c, b[0], b[1]);
        return scale.Then(turn);
    }

    // Builds one item and, for groups and inline items, those inside it by recursion through Items
    // or Inlines. `parent` is kInvalidUID for an item directly on a spread; otherwise it is the
    // object the new item goes into. Returns the new item, which Inlines needs for anchoring.
    UID Item(const json& it, const std::string& place, UID spread, UID parent) {
        Expect(it.is_object(), place, "expected an object");
        Expect(it.contains("type"), place, "an item needs a type");
        std::string type = String(it["type"], place + "/type");
        Expect(type == "frame" || type == "text" || type == "group", place + "/type",
               "unknown item type " + QuotedForMessage(type) + " (frame, text or group)");
        std::set<std::string> keys{"type", "layer", "bounds", "rotate", "scale", "locked", "wrap"};
        if (type == "frame") keys.insert("image");
        if (type == "text") keys.insert({"text", "story", "inlines"});
        // Replaces the set instead of adding to it: a group takes no bounds or rotation, as its
        // box comes from its items.
        if (type == "group") keys = {"type", "layer", "items", "scale", "locked", "wrap"};
        Keys(it, place, keys);
        if (parent == kInvalidUID) {
            std::string layer = it.contains("layer") ? String(it["layer"], place + "/layer") : fTopLayer;
            auto l = fLayers.find(layer);
            Expect(l != fLayers.end(), place + "/layer", "no layer named " + QuotedForMessage(layer));
            InterfacePtr<ISpread> s(fDB, spread, UseDefaultIID());
            // `l->second` is the layer of the document; the parent must be the layer object that
            // this spread has for it.
            parent = s ? s->GetLayerUID(l->second) : kInvalidUID;
        } else {
            // Items in a group, and inline items of a text on a layer, get their parent from the
            // caller, so a layer of their own would contradict it.
            Expect(!it.contains("layer"), place + "/layer", "only top-level items name a layer");
        }
        UID item = kInvalidUID;
        if (type == "group") {
            // FindTooDeep has already refused such nesting in parsed text, but BuildDocumentJson
            // also takes a JSON value directly, and this check bounds the recursion there.
            Expect(fGroupDepth < kMaxGroupDepth, place,
                   "groups nested more than " + std::to_string(kMaxGroupDepth) + " deep");
            // Made empty first, because its items need it as their parent.
            item = layout::NewGroup(fDB, parent);
            Expect(it.contains("items"), place, "a group needs items");
            ++fGroupDepth;
            Items(it["items"], place + "/items", spread, item);
            --fGroupDepth;
            // Must follow the items, whose extent it takes, and precede GroupScale, which reads
            // the group's box.
            layout::FitGroup(fDB, item);
            if (it.contains("scale")) GroupScale(it["scale"], place + "/scale", item);
        } else {
            Expect(it.contains("bounds"), place, "an item needs bounds");
            auto b = Numbers(it["bounds"], place + "/bounds", 4);
            // An empty box is refused as well, so width and height are above zero from here on.
            Expect(b[2] > b[0] && b[3] > b[1], place + "/bounds", "right must exceed left and bottom must exceed top");
            PMRect inner;
            PMMatrix m = Matrix(it, place, b, &inner);
            if (type == "frame") {
                item = layout::NewFrame(fDB, parent, inner, m);
                if (it.contains("image")) Image(it["image"], place + "/image", item);
            } else {
                UID story = kInvalidUID;
                item = layout::NewTextFrame(fDB, parent, inner, m, &story);
                // The frame comes with a story of its own; when it names one that an earlier frame
                // started, `story` changes to that one, and the text and inline items below go
                // there.
                if (it.contains("story")) story = Thread(it, place, item, story);
                if (it.contains("text")) {
                    std::u16string text = UTF8ToUTF16(String(it["text"], place + "/text"));
                    // One unit replaces one unit, so the anchor positions that Inlines finds in
                    // this copy are also those in the story.
                    for (char16_t& ch : text)
                        if (ch == u'\n') ch = 0x000D;
                    if (story != kInvalidUID && GetStoryHooks().fSetPlainText) GetStoryHooks().fSetPlainText(fDB, story, text);
                    // Must follow the setting of the text, since the anchors are characters of it.
                    // Inline items are first built under the frame's own parent, then anchored.
                    if (it.contains("inlines")) Inlines(it["inlines"], place + "/inlines", text, story, spread, parent);
                } else {
                    Expect(!it.contains("inlines"), place + "/inlines", "inline items need the text that anchors them");
                }
            }
        }
        // Locking comes after the item's contents, box and matrix are in place. False does the
        // same as leaving the key out.
        if (it.contains("locked") && Bool(it["locked"], place + "/locked")) {
            InterfacePtr<ILockPosition> lock(fDB, item, UseDefaultIID());
            if (lock) lock->SetLocked(kTrue);
        }
        if (it.contains("wrap")) {
            double w = Number(it["wrap"], place + "/wrap");
            // Checked before the cast, so that no number outside the accepted modes becomes an
            // enum value; 2.5 is refused rather than cut to 2.
            Expect(w >= 0 && w <= 5 && w == std::floor(w), place + "/wrap", "expected a text-wrap mode from 0 to 5");
            InterfacePtr<IStandOff> so(fDB, item, UseDefaultIID());
            if (so) so->SetMode(static_cast<IStandOff::mode>(static_cast<int>(w)));
        }
        // Nested items have been counted by their own calls by now, so the message names the
        // innermost item that went past the limit.
        Counted(place);
        return item;
    }

    // A scaled group keeps its box's left-top where its items put it; the
    // items scale with it.
    void GroupScale(const json& value, const std::string& place, UID group) {
        // Scaling about the origin would move the box, and the translation takes that back. With
        // the left edge at 100 and a scale of 2, the offset is 100 * (1 - 2) = -100: the edge maps
        // to 200 - 100 = 100 and stays, while a right edge at 150 maps to 200.
        auto s = Numbers(value, place, 2);
        Expect(s[0] != 0 && s[1] != 0, place, "a scale cannot be 0");
        InterfacePtr<IGeometry> g(fDB, group, UseDefaultIID());
        InterfacePtr<ITransform> t(fDB, group, UseDefaultIID());
        if (!g || !t) return;
        const PMPoint at = g->GetPathBoundingBox().LeftTop();
        t->SetInnerToParentMatrix(PMMatrix(s[0], 0, 0, s[1], at.X() * (1 - s[0]), at.Y() * (1 - s[1])));
    }

    // Each item is anchored at the next U+FFFC of the story's text, in order.
    void Inlines(const json& items, const std::string& place, const std::u16string& text, UID story, UID spread,
                 UID parent) {
        Expect(items.is_array(), place, "expected an array");
        // Positions are indexes of UTF-16 units: a text of "a", U+FFFC, "b", U+FFFC has its
        // anchors at 1 and 3.
        std::vector<int32> anchors;
        for (size_t i = 0; i < text.size(); ++i)
            if (text[i] == 0xFFFC) anchors.push_back(static_cast<int32>(i));
        // Too few and too many items are both refused before any is built, so the loop below can
        // index both lists together.
        Expect(anchors.size() == items.size(), place,
               "the text has " + std::to_string(anchors.size()) + " anchors (U+FFFC) for " +
                   std::to_string(items.size()) + " inline items");
        // Inline items share one depth count with groups, because both recurse through Item; a mix
        // of the two meets the same limit.
        Expect(fGroupDepth < kMaxGroupDepth, place,
               "items nested more than " + std::to_string(kMaxGroupDepth) + " deep");
        ++fGroupDepth;
        for (size_t i = 0; i < items.size(); ++i) {
            std::string at = place + "/" + std::to_string(i);
            UID item = Item(items[i], at, spread, parent);
            Expect(text::MakeInline(UIDRef(fDB, story), anchors[i], item) == kSuccess, at,
                   "the item cannot be anchored in the text");
        }
        // A Refusal skips this step, which does no harm because it ends the whole build.
        --fGroupDepth;
    }

    // A text frame naming a story: the first one's story is the story of
    // that name, later ones are threaded onto it. Only one may give its text.
    UID Thread(const json& it, const std::string& place, UID frame, UID ownStory) {
        std::string name = String(it["story"], place + "/story");
        Expect(!name.empty(), place + "/story", "the story name is empty");
        if (it.contains("text")) {
            // insert() reports false for a name already there. Frames without a text are not
            // recorded, so the text may come with any one frame of the story, not just the first.
            Expect(fStoriesWithText.insert(name).second, place + "/text",
                   "story " + QuotedForMessage(name) + " has its text given twice");
        }
        auto known = fStories.find(name);
        if (known == fStories.end()) {
            // The frame needs no threading here, as it already shows this story.
            fStories[name] = ownStory;
            return ownStory;
        }
        // Frames join in the order in which they are built, so the order of the items decides the
        // order of the thread.
        Expect(layout::ThreadTextFrame(fDB, known->second, frame), place + "/story",
               "the frame cannot show story " + QuotedForMessage(name));
        return known->second;
    }

    void Image(const json& im, const std::string& place, UID frame) {
        Expect(im.is_object(), place, "expected an object");
        Keys(im, place, {"file", "pixelSize", "resolution"});
        Expect(im.contains("file"), place, "an image needs a file");
        std::string file = String(im["file"], place + "/file");
        Expect(!file.empty(), place + "/file", "the file name is empty");
        // An absolute path is kept, and so is a relative one when no folder is known; otherwise
        // the folder is put in front. The check for an empty name above makes file[0] valid.
        std::string path = file[0] == '/' || fFolder.empty() ? file : fFolder + "/" + file;
        int32 pw = 0, ph = 0;
        double xr = 0, yr = 0;
        if (im.contains("pixelSize")) {
            auto s = Size(im["pixelSize"], place + "/pixelSize");
            // Size has already refused zero and negative values. Whole numbers under a million fit
            // int32 exactly, so the casts lose nothing.
            Expect(s.first == std::floor(s.first) && s.second == std::floor(s.second) && s.first < 1e6 && s.second < 1e6,
                   place + "/pixelSize", "expected two whole numbers of pixels");
            pw = static_cast<int32>(s.first), ph = static_cast<int32>(s.second);
        }
        if (im.contains("resolution")) {
            auto r = Size(im["resolution"], place + "/resolution");
            xr = r.first, yr = r.second;
        }
        // Sizes and resolutions that the description leaves out are passed as 0.
        layout::NewImage(fDB, frame, path, pw, ph, xr, yr);
    }

    // Folder that relative image files are resolved against; empty leaves their paths as they are.
    std::string fFolder;
    IDocument* fDoc = nullptr;
    // Belongs to fDoc and goes with it when the document is discarded, so the builder must not be
    // used after that.
    IDataBase* fDB = nullptr;
    std::pair<double, double> fPageSize{612, 792};
    // Names from the description to the objects made for them. Items, pages and text frames refer
    // to each other by these names alone.
    std::map<std::string, UID> fLayers, fMasters, fStories;
    std::set<std::string> fStoriesWithText;
    std::string fTopLayer;
    // Counts the pages of ordinary spreads across the whole document; master pages leave it
    // unchanged.
    int32 fPageNumber = 0;
    // Number of groups and inline lists being built around the current item.
    int32 fGroupDepth = 0;
};

// The first item (in the builder's order) nested deeper than the builder
// takes, found without recursion: the builder's own refusal, before it or
// anything else walks the items.
bool FindTooDeep(const json& d, Refusal* found) {
    // Anything of the wrong shape is passed over, here and below: the builder refuses it later
    // with a message that fits.
    if (!d.is_object()) return false;
    struct Pending {
        const json* item;
        std::string place;
        // Groups and inline lists around the item: 0 directly on a spread. It corresponds to the
        // builder's fGroupDepth.
        int32 depth;
    };
    std::vector<Pending> stack;
    auto pushItems = [&stack](const json& items, const std::string& place, int32 depth) {
        if (!items.is_array()) return;
        // Pushed from last to first, so that the items come off the stack in the order of the
        // description. The countdown also handles an empty array, where an unsigned index must not
        // go below 0.
        for (size_t i = items.size(); i-- > 0;) stack.push_back({&items[i], place + "/" + std::to_string(i), depth});
    };
    for (const char* key : {"spreads", "masters"}) {  // popped masters first, as built
        if (!d.contains(key) || !d[key].is_array()) continue;
        const json& spreads = d[key];
        for (size_t s = spreads.size(); s-- > 0;) {
            if (spreads[s].is_object() && spreads[s].contains("items"))
                pushItems(spreads[s]["items"], "/" + std::string(key) + "/" + std::to_string(s) + "/items", 0);
        }
    }
    while (!stack.empty()) {
        Pending p = std::move(stack.back());
        stack.pop_back();
        const json& it = *p.item;
        if (!it.is_object() || !it.contains("type") || !it["type"].is_string()) continue;
        const std::string type = it["type"].get<std::string>();
        if (type == "group") {
            // The outermost group has depth 0, so 100 nested groups pass with depths 0 to 99, and
            // the next one, at depth 100, is refused.
            if (p.depth >= kMaxGroupDepth) {
                *found = {p.place, "groups nested more than " + std::to_string(kMaxGroupDepth) + " deep"};
                return true;
            }
            if (it.contains("items")) pushItems(it["items"], p.place + "/items", p.depth + 1);
        } else if (type == "text" && it.contains("inlines")) {
            if (p.depth >= kMaxGroupDepth) {
                *found = {p.place + "/inlines", "items nested more than " + std::to_string(kMaxGroupDepth) + " deep"};
                return true;
            }
            // Pushed after the item itself was taken off, so its nested items are looked at before
            // its later siblings, as in the builder.
            pushItems(it["inlines"], p.place + "/inlines", p.depth + 1);
        }
    }
    return false;
}

}  // namespace

// Returns the finished, announced document, or nil with the message after dropping a partial one.
// `file` serves just as the start of messages; `folder` is where relative image files are looked
// for.
IDocument* BuildDocumentJson(const nlohmann::json& d, const std::string& file, const std::string& folder, std::string* error) {
    Builder b(folder);
    try {
        IDocument* doc = b.Build(d);
        // Sent here rather than by NewDocument, so that responders meet the document with its
        // contents.
        DocumentManager::Get().AnnounceNew(doc);
        return doc;
    } catch (const Refusal& r) {
        // Without this the half-built document would stay among the manager's open ones. Discard
        // sends no signals, which fits a document that was not announced.
        if (b.Partial()) DocumentManager::Get().Discard(b.Partial());
        FailWith(error, file + ": at " + (r.place.empty() ? "/" : r.place) + ": " + r.what);
    } catch (const std::exception& e) {
        // Refusal does not derive from std::exception, hence two handlers; this one takes errors
        // of the JSON and standard libraries, which carry no place.
        if (b.Partial()) DocumentManager::Get().Discard(b.Partial());
        FailWith(error, file + ": " + e.what());
    }
    return nullptr;
}

IDocument* LoadDocumentJson(const std::string& path, std::string* error) {
    std::string text;
    if (!ReadInputFile(path, kJsonDocumentInput, &text, error)) return nullptr;
    // Links keep full paths, so a saved document finds its images from any folder.
    std::error_code ec;
    // Based on the current folder: "docs/a.json" loaded from "/work" gives "/work/docs". If that
    // cannot be found out, `ec` is set and an empty folder is passed on below, which leaves image
    // paths as written.
    std::filesystem::path folder = std::filesystem::absolute(std::filesystem::path(path), ec).parent_path();
    json d;
    if (!ParseDocumentJsonText(text, path, &d, error)) return nullptr;
    std::string().swap(text);  // not held beside the document it describes
    return BuildDocumentJson(d, path, ec ? std::string() : folder.lexically_normal().string(), error);
}

// `out` is filled even when the nesting is then refused, so go by the result and not by its
// contents.
bool ParseDocumentJsonText(const std::string& text, const std::string& file, nlohmann::json* out, std::string* error) {
    if (!ParseJsonText(text, file, out, error, kMaxDescriptionNesting)) return false;
    Refusal r;
    if (!FindTooDeep(*out, &r)) return true;
    return FailWith(error, file + ": at " + r.place + ": " + r.what);
}

// For text already in memory: no file is read, so the byte limit of LoadDocumentJson does not
// apply, and the caller gives the folder for relative images.
IDocument* LoadDocumentJsonText(const std::string& text, const std::string& file, const std::string& folder,
                                std::string* error) {
    json d;
    if (!ParseDocumentJsonText(text, file, &d, error)) return nullptr;
    return BuildDocumentJson(d, file, folder, error);
}
}  // namespace host
