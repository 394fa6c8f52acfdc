/*
 * Runs a script of text commands against the user interface, prints what came of them and stops at
 * the first line that fails. Run splits the command word off each line; Step then captures the
 * output while Command finds the word in a table, resolves a widget argument and calls the
 * handler. A handler returns false with a reason, which Run joins to the line's place in one
 * message. The lines of a dialog block are not run in their turn but registered as the answer to
 * the next dialog, so the block must stand before the command that opens it. A second Runner
 * carries them out and hands a fault back through a string both share.
 */
#include "UIScript.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "application/ResourceFile.h"
#include "base/Failure.h"
#include "base/MessageText.h"
#include "document/DocumentManager.h"
#include "document/IDocument.h"
#include "files/InputFile.h"
#include "streams/BufferStream.h"
#include "ui/dialogs/DialogHost.h"
#include "ui/driver/UIDriver.h"
#include "ui/driver/WidgetLookup.h"

namespace {
namespace ui = host::ui;

// The first word and the rest of the line, trimmed.
std::pair<std::string, std::string> Split(const std::string& line) {
    size_t b = line.find_first_not_of(" \t");
    // A blank line gives an empty word, which Run skips.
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
    // For "0x5E2A0 + 2 abc" the first token is "0x5E2A0"; the plus sign found after the blank
    // brings in "2", so the ID text becomes "0x5E2A0+2" and the rest is "abc".
    size_t b = skip(0), e = token(b);
    std::string idText = text.substr(b, e - b);
    size_t after = skip(e);
    if (after < text.size() && text[after] == '+') {
        size_t ob = skip(after + 1), oe = token(ob);
        idText += "+" + text.substr(ob, oe - ob);
        e = oe;
    }
    // The rest is set even when the text proves to be no ID, so a caller may use it only after
    // true is returned.
    if (rest) {
        size_t r = skip(e);
        *rest = r < text.size() ? text.substr(r) : std::string();
    }
    return host::ParseResourceID(nlohmann::json(idText), id);
}

// The widget argument at the front of the text: a quoted name, an ID
// ("0x5E2A0 + 2"), or one word; and the rest of the text after it.
bool WidgetArgument(const std::string& text, std::string* written, std::string* rest) {
    size_t b = text.find_first_not_of(" \t");
    if (b == std::string::npos) return false;
    if (text[b] == '"') {
        size_t close = text.find('"', b + 1);
        // A quote that is never closed fails here instead of falling back to a single word.
        if (close == std::string::npos) return false;
        *written = text.substr(b + 1, close - b - 1);
        size_t r = text.find_first_not_of(" \t", close + 1);
        *rest = r == std::string::npos ? std::string() : text.substr(r);
        return !written->empty();
    }
    uint32 id = 0;
    std::string after;
    // The ID is tried before the plain word, because its spaced form would otherwise be cut at the
    // first blank, leaving "+ 2" as the value.
    if (ParseID(text, &id, &after)) {
        *written = text.substr(b, text.size() - b - after.size());
        while (!written->empty() && (written->back() == ' ' || written->back() == '\t')) written->pop_back();
        *rest = after;
        return true;
    }
    auto [word, others] = Split(text);
    *written = word;
    *rest = others;
    return !word.empty();
}

// A whole number, and nothing else.
bool Whole(const std::string& text, int32* n) {
    // Nine characters at most keep the number within an int32 (999999999 at the largest), so atoi
    // below cannot overflow.
    if (text.empty() || text.size() > 9) return false;
    size_t digits = text[0] == '-' ? 1 : 0;
    // The first test refuses a lone "-", which has no digits after its sign. A leading "+" is
    // refused as well.
    if (digits == text.size() || text.find_first_not_of("0123456789", digits) != std::string::npos) return false;
    *n = std::atoi(text.c_str());
    return true;
}

std::string Answer(WidgetID id) {
    std::string state = ui::WidgetState(id);
    return ui::WidgetLabel(id) + (state.empty() ? std::string() : ": " + state);
}

class Runner {
public:
    // The fault string is shared because an answer registered by this Runner may run after the
    // Runner itself is gone.
    Runner(FILE* out, std::string* error, std::shared_ptr<std::string> dialogFault)
        : fOut(out), fError(error), fDialogFault(std::move(dialogFault)) {}

    bool Run(const std::vector<std::string>& lines, const std::vector<std::string>& places, size_t begin,
             size_t end) {
        for (size_t i = begin; i < end; ++i) {
            auto [cmd, args] = Split(lines[i]);
            // The empty word must be ruled out first, as cmd[0] is read next.
            if (cmd.empty() || cmd[0] == '#') continue;
            fPlace = places[i];
            if (cmd == "dialog") {
                // The first line whose word is "}" ends the block. With "dialog {" at index 3 and
                // "}" at index 6, the block is the lines at 4 and 5, and the loop goes on at 7.
                size_t close = i + 1;
                while (close < end && Split(lines[close]).first != "}") ++close;
                if (args != "{" || close == end) return Fail(lines[i], "a dialog block is \"dialog {\" ... \"}\"");
                // The lines and their places are copied into shared storage because the answer
                // runs later, when this call's own variables may no longer exist. The places are
                // cut from the same range, so a message from the block still names the line of the
                // whole script.
                auto block = std::make_shared<std::vector<std::string>>(lines.begin() + i + 1, lines.begin() + close);
                auto blockPlaces =
                    std::make_shared<std::vector<std::string>>(places.begin() + i + 1, places.begin() + close);
                // Taken here, outside Step, this is the script's own output and not the memory
                // stream Step puts in its place for one command. What the block prints during a
                // command therefore comes out ahead of that command's own answer.
                FILE* out = fOut;
                auto fault = fDialogFault;
                ui::AnswerNextDialog([block, blockPlaces, out, fault](IDialog*) {
                    // This local string hides the Runner's error: the callback has no result to
                    // return, so the message goes into the shared fault, which Run looks at after
                    // the next step.
                    std::string error;
                    if (!Runner(out, &error, fault).Run(*block, *blockPlaces, 0, block->size())) {
                        *fault = "in the dialog, " + error;
                        // The fault is told; a dialog Cancel leaves open is closed after the answer.
                        (void)ui::PressCancel();
                    }
                });
                std::fprintf(fOut, "dialog: answer registered (%zu lines)\n", block->size());
                i = close;
                continue;
            }
            std::string why;
            if (!Step(cmd, args, &why)) return Fail(lines[i], why.empty() ? "unknown command or arguments" : why);
            // The command itself succeeded, but a dialog answered during it may have failed, and
            // that fails the script too. The fault already names its own line, so it is passed on
            // without this line's place.
            if (!fDialogFault->empty()) {
                *fError = *fDialogFault;
                fDialogFault->clear();
                return false;
            }
        }
        return true;
    }

private:
    bool Fail(const std::string& line, const std::string& why) {
        // Splitting the line again drops its indentation and the extra blanks after the word, so
        // the message quotes the command in a tidy form.
        auto [cmd, args] = Split(line);
        return host::FailWith(fError, fPlace + ": " + host::QuotedForMessage(cmd + (args.empty() ? "" : " " + args)) +
                                          ": " + why);
    }

    // A command, whose answer is printed only when it did all it meant to:
    // a file the plug-ins could not write during it (their preferences)
    // fails it with that file's message.
    bool Step(const std::string& cmd, const std::string& args, std::string* why) {
        // Only writes lost during this command count against it; the count taken here leaves out
        // those lost earlier.
        size_t lost = host::LostWritesSoFar().size();
        char* text = nullptr;
        size_t size = 0;
        FILE* answer = ::open_memstream(&text, &size);
        // Without a memory stream the command still runs, printing straight to the output, and
        // lost writes are then not looked for.
        if (!answer) return Command(cmd, args, why);
        FILE* out = fOut;
        fOut = answer;
        bool done = Command(cmd, args, why);
        fOut = out;
        // The stream must be closed before the text and size are read, for only then are they
        // complete; the buffer is the caller's to free.
        std::fclose(answer);
        std::string printed(text ? text : "", size);
        std::free(text);
        if (done && host::LostWritesSoFar().size() > lost) return host::FailWith(why, host::LostWritesSoFar().back());
        std::fputs(printed.c_str(), fOut);
        return done;
    }

    // What a command word takes after it.
    enum class Takes {
        kAnything,     // the rest of the line as written, or nothing
        kSomething,    // some text: without it the line is no command
        kWidget,       // a widget only: the whole rest of the line may be its name
        kWidgetValue,  // a widget (quoted when a value follows), then the value
    };
    // A command line taken apart: its word, the rest of the line and, for a
    // widget command, the widget and the value after it.
    struct Line {
        // The word and the arguments are references to the caller's strings, so a Line must not be
        // kept beyond the call of its handler.
        const std::string& word;
        const std::string& args;
        uint32 id = 0;
        std::string written;  // the widget as the line names it
        std::string value;
    };
    using Handler = bool (Runner::*)(const Line& line, std::string* why);
    // Words may share a handler, which then tells them apart by the word in its Line, as "choose"
    // and "row" do.
    struct Word {
        const char* fWord;
        Takes fTakes;
        Handler fHandler;
    };

    // One row per command word; "dialog {", whose lines follow it, is Run's.
    static const Word* FindWord(const std::string& word) {
        static const Word kWords[] = {
            {"ok", Takes::kAnything, &Runner::PressButton},
            {"cancel", Takes::kAnything, &Runner::PressButton},
            {"close", Takes::kAnything, &Runner::PressButton},
            {"menus", Takes::kAnything, &Runner::ListMenus},
            {"alert", Takes::kAnything, &Runner::AnswerAlert},
            {"save", Takes::kSomething, &Runner::AnswerSave},
            {"save-cancel", Takes::kAnything, &Runner::CancelSave},
            {"front", Takes::kAnything, &Runner::BringToFront},
            {"panel", Takes::kAnything, &Runner::ShowOrHidePanel},
            {"action", Takes::kAnything, &Runner::ChooseAction},
            {"click", Takes::kWidget, &Runner::ClickWidget},
            {"get", Takes::kWidget, &Runner::GetWidget},
            {"hover", Takes::kWidget, &Runner::HoverWidget},
            {"type", Takes::kWidgetValue, &Runner::TypeText},
            {"choose", Takes::kWidgetValue, &Runner::ChooseEntry},
            {"row", Takes::kWidgetValue, &Runner::ChooseEntry},
        };
        for (const Word& w : kWords)
            if (word == w.fWord) return &w;
        return nullptr;
    }

    // False without why for a word that is no command or lacks its text.
    bool Command(const std::string& cmd, const std::string& args, std::string* why) {
        const Word* word = FindWord(cmd);
        // Why stays empty here, and Run then reports "unknown command or arguments".
        if (!word || (word->fTakes == Takes::kSomething && args.empty())) return false;
        Line line{cmd, args, 0, std::string(), std::string()};
        if (word->fTakes == Takes::kWidget || word->fTakes == Takes::kWidgetValue) {
            if (!WidgetArgument(args, &line.written, &line.value))
                return host::FailWith(why, "which widget? (a name, or an ID as \"0x5E2A0 + 2\")");
            // For "click Save As" the argument parser gives "Save" and leaves "As"; since click
            // takes no value, the whole "Save As" is the name. A command that does take a value
            // needs quotes round such a name.
            if (word->fTakes == Takes::kWidget && !line.value.empty() && args.front() != '"') {
                line.written = args;
                line.value.clear();
            }
            if (!ui::ResolveWidget(line.written, &line.id, why)) return false;
        }
        return (this->*word->fHandler)(line, why);
    }

    bool PressButton(const Line& line, std::string* why) {
        const std::string& button = line.word;
        if (!ui::TopDialog()) return host::FailWith(why, "no dialog is open");
        // The place is noted before the button is pressed, for comparison afterwards. If a dialog
        // is still open but the place has changed, the pressed one has closed and uncovered
        // another.
        std::string where = ui::WhereUserWorks();
        bool done = button == "ok" ? ui::PressOK() : button == "cancel" ? ui::PressCancel() : ui::CloseDialog();
        if (!done) return host::FailWith(why, "the dialog's " + button + " button cannot be pressed");
        // A dialog that validates its fields stays open on OK when one is wrong.
        if (ui::TopDialog() && ui::WhereUserWorks() == where)
            return host::FailWith(why, where + " stays open: it does not take its fields as they are");
        std::fprintf(fOut, "%s: %s closed\n", button.c_str(), where.c_str());
        return true;
    }

    bool ListMenus(const Line&, std::string*) {
        for (const ui::MenuItem& m : ui::Menus())
            std::fprintf(fOut, "menu %s: \"%s\" (0x%X) %s\n", m.fMenu.c_str(), m.fName.c_str(), m.fID,
                         ui::ActionStateText(m.fID).c_str());
        return true;
    }

    bool AnswerAlert(const Line& line, std::string* why) {
        int32 button = 0;
        // Text that is no whole number leaves the button at 0; the range also makes the cast to
        // int16 below lossless.
        if (!Whole(line.args, &button) || button < 1 || button > 3)
            return host::FailWith(why, "an alert has buttons 1 to 3");
        ui::AnswerNextAlert(static_cast<int16>(button));
        std::fprintf(fOut, "alert: button %d answers the next alert\n", button);
        return true;
    }

    bool AnswerSave(const Line& line, std::string*) {
        ui::AnswerNextSave(line.args);
        std::fprintf(fOut, "save: the next save dialog chooses %s\n", line.args.c_str());
        return true;
    }

    bool CancelSave(const Line&, std::string*) {
        ui::CancelNextSave();
        std::fprintf(fOut, "save: the next save dialog is cancelled\n");
        return true;
    }

    bool BringToFront(const Line& line, std::string* why) {
        const auto& docs = host::DocumentManager::Get().Documents();
        // The word "none" keeps n at -1, which brings no document to the front; a negative number
        // written in the script is refused.
        int32 n = -1;
        if (line.args != "none" && (!Whole(line.args, &n) || n < 0 || n >= static_cast<int32>(docs.size())))
            return host::FailWith(why, "there " + std::string(docs.size() == 1 ? "is 1 open document" : "are " +
                                  std::to_string(docs.size()) + " open documents") + " (from 0)");
        ui::BringToFront(n < 0 ? nullptr : docs[n]);
        PMString name;
        if (n >= 0) docs[n]->GetName(name);
        std::fprintf(fOut, "front: %s\n", n < 0 ? "no document" : ("\"" + name.GetUTF8String() + "\"").c_str());
        return true;
    }

    bool ShowOrHidePanel(const Line& line, std::string* why) {
        auto [what, panelText] = Split(line.args);
        // No reason is given here, so the line is reported as an unknown command or arguments.
        if (what != "show" && what != "hide" && what != "close") return false;
        if (panelText.size() > 1 && panelText.front() == '"' && panelText.back() == '"')
            panelText = panelText.substr(1, panelText.size() - 2);
        uint32 id = 0;
        if (!ui::ResolvePanel(panelText, &id, why)) return false;
        // Closing gives no result to test, so done stays true for it.
        bool done = true;
        if (what == "show") done = ui::ShowPanel(id);
        else if (what == "hide") done = ui::HidePanel(id);
        else ui::ClosePanel(id);
        if (!done)
            return host::FailWith(why, what == "show" ? "there is no such panel, or it could not be made"
                                                      : "the panel is not shown");
        std::fprintf(fOut, "panel %s %s: %s\n", what.c_str(), panelText.c_str(),
                     ui::IsPanelShown(id) ? "shown" : what == "close" ? "closed" : "hidden");
        return true;
    }

    bool ChooseAction(const Line& line, std::string* why) {
        std::string written = line.args;
        if (written.size() > 1 && written.front() == '"' && written.back() == '"')
            written = written.substr(1, written.size() - 2);
        uint32 id = 0;
        if (!ui::ResolveAction(written, &id, why)) return false;
        // A negative state means that no menu has this action, which is told apart from an action
        // that is there but disabled.
        if (ui::ActionState(id) < 0) return host::FailWith(why, "no menu action " + line.args);
        if (!ui::ChooseAction(id)) return host::FailWith(why, "the menu action is disabled");
        std::fprintf(fOut, "action %s: done; now %s\n", line.args.c_str(), ui::ActionStateText(id).c_str());
        return true;
    }

    bool GetWidget(const Line& line, std::string* why) {
        // Reading a widget asks only that it be found, and does not go through Reach as the
        // control steps do.
        if (!ui::FindWidget(line.id))
            return host::FailWith(why, host::QuotedForMessage(line.written) + ": " + ui::WhyUnreachable(line.id));
        std::fprintf(fOut, "get %s\n", Answer(line.id).c_str());
        return true;
    }

    bool HoverWidget(const Line& line, std::string*) {
        // A widget without a tip is an answer and not a failure.
        ui::Tip tip = ui::Hover(line.id);
        std::fprintf(fOut, "hover %s: %s\n", ui::WidgetLabel(line.id).c_str(),
                     tip.fShown ? ("\"" + tip.fDisplayed + "\"").c_str() : "no tip");
        return true;
    }

    bool ClickWidget(const Line& line, std::string* why) {
        if (!Reach(line, why)) return false;
        bool done = ui::Click(line.id);
        if (!done) *why = ui::WidgetLabel(line.id) + " is not a check box or button";
        return Stepped(done, line, why);
    }

    bool TypeText(const Line& line, std::string* why) {
        if (!Reach(line, why)) return false;
        bool done = ui::Type(line.id, line.value);
        if (!done) *why = ui::WidgetLabel(line.id) + " is not a text field";
        // The field is asked only after the text was typed, so a value it does not take fails the
        // line although the typing itself worked.
        std::string refused = done ? ui::FieldRefusal(line.id, line.value) : std::string();
        if (!refused.empty()) return host::FailWith(why, ui::WidgetLabel(line.id) + ": " + refused);
        return Stepped(done, line, why);
    }

    // An entry of a drop-down (choose) or a row of a list (row).
    bool ChooseEntry(const Line& line, std::string* why) {
        if (!Reach(line, why)) return false;
        const bool row = line.word == "row";
        int32 n = 0;
        if (!Whole(line.value, &n))
            return host::FailWith(why, line.word + " needs the number of the " + (row ? "row" : "entry") + " (from 0)");
        *why = ui::ChoiceRefusal(line.id, row, n);
        // An empty refusal means the choice may be made, and it leaves why empty for Stepped to
        // fill if the choice then fails.
        if (!why->empty()) return false;
        return Stepped(row ? ui::SelectRow(line.id, n) : ui::Choose(line.id, n), line, why);
    }

    // A control step: carried out only when the widget can be reached.
    bool Reach(const Line& line, std::string* why) {
        *why = ui::WhyUnreachable(line.id);
        // A widget that exists is named by its label, one that does not by the words of the
        // script.
        if (!why->empty())
            *why = (ui::FindWidget(line.id) ? ui::WidgetLabel(line.id) : host::QuotedForMessage(line.written)) + ": " +
                   *why;
        return why->empty();
    }

    // The end of a control step: its answer, or why it had no effect.
    bool Stepped(bool done, const Line& line, std::string* why) {
        if (!done) {
            // A more exact reason set by the handler is kept.
            if (why->empty()) *why = ui::WidgetLabel(line.id) + ": the step had no effect";
            return false;
        }
        std::fprintf(fOut, "%s %s\n", line.word.c_str(), Answer(line.id).c_str());
        return true;
    }

    FILE* fOut;
    std::string* fError;
    std::shared_ptr<std::string> fDialogFault;
    std::string fPlace;
};
}  // namespace

bool RunUIScript(const std::vector<std::string>& lines, FILE* out, std::string* error,
                 const std::vector<std::string>* places) {
    std::vector<std::string> numbered;
    if (!places || places->size() != lines.size()) {
        for (size_t i = 0; i < lines.size(); ++i) numbered.push_back("line " + std::to_string(i + 1));
        places = &numbered;
    }
    std::string ignored;
    // The Runner writes its error without testing for null, so a caller that wants none gets a
    // local string here.
    return Runner(out, error ? error : &ignored, std::make_shared<std::string>()).Run(lines, *places, 0, lines.size());
}

bool ReadUIScript(const std::string& path, std::vector<std::string>* lines, std::string* error) {
    std::string text;
    if (!host::ReadInputFile(path, host::kUIScriptInput, &text, error)) return false;
    std::istringstream in(text);
    // Lines are added to what the list already holds. Blank ones are kept, so in a list that began
    // empty the index plus one is the line's number in the file.
    for (std::string line; std::getline(in, line);) lines->push_back(line);
    return true;
}
