#pragma once
// A document as it would be saved (its database's saved form, in memory),
// and the first place where two saved forms differ. The header's next-UID
// counter is left out of the comparison: UIDs are never handed out twice,
// so an undone step leaves the counter past the objects it had made.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "document/DocumentManager.h"
#include "document/IDocument.h"
#include "object/DataBase.h"
#include "streams/BufferStream.h"

namespace twtest {

using SavedBytes = std::vector<unsigned char>;

inline SavedBytes SaveToBytes(IDocument* doc) {
    host::DataBase* db = host::DocumentManager::Get().DataBaseOf(doc);
    if (!db) return {};
    host::BufferStream* w = host::BufferStream::NewWriter();
    // A failed write gives no saved form, which SavedDifference tells.
    SavedBytes bytes = db->Write(w) == kSuccess ? w->Bytes() : SavedBytes();
    w->Release();
    return bytes;
}

namespace detail {
inline uint32_t ReadBE32(const SavedBytes& b, size_t at) {
    if (at + 4 > b.size()) return 0;
    return (uint32_t(b[at]) << 24) | (uint32_t(b[at + 1]) << 16) | (uint32_t(b[at + 2]) << 8) | uint32_t(b[at + 3]);
}
// Header fields: magic, format, root UID, next UID, record count.
constexpr size_t kNextUIDAt = 12;
constexpr size_t kHeaderSize = 20;

// The records of a saved form by UID: class, then the record's bytes.
inline std::map<uint32_t, std::pair<uint32_t, SavedBytes>> Records(const SavedBytes& b) {
    std::map<uint32_t, std::pair<uint32_t, SavedBytes>> out;
    size_t at = kHeaderSize;
    while (at + 12 <= b.size()) {
        const uint32_t uid = ReadBE32(b, at), cls = ReadBE32(b, at + 4), impls = ReadBE32(b, at + 8);
        size_t end = at + 12;
        for (uint32_t i = 0; i < impls && end + 8 <= b.size(); ++i) end += 8 + ReadBE32(b, end + 4);
        if (end > b.size()) end = b.size();
        out[uid] = {cls, SavedBytes(b.begin() + static_cast<long>(at + 8), b.begin() + static_cast<long>(end))};
        at = end;
    }
    return out;
}
}  // namespace detail

// Empty when the two saved forms are equal byte for byte apart from the
// next-UID counter; otherwise what differs first.
inline std::string SavedDifference(const SavedBytes& a, const SavedBytes& b) {
    using detail::kHeaderSize;
    using detail::kNextUIDAt;
    if (a.size() < kHeaderSize || b.size() < kHeaderSize) return "not a saved document";
    bool equal = a.size() == b.size();
    for (size_t i = 0; equal && i < a.size(); ++i)
        if ((i < kNextUIDAt || i >= kNextUIDAt + 4) && a[i] != b[i]) equal = false;
    if (equal) return {};
    // The record count follows from the records, which say more.
    for (size_t i = 0; i < kNextUIDAt; ++i)
        if (a[i] != b[i]) return "the header differs at byte " + std::to_string(i);
    const auto ra = detail::Records(a), rb = detail::Records(b);
    for (const auto& r : ra) {
        auto it = rb.find(r.first);
        if (it == rb.end()) return "object " + std::to_string(r.first) + " (class " + std::to_string(r.second.first) + ") is only in the first";
        if (it->second.first != r.second.first) return "object " + std::to_string(r.first) + " changed its class";
        if (it->second.second != r.second.second)
            return "object " + std::to_string(r.first) + " (class " + std::to_string(r.second.first) + ") differs";
    }
    for (const auto& r : rb)
        if (!ra.count(r.first))
            return "object " + std::to_string(r.first) + " (class " + std::to_string(r.second.first) + ") is only in the second";
    return "the records are in another order";
}

}  // namespace twtest
