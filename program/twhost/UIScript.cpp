#include "UIScript.h"

#include <fstream>
#include <memory>
#include <sstream>

#include "application/ResourceFile.h"
#include "document/DocumentManager.h"
#include "files/InputFile.h"
#include "ui/driver/UIDriver.h"

namespace {
namespace ui = host::ui;

// The first word and the rest of the line, trimmed.
std::pair<std::string, std::string> Split(const std::string& line) {
    size_t b = line.find_first_not_of(" \t");
    if (b == std::string::npos) return {};
    size_t e = line.find_first_of(" \t", b);
    std::string word = line.substr(b, e == std::string::npos ? std::string::npos : e - b);
    std::string rest;
    if (e != std::string::npos) {
        size_t r = line.find_first_not_of(" \t", e);
        if (r != std::string::npos) rest = line.substr(r);
        while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r')) rest.pop_back();
    }
    return {word, rest};
}

// An ID at the front of the text ("0x5E2A0", "0x5E2A0 + 2", "0x5E2A0+2"),
// and the rest of the text after it.
bool ParseID(const std::string& text, uint32* id, std::string* rest) {
    auto skip = [&text](size_t i) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
        return i;
    };
    auto token = [&text](size_t i) {
        while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '+') ++i;
        return i;
    };
    size_t b = skip(0), e = token(b);
    std::string idText = text.substr(b, e - b);
    size_t after = skip(e);
    if (after < text.size() && text[after] == '+') {
        size_t ob = skip(after + 1), oe = token(ob);
        idText += "+" + text.substr(ob, oe - ob);
        e = oe;
    }
    if (rest) {
        size_t r = skip(e);
        *rest = r < text.size() ? text.substr(r) : std::string();
    }
    return host::ParseResourceID(nlohmann::json(idText), id);
}

const char* Outcome(bool done) { return done ? "done" : "ignored"; }

class Runner {
public:
    Runner(FILE* out, std::string* error) : fOut(out), fError(error) {}

    bool Run(const std::vector<std::string>& lines, size_t begin, size_t end) {
        for (size_t i = begin; i < end; ++i) {
            auto [cmd, args] = Split(lines[i]);
            if (cmd.empty() || cmd[0] == '#') continue;
            if (cmd == "dialog") {
                size_t close = i + 1;
                while (close < end && Split(lines[close]).first != "}") ++close;
                if (args != "{" || close == end) return Fail(lines[i], "a dialog block is \"dialog {\" ... \"}\"");
                auto block = std::make_shared<std::vector<std::string>>(lines.begin() + i + 1, lines.begin() + close);
                FILE* out = fOut;
                ui::AnswerNextDialog([block, out](IDialog*) {
                    std::string ignored;
                    Runner(out, &ignored).Run(*block, 0, block->size());
                });
                std::fprintf(fOut, "dialog: answer registered (%zu lines)\n", block->size());
                i = close;
                continue;
            }
            if (!Command(cmd, args)) return Fail(lines[i], "unknown command or arguments");
        }
        return true;
    }

private:
    bool Fail(const std::string& line, const std::string& why) {
        if (fError) *fError = "\"" + line + "\": " + why;
        return false;
    }

    bool Command(const std::string& cmd, const std::string& args) {
        uint32 id = 0;
        std::string rest;
        if (cmd == "ok" || cmd == "cancel" || cmd == "close") {
            bool done = cmd == "ok" ? ui::PressOK() : cmd == "cancel" ? ui::PressCancel() : ui::CloseDialog();
            std::fprintf(fOut, "%s: %s\n", cmd.c_str(), Outcome(done));
            return true;
        }
        if (cmd == "menus") {
            for (const ui::MenuItem& m : ui::Menus())
                std::fprintf(fOut, "menu %s: %s (0x%X) state %d\n", m.fMenu.c_str(), m.fName.c_str(), m.fID, m.fState);
            return true;
        }
        if (cmd == "alert") {
            ui::AnswerNextAlert(static_cast<int16>(std::atoi(args.c_str())));
            std::fprintf(fOut, "alert: button %s registered\n", args.c_str());
            return true;
        }
        if (cmd == "save" && !args.empty()) {
            ui::AnswerNextSave(args);
            std::fprintf(fOut, "save: %s registered\n", args.c_str());
            return true;
        }
        if (cmd == "save-cancel") {
            ui::CancelNextSave();
            std::fprintf(fOut, "save: cancel registered\n");
            return true;
        }
        if (cmd == "front") {
            const auto& docs = host::DocumentManager::Get().Documents();
            int n = args == "none" ? -1 : std::atoi(args.c_str());
            if (n >= static_cast<int>(docs.size())) return false;
            ui::BringToFront(n < 0 ? nullptr : docs[n]);
            std::fprintf(fOut, "front: %s\n", args.c_str());
            return true;
        }
        if (cmd == "panel") {
            auto [what, idText] = Split(args);
            if (!ParseID(idText, &id, nullptr)) return false;
            bool done = false;
            if (what == "show") done = ui::ShowPanel(id);
            else if (what == "hide") done = ui::HidePanel(id);
            else if (what == "close") ui::ClosePanel(id), done = true;
            else return false;
            std::fprintf(fOut, "panel %s 0x%X: %s\n", what.c_str(), id, Outcome(done));
            return true;
        }
        if (!ParseID(args, &id, &rest)) return false;
        bool done = false;
        if (cmd == "click") done = ui::Click(id);
        else if (cmd == "type") done = ui::Type(id, rest);
        else if (cmd == "choose" && !rest.empty()) done = ui::Choose(id, std::atoi(rest.c_str()));
        else if (cmd == "row" && !rest.empty()) done = ui::SelectRow(id, std::atoi(rest.c_str()));
        else if (cmd == "action") done = ui::ChooseAction(id);
        else if (cmd == "hover") {
            ui::Tip tip = ui::Hover(id);
            std::fprintf(fOut, "hover 0x%X: %s\n", id, tip.fShown ? ("\"" + tip.fDisplayed + "\"").c_str() : "no tip");
            return true;
        } else {
            return false;
        }
        std::fprintf(fOut, "%s 0x%X: %s\n", cmd.c_str(), id, Outcome(done));
        return true;
    }

    FILE* fOut;
    std::string* fError;
};
}  // namespace

bool RunUIScript(const std::vector<std::string>& lines, FILE* out, std::string* error) {
    return Runner(out, error).Run(lines, 0, lines.size());
}

bool ReadUIScript(const std::string& path, std::vector<std::string>* lines, std::string* error) {
    std::string text;
    if (!host::ReadInputFile(path, host::kUIScriptInput, &text, error)) return false;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines->push_back(line);
    return true;
}
