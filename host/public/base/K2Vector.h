#pragma once
// The host's vector: a std::vector with the host's few extra names.
#include <vector>
#include "base/HostTypes.h"

template <typename T>
class K2Vector : public std::vector<T> {
public:
    using std::vector<T>::vector;
    K2Vector() = default;
    int32 Length() const { return static_cast<int32>(this->size()); }
    void Append(const T& v) { this->push_back(v); }
    void Insert(const T& v, int32 at = 0) { this->insert(this->begin() + at, v); }
    void Remove(int32 at) { this->erase(this->begin() + at); }
};
