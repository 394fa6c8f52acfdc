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

// The most objects a document read from a file may hold, checked before a
// record is read or as the description is built: what a document costs in
// memory goes with its objects more than with its bytes (a saved frame is
// some 360 bytes and takes some 2.3 KB, a page described as "{}" makes an
// object of 1.3 KB). With the byte limits above, the largest of either
// opens within 2 GB (1.6 GB). A saved document may hold three times as
// many objects as a description makes, so that the largest description,
// labelled (with barcodes) and saved, opens again.
constexpr uint32 kMaxDescribedObjects = 200000;
constexpr uint32 kMaxSavedRecords = 600000;

// The regular file at `path` opened for reading after the checks that
// ReadInputFile makes: its descriptor (closed on exec) and its size, or
// false with the message.
[[nodiscard]] bool OpenInputFile(const std::string& path, const InputKind& kind, int* descriptor, uint64* bytes,
                                 std::string* message);

// The bytes of the regular file at `path`; false with the message when it is
// missing or unreadable ("cannot be read"), a folder, not a regular file, or
// larger than the kind allows.
[[nodiscard]] bool ReadInputFile(const std::string& path, const InputKind& kind, std::vector<uchar>* bytes,
                                 std::string* message);
[[nodiscard]] bool ReadInputFile(const std::string& path, const InputKind& kind, std::string* text,
                                 std::string* message);

}  // namespace host
