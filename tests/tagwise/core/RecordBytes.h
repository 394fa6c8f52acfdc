#pragma once
// Builds expected stream bytes field by field, in the host's big-endian
// encoding: bool16 and int16 two bytes, int32 and UID four, reals eight,
// strings an int32 count of UTF-16 units and the units.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace twtest {
class RecordBytes {
public:
    RecordBytes& I16(int v) { return Put(static_cast<uint16_t>(v), 2); }
    RecordBytes& B16(bool v) { return I16(v ? 1 : 0); }
    RecordBytes& I32(int64_t v) { return Put(static_cast<uint32_t>(v), 4); }
    RecordBytes& Real(double d) {
        uint64_t u = 0;
        std::memcpy(&u, &d, sizeof u);
        return Put(u, 8);
    }
    RecordBytes& Str(const std::string& ascii) {
        I32(static_cast<int64_t>(ascii.size()));
        for (char c : ascii) I16(static_cast<unsigned char>(c));
        return *this;
    }
    const std::vector<unsigned char>& Bytes() const { return fBytes; }
    size_t Size() const { return fBytes.size(); }

private:
    RecordBytes& Put(uint64_t v, int n) {
        for (int i = n - 1; i >= 0; --i) fBytes.push_back(static_cast<unsigned char>(v >> (8 * i)));
        return *this;
    }
    std::vector<unsigned char> fBytes;
};
}  // namespace twtest
