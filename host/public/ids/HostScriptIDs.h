#pragma once
// Script IDs of the host: the 32-bit codes of four characters, first
// character in the high byte, that name script events, objects and
// properties. Plug-ins declare their own events in their resource files.
#include "base/HostTypes.h"

typedef uint32 ScriptID;

constexpr ScriptID kInvalidScriptID = 0;

// The four-character code of a text such as "TwLE".
constexpr ScriptID ScriptIDFromChars(const char (&code)[5]) {
    return (static_cast<ScriptID>(static_cast<uchar>(code[0])) << 24) |
           (static_cast<ScriptID>(static_cast<uchar>(code[1])) << 16) |
           (static_cast<ScriptID>(static_cast<uchar>(code[2])) << 8) | static_cast<ScriptID>(static_cast<uchar>(code[3]));
}

// Script objects (what IScript::GetObjectType answers)
constexpr ScriptID kApplicationObjectScriptElement = ScriptIDFromChars("capp");
constexpr ScriptID kDocumentObjectScriptElement = ScriptIDFromChars("docu");
