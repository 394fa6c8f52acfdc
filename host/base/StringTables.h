#pragma once
// The translations of all loaded plug-ins, key -> text, for one locale.
#include <map>
#include <string>

namespace host {
class StringTables {
public:
    static StringTables& Get();
    void Add(const std::u16string& key, const std::u16string& text) { fTable[key] = text; }
    // Nullptr when the key has no entry.
    const std::u16string* Find(const std::u16string& key) const;
    void Clear() { fTable.clear(); }
    size_t Size() const { return fTable.size(); }

private:
    std::map<std::u16string, std::u16string> fTable;
};
}  // namespace host
