#pragma once
// Reading a whole input file a user names (a document, a script, a resource
// file): only a regular file, and only up to a size far above any real file
// of its kind, checked before a byte is read. A FIFO is never opened for
// waiting, a folder is named as one, and every refusal is one message
// "<path>: <why>".
#include <string>
#include <vector>

#include "base/HostTypes.h"

namespace host {

// A kind of input and the most bytes a file of it may hold.
struct InputKind {
    const char* fName;  // as the message says it: "... a JSON document may have"
    uint64 fMaxBytes;
};

constexpr uint64 kMiB = 1024 * 1024;
// A saved document of 10,000 linked images on 1,000 pages is a few MB.
constexpr InputKind kSavedDocumentInput{"a saved document", 256 * kMiB};
// A description of 10,000 pages is 40 KB, one of 1,000 images some 300 KB.
constexpr InputKind kJsonDocumentInput{"a JSON document", 64 * kMiB};
constexpr InputKind kUIScriptInput{"a user-action script", 16 * kMiB};
constexpr InputKind kActionsFileInput{"an actions file", 16 * kMiB};
// The plug-in's resource file is some 30 KB.
constexpr InputKind kResourceFileInput{"a resource file", 16 * kMiB};
// What a file read stream reads whole: a plug-in's preferences file (a few
// hundred bytes) and the session data.
constexpr InputKind kStreamInput{"a file read as a stream", 16 * kMiB};

// The bytes of the regular file at `path`; false with the message when it is
// missing or unreadable ("cannot be read"), a folder, not a regular file, or
// larger than the kind allows.
bool ReadInputFile(const std::string& path, const InputKind& kind, std::vector<uchar>* bytes, std::string* message);
bool ReadInputFile(const std::string& path, const InputKind& kind, std::string* text, std::string* message);

}  // namespace host
