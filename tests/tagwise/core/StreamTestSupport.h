#pragma once
// Writing a record into memory and reading bytes back, for records tested
// without the host.
#include <vector>
#include "streams/BufferStream.h"

namespace twtest {
template <typename Record>
std::vector<unsigned char> WriteRecord(Record& r) {
    host::BufferStream* w = host::BufferStream::NewWriter();
    r.ReadWrite(w, kInvalidImpl);
    std::vector<unsigned char> out = w->Bytes();
    w->Release();
    return out;
}
template <typename Record>
void ReadRecord(Record& r, const std::vector<unsigned char>& bytes) {
    host::BufferStream* s = host::BufferStream::NewReader(bytes);
    r.ReadWrite(s, kInvalidImpl);
    s->Release();
}
}  // namespace twtest
