#pragma once
// Streaming helpers shared by the host's persistent implementations.
#include <string>
#include <vector>

#include "base/UID.h"
#include "streams/IPMStream.h"

namespace host {
// UTF-16 characters, each as two big-endian bytes (what XferInt16 writes
// for each), in one transfer. Reading fills the characters `text` holds.
inline void XferUTF16Chars(IPMStream* s, std::u16string& text) {
    std::vector<uchar> bytes(text.size() * 2);
    if (s->IsWriting())
        for (size_t i = 0; i < text.size(); ++i) {
            bytes[2 * i] = static_cast<uchar>(static_cast<uint16>(text[i]) >> 8);
            bytes[2 * i + 1] = static_cast<uchar>(static_cast<uint16>(text[i]) & 0xFF);
        }
    if (!bytes.empty()) s->XferByte(bytes.data(), static_cast<int32>(bytes.size()));
    if (s->IsReading())
        for (size_t i = 0; i < text.size(); ++i)
            text[i] = static_cast<char16_t>((static_cast<uint16>(bytes[2 * i]) << 8) | bytes[2 * i + 1]);
}

// A list of UIDs: its count, then each UID as four big-endian bytes.
inline void XferUIDs(IPMStream* s, std::vector<UID>& uids) {
    int32 n = static_cast<int32>(uids.size());
    s->XferInt32(n);
    if (s->IsReading()) {
        uids.clear();
        // Never trust a count beyond what the bytes left can hold.
        if (n < 0 || static_cast<uint64>(n) * 4 > s->BytesLeft()) {
            s->SetFailed();
            return;
        }
    }
    // One transfer of big-endian 32-bit values, as XferReference writes each.
    std::vector<uchar> bytes(static_cast<size_t>(n) * 4);
    if (s->IsWriting())
        for (size_t i = 0; i < uids.size(); ++i)
            for (int b = 0; b < 4; ++b) bytes[i * 4 + b] = static_cast<uchar>(uids[i] >> (24 - 8 * b));
    if (n > 0) s->XferByte(bytes.data(), n * 4);
    if (s->IsReading()) {
        uids.resize(static_cast<size_t>(n));
        for (size_t i = 0; i < uids.size(); ++i)
            uids[i] = (UID(bytes[i * 4]) << 24) | (UID(bytes[i * 4 + 1]) << 16) | (UID(bytes[i * 4 + 2]) << 8) | bytes[i * 4 + 3];
    }
}
}  // namespace host
