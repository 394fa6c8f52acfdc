/*
 * Holds a key and a value by copy, value-initialized by default so that numbers start at 0, and
 * compares equal only when both parts do.
 */
#pragma once
#include <utility>

template <typename K, typename V>
struct KeyValuePair {
    K fKey{};
    V fValue{};
    KeyValuePair() = default;
    KeyValuePair(const K& k, const V& v) : fKey(k), fValue(v) {}
    const K& Key() const { return fKey; }
    const V& Value() const { return fValue; }
    V& Value() { return fValue; }
    bool operator==(const KeyValuePair& o) const { return fKey == o.fKey && fValue == o.fValue; }
    bool operator!=(const KeyValuePair& o) const { return !(*this == o); }
};
