/*
 * Turns the JSON of an actions file into a list of JobAction values and checks its shape, keys and
 * ranges on the way. ReadActionsFile loads and parses the text, ParseActions runs a Parser over
 * the result, and the Parser goes from the outer object down to each action, calling itself once
 * more for the steps of a dialog. A failed check throws a Refusal from Expect, which ParseActions
 * turns into one message and false. The actions gather in a local list that reaches the caller
 * only when the whole document has passed. Items and widgets stay as text here; nothing is looked
 * up in a document.
 */
#include "ActionsFile.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "application/ResourceFile.h"
#include "base/Failure.h"
#include "base/MessageText.h"
#include "files/InputFile.h"
#include "json/JsonText.h"

namespace {
using json = nlohmann::json;
using Kind = JobAction::Kind;

struct Refusal {
    std::string place, what;
};
// The arguments are evaluated even when the check holds, so the expressions that build the place
// and the message must be valid in both cases.
void Expect(bool ok, const std::string& place, const std::string& what) {
    if (!ok) throw Refusal{place, what};
}

// The action kinds by their key, with the further keys each allows.
struct KindInfo {
    Kind kind;
    // Keys permitted beside the action's own key. Being listed here does not make a key required;
    // the switch in Action decides that.
    std::set<std::string> keys;
};
// Built on the first call and unchanged afterwards, so the KindInfo pointer that Action keeps
// stays valid.
const std::map<std::string, KindInfo>& Kinds() {
    static const std::map<std::string, KindInfo> kinds = {
        {"select", {Kind::kSelect, {}}},
        {"click", {Kind::kClick, {}}},
        {"type", {Kind::kType, {"text"}}},
        {"choose", {Kind::kChoose, {"index"}}},
        {"row", {Kind::kRow, {"index"}}},
        {"menu", {Kind::kMenu, {}}},
        {"dialog", {Kind::kDialog, {"end"}}},
        {"alert", {Kind::kAlert, {}}},
        {"saveDialog", {Kind::kSaveDialog, {}}},
        {"script", {Kind::kScript, {}}},
        {"move", {Kind::kMove, {"by", "to"}}},
        {"resize", {Kind::kResize, {"size"}}},
        {"delete", {Kind::kDelete, {}}},
        {"breakLink", {Kind::kBreakLink, {}}},
        {"undo", {Kind::kUndo, {}}},
        {"redo", {Kind::kRedo, {}}},
    };
    return kinds;
}

// Script events by the name their plug-in declares, or by their four letters.
bool ParseScriptEvent(const json& v, uint32* id) {
    if (v.is_string()) {
        std::string s = v.get<std::string>();
        // Four characters are taken as letters before a number is tried, the first in the highest
        // byte: "TwLE" gives 0x54774C45, and "1234" gives 0x31323334, not 1234. The casts to
        // unsigned char keep a byte above 0x7F from spreading its sign into the higher bytes.
        if (s.size() == 4) {
            *id = (uint32(static_cast<unsigned char>(s[0])) << 24) | (uint32(static_cast<unsigned char>(s[1])) << 16) | (uint32(static_cast<unsigned char>(s[2])) << 8) | static_cast<unsigned char>(s[3]);
            return true;
        }
    }
    return host::ParseResourceID(v, id);
}

class Parser {
public:
    explicit Parser(std::vector<JobAction>* out) : fOut(out) {}

    void Document(const json& doc) {
        Expect(doc.is_object(), "/", "expected an object with \"actions\"");
        // Other keys are refused before the list is looked at, so a misspelt "action" is named as
        // unknown instead of being reported as a missing array. An empty array passes and gives no
        // actions.
        for (auto it = doc.begin(); it != doc.end(); ++it)
            Expect(it.key() == "actions", "/", "unknown key " + host::QuotedForMessage(it.key()));
        Expect(doc.contains("actions") && doc["actions"].is_array(), "/actions", "expected an array of actions");
        const json& list = doc["actions"];
        for (size_t i = 0; i < list.size(); ++i)
            fOut->push_back(Action(list[i], "/actions/" + std::to_string(i), false));
    }

private:
    static std::string Text(const json& v, const std::string& place) {
        Expect(v.is_string(), place, "expected a text");
        return v.get<std::string>();
    }
    static double Number(const json& v, const std::string& place) {
        Expect(v.is_number() && std::isfinite(v.get<double>()), place, "expected a number");
        return v.get<double>();
    }
    // A number written as 2.0 is refused, because the JSON library stores it as floating point.
    // The range is tested on the 64-bit value before narrowing, so 3000000000 is refused and does
    // not turn negative.
    static int32 Integer(const json& v, const std::string& place) {
        Expect(v.is_number_integer() && v.get<int64_t>() >= INT32_MIN && v.get<int64_t>() <= INT32_MAX, place,
               "expected a whole number");
        return static_cast<int32>(v.get<int64_t>());
    }
    static void Pair(const json& v, const std::string& place, double* x, double* y) {
        Expect(v.is_array() && v.size() == 2, place, "expected an array of 2 numbers");
        *x = Number(v[0], place + "/0");
        *y = Number(v[1], place + "/1");
    }
    // A widget or menu action: its name, or its ID as the resource file
    // writes it or as a number; names are looked up when the step is taken,
    // where the user works then.
    static std::string Widget(const json& v, const std::string& place) {
        // A numeric ID is rewritten as hexadecimal text, so the widget field holds text in both
        // cases: 385726 becomes "0x5E2BE". The longest result, "0x" and eight digits, fits the
        // buffer.
        uint32 id = 0;
        if (v.is_number()) {
            Expect(host::ParseResourceID(v, &id), place, "expected an ID (\"0x5E2A0 + 30\" or a number) or a name");
            char b[16];
            std::snprintf(b, sizeof b, "0x%X", id);
            return b;
        }
        Expect(v.is_string() && !v.get<std::string>().empty(), place,
               "expected a name (\"Check digit\") or an ID (\"0x5E2A0 + 30\")");
        return v.get<std::string>();
    }
    // A single text becomes a list of one. Empty names and empty lists get through here, because
    // Action refuses them for the other kinds but accepts them for select.
    static std::vector<std::string> Items(const json& v, const std::string& place) {
        std::vector<std::string> items;
        if (v.is_string()) return {v.get<std::string>()};
        Expect(v.is_array(), place, "expected an item or an array of items");
        for (size_t i = 0; i < v.size(); ++i) items.push_back(Text(v[i], place + "/" + std::to_string(i)));
        return items;
    }

    // Works in passes: find the one key that names the action, check the remaining keys against
    // it, then read the values. The inDialog flag is true for the steps of a dialog and narrows
    // the kinds accepted.
    JobAction Action(const json& a, const std::string& place, bool inDialog) {
        Expect(a.is_object(), place, "expected an object");
        const KindInfo* info = nullptr;
        JobAction act;
        act.place = place;
        // Unknown keys are skipped in this pass, since they can only be judged once the action is
        // known. The library hands out keys in sorted order, so a message about two actions may
        // not name them in the order written.
        for (auto it = a.begin(); it != a.end(); ++it) {
            auto k = Kinds().find(it.key());
            if (k == Kinds().end()) continue;
            Expect(!info, place, "one action an object: \"" + act.word + "\" and " + host::QuotedForMessage(it.key()));
            info = &k->second;
            act.word = it.key();
        }
        if (!info) {
            // A key no action has is the user's word for one: name it.
            std::string unknown;
            // Passes over keys that belong to some action: {"index": 2, "tap": "OK"} is reported
            // as unknown action "tap", while {"index": 2} alone is reported as having no action.
            for (auto it = a.begin(); it != a.end() && unknown.empty(); ++it) {
                bool further = false;
                for (const auto& k : Kinds()) further = further || k.second.keys.count(it.key()) > 0;
                if (!further) unknown = it.key();
            }
            // This check fails by design and throws, so info is not null in the code below.
            Expect(false, place, (unknown.empty() ? std::string("no action") : "unknown action " + host::QuotedForMessage(unknown)) +
                                     " (the actions are select, click, type, choose, row, menu, dialog, alert, "
                                     "saveDialog, script, move, resize, delete, breakLink, undo, redo)");
        }
        act.kind = info->kind;
        for (auto it = a.begin(); it != a.end(); ++it)
            Expect(it.key() == act.word || info->keys.count(it.key()), place,
                   "unknown key " + host::QuotedForMessage(it.key()) + " for \"" + act.word + "\"");
        // Tested before the switch reads any value, so a dialog inside a dialog is refused here
        // and the recursion goes no deeper than one level.
        if (inDialog)
            Expect(act.kind == Kind::kClick || act.kind == Kind::kType || act.kind == Kind::kChoose ||
                       act.kind == Kind::kRow,
                   place, "in a dialog the user can click, type, choose or select a row");
        const json& v = a[act.word];
        const std::string vp = place + "/" + act.word;
        // Indexing a const JSON object with a key it lacks is undefined, so the presence of the
        // key has to be checked first.
        auto need = [&](const char* key) {
            Expect(a.contains(key), place, "\"" + act.word + "\" needs \"" + key + "\"");
            return a[key];
        };
        switch (act.kind) {
            case Kind::kSelect: act.items = Items(v, vp); break;
            case Kind::kClick: act.widget = Widget(v, vp); break;
            case Kind::kType:
                act.widget = Widget(v, vp);
                act.text = Text(need("text"), place + "/text");
                break;
            case Kind::kChoose:
            // The index is held to a 32-bit whole number but to no range, as the list it points
            // into is not known while parsing.
            case Kind::kRow:
                act.widget = Widget(v, vp);
                act.number = Integer(need("index"), place + "/index");
                break;
            case Kind::kMenu: act.widget = Widget(v, vp); break;
            case Kind::kDialog: {
                Expect(v.is_array(), vp, "expected an array of what the user does in the dialog");
                // Steps extend the place of their dialog, as in "/actions/3/dialog/0", and go into
                // the action's own list, not into fOut.
                for (size_t i = 0; i < v.size(); ++i) act.steps.push_back(Action(v[i], vp + "/" + std::to_string(i), true));
                act.end = Text(need("end"), place + "/end");
                Expect(act.end == "ok" || act.end == "cancel" || act.end == "close", place + "/end",
                       "expected \"ok\", \"cancel\" or \"close\"");
                break;
            }
            case Kind::kAlert:
                act.number = Integer(v, vp);
                Expect(act.number >= 1 && act.number <= 3, vp, "an alert has buttons 1 to 3");
                break;
            case Kind::kSaveDialog:
                // Null leaves the text empty, which stands for cancel; an empty text is refused so
                // that it cannot be mistaken for that.
                Expect(v.is_null() || (v.is_string() && !v.get<std::string>().empty()), vp,
                       "expected the file chosen, or null to cancel");
                if (v.is_string()) act.text = v.get<std::string>();
                break;
            case Kind::kScript:
                Expect(ParseScriptEvent(v, &act.id), vp, "expected a script event (\"TwLE\" or its ID)");
                break;
            case Kind::kMove:
                act.items = Items(v, vp);
                // The inequality of the two tests is an exclusive or: giving both keys is refused
                // just like giving neither.
                Expect(a.contains("by") != a.contains("to"), place, "\"move\" needs \"by\" or \"to\"");
                act.absolute = a.contains("to");
                Pair(a[act.absolute ? "to" : "by"], place + (act.absolute ? "/to" : "/by"), &act.x, &act.y);
                break;
            case Kind::kResize:
                act.items = Items(v, vp);
                Pair(need("size"), place + "/size", &act.x, &act.y);
                // Zero and negative values are refused for a size only; the pair of a move may
                // hold them.
                Expect(act.x > 0 && act.y > 0, place + "/size", "expected two positive numbers");
                break;
            case Kind::kDelete:
            case Kind::kBreakLink: act.items = Items(v, vp); break;
            case Kind::kUndo:
            case Kind::kRedo:
                act.number = Integer(v, vp);
                Expect(act.number >= 1, vp, "expected the number of steps (1 or more)");
                break;
        }
        if (act.kind != Kind::kSelect && !act.items.empty()) {
            for (const auto& item : act.items) Expect(!item.empty(), vp, "an item name cannot be empty");
        }
        if (act.kind == Kind::kMove || act.kind == Kind::kResize || act.kind == Kind::kDelete ||
            act.kind == Kind::kBreakLink)
            Expect(!act.items.empty(), vp, "expected at least one item");
        return act;
    }

    // Not owned; it has to outlive the Parser and receives only the top-level actions.
    std::vector<JobAction>* fOut;
};
}  // namespace

// On success the caller's list is replaced, not added to; on a refusal it is left as it was. A
// message reads like "job.json: at /actions/3/size: expected two positive numbers". Only Refusal
// is caught, so the Parser must check the type of a JSON value before it reads it.
bool ParseActions(const json& doc, const std::string& file, std::vector<JobAction>* actions, std::string* error) {
    std::vector<JobAction> parsed;
    try {
        Parser(&parsed).Document(doc);
    } catch (const Refusal& r) {
        return host::FailWith(error, file + ": at " + r.place + ": " + r.what);
    }
    *actions = std::move(parsed);
    return true;
}

bool ReadActionsFile(const std::string& path, std::vector<JobAction>* actions, std::string* error) {
    std::string text;
    if (!host::ReadInputFile(path, host::kActionsFileInput, &text, error)) return false;
    json doc;
    if (!host::ParseJsonText(text, path, &doc, error)) return false;
    return ParseActions(doc, path, actions, error);
}
