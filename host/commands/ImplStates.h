#pragma once
// Small containers keyed by implementation for the change records
// (host-internal): an object has a handful of persistent implementations,
// and a tree node per entry costs more than the entry. Entries stay in the
// order of their implementation, as a std::map keeps them.
#include <algorithm>
#include <utility>
#include <vector>

#include "base/HostTypes.h"

namespace host {

template <class V>
class ImplMap {
public:
    using value_type = std::pair<ImplementationID, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    iterator begin() { return fItems.begin(); }
    iterator end() { return fItems.end(); }
    const_iterator begin() const { return fItems.begin(); }
    const_iterator end() const { return fItems.end(); }
    bool empty() const { return fItems.empty(); }
    size_t size() const { return fItems.size(); }
    void clear() { fItems.clear(); }
    size_t count(ImplementationID impl) const {
        auto at = Lower(impl);
        return at != fItems.end() && at->first == impl ? 1 : 0;
    }
    // The implementation's value, or nil.
    const V* Find(ImplementationID impl) const {
        auto at = Lower(impl);
        return at != fItems.end() && at->first == impl ? &at->second : nullptr;
    }
    // The value of the implementation, made empty when there is none.
    V& operator[](ImplementationID impl) {
        auto at = Lower(impl);
        if (at == fItems.end() || at->first != impl) at = fItems.emplace(at, impl, V());
        return at->second;
    }
    // Adds the value unless the implementation has one.
    void emplace(ImplementationID impl, V&& v) {
        auto at = Lower(impl);
        if (at == fItems.end() || at->first != impl) fItems.emplace(at, impl, std::move(v));
    }

private:
    iterator Lower(ImplementationID impl) {
        return std::lower_bound(fItems.begin(), fItems.end(), impl,
                                [](const value_type& e, ImplementationID i) { return e.first < i; });
    }
    const_iterator Lower(ImplementationID impl) const {
        return std::lower_bound(fItems.begin(), fItems.end(), impl,
                                [](const value_type& e, ImplementationID i) { return e.first < i; });
    }
    std::vector<value_type> fItems;
};

class ImplSet {
public:
    using const_iterator = std::vector<ImplementationID>::const_iterator;
    const_iterator begin() const { return fItems.begin(); }
    const_iterator end() const { return fItems.end(); }
    bool empty() const { return fItems.empty(); }
    size_t count(ImplementationID impl) const { return std::binary_search(fItems.begin(), fItems.end(), impl) ? 1 : 0; }
    void insert(ImplementationID impl) {
        auto at = std::lower_bound(fItems.begin(), fItems.end(), impl);
        if (at == fItems.end() || *at != impl) fItems.insert(at, impl);
    }
    void insert(const_iterator first, const_iterator last) {
        for (; first != last; ++first) insert(*first);
    }

private:
    std::vector<ImplementationID> fItems;
};

}  // namespace host
