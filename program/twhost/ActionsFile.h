#pragma once
// The actions file of the labelling job: what a user does in the host, in
// order. The format is documented in program/twhost/ActionsFile.md; the file is
// checked whole before the job starts, so an error in it writes nothing.
#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "base/HostTypes.h"

struct JobAction {
    enum class Kind {
        kSelect, kClick, kType, kChoose, kRow, kMenu, kDialog, kAlert, kSaveDialog, kScript,
        kMove, kResize, kDelete, kBreakLink, kUndo, kRedo
    };
    Kind kind = Kind::kClick;
    std::string place;  // "/actions/3", for messages
    std::string word;   // the action's key as written ("click", "move", ...)
    std::vector<std::string> items;    // select, move, resize, delete, break link
    uint32 id = 0;                     // script event
    std::string widget;                // widget or menu action as written: a name or an ID
    std::string text;                  // type; save dialog: the file ("" cancels)
    int32 number = 0;                  // choose, row: index; alert: button; undo, redo: steps
    double x = 0, y = 0;               // move: offset or place; resize: size
    bool absolute = false;             // move "to" instead of "by"
    std::vector<JobAction> steps;      // dialog: what the user does in it
    std::string end;                   // dialog: "ok", "cancel" or "close"
};

// Reads and checks the actions file. False with one message
// "<file>: at <place>: <what>" (or "<file>:<line>:<column>: <what>").
bool ReadActionsFile(const std::string& path, std::vector<JobAction>* actions, std::string* error);
// The same from parsed JSON; `file` names it in messages.
bool ParseActions(const nlohmann::json& doc, const std::string& file, std::vector<JobAction>* actions,
                  std::string* error);
