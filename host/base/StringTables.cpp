/*
 * Looks up exact keys in one shared table; a found pointer must not outlive Clear.
 */
#include "base/StringTables.h"

namespace host {
StringTables& StringTables::Get() {
    static StringTables tables;
    return tables;
}

const std::u16string* StringTables::Find(const std::u16string& key) const {
    auto it = fTable.find(key);
    return it == fTable.end() ? nullptr : &it->second;
}
}  // namespace host
