/*
 * Keeps the registry of classes and implementations and builds objects from it. Class declarations
 * and factory entries are recorded separately, and nothing checks one against the other until
 * CreateBoss resolves a class to its interface list and looks up a factory for each entry. Parents
 * are followed by ID on each query, so classes may be declared in any order before the first
 * object is made. Slots point at the factory entries stored in fImpls; such a pointer holds only
 * until that entry is replaced or removed.
 */
#include "object/ObjectModel.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <new>

#include "object/DataBase.h"

namespace host {

ObjectModel& ObjectModel::Get() {
    static ObjectModel model;
    return model;
}

void ObjectModel::DeclareClass(ClassID cls, ClassID parent, const std::vector<std::pair<PMIID, ImplementationID>>& ifaces,
                               PluginID owner) {
    // An add-in may have made this entry already. Declaring replaces the parent, owner and
    // interfaces but keeps the add-ins.
    ClassDecl& d = fClasses[cls];
    d.fParent = parent;
    d.fOwner = owner;
    d.fIfaces = ifaces;
}

void ObjectModel::AddIn(ClassID cls, const std::vector<std::pair<PMIID, ImplementationID>>& ifaces, PluginID owner) {
    fClasses[cls].fAddIns.emplace_back(owner, ifaces);
}

bool ObjectModel::IsClassDeclared(ClassID cls) const { return fClasses.count(cls) != 0; }

ClassID ObjectModel::GetParent(ClassID cls) const {
    auto it = fClasses.find(cls);
    return it == fClasses.end() ? kInvalidClass : it->second.fParent;
}

bool ObjectModel::IsKindOf(ClassID cls, ClassID base) const {
    // The guard ends the walk if the parent links form a loop. An undeclared class still counts as
    // its own kind, while kInvalidClass matches nothing.
    for (int guard = 0; cls != kInvalidClass && guard < 64; ++guard) {
        if (cls == base) return true;
        cls = GetParent(cls);
    }
    return false;
}

// Walks from the class to its root, then applies the declarations root first. With a parent of
// (A,1), (B,2) and a child of (B,3), (C,4) the result is (A,1), (B,3), (C,4): a replaced interface
// keeps its parent's position, which also sets the construction order. An undeclared ancestor ends
// the chain without an error.
std::vector<std::pair<PMIID, ImplementationID>> ObjectModel::ResolvedInterfaces(ClassID cls) const {
    std::vector<ClassID> chain;
    for (ClassID c = cls; c != kInvalidClass && chain.size() < 64; c = GetParent(c)) {
        if (!IsClassDeclared(c)) break;
        chain.push_back(c);
    }
    std::vector<std::pair<PMIID, ImplementationID>> out;
    auto put = [&out](const std::pair<PMIID, ImplementationID>& e) {
        for (auto& o : out) {
            if (o.first == e.first) {
                o.second = e.second;
                return;
            }
        }
        out.push_back(e);
    };
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const ClassDecl& d = fClasses.at(*it);
        for (const auto& e : d.fIfaces) put(e);
        for (const auto& a : d.fAddIns)
            for (const auto& e : a.second) put(e);
    }
    return out;
}

std::vector<ImplementationID> ObjectModel::HostPersistentImplementations(ClassID cls) const {
    std::vector<ImplementationID> out;
    for (const auto& e : ResolvedInterfaces(cls)) {
        auto it = fImpls.find(e.second);
        if (it == fImpls.end() || it->second.first != kInvalidPlugin || !it->second.second.fStream) continue;
        // One implementation may serve several interfaces; it is listed once, at its first place.
        if (std::find(out.begin(), out.end(), e.second) == out.end()) out.push_back(e.second);
    }
    return out;
}

void ObjectModel::Install(PluginID plugin, const FactoryEntry& entry) {
    // emplace leaves an existing key alone, so the old entry has to go first. It is not kept:
    // removing the later plug-in does not bring it back.
    fImpls.erase(entry.fImplID);
    fImpls.emplace(entry.fImplID, std::make_pair(plugin, entry));
    fInstallLog.push_back({plugin, entry.fImplID, entry.fStream != nullptr});
}

const FactoryEntry* ObjectModel::FindImplementation(ImplementationID id) const {
    auto it = fImpls.find(id);
    return it == fImpls.end() ? nullptr : &it->second.second;
}

void ObjectModel::InstallList(PluginID plugin, const FactoryEntry* head) {
    for (const FactoryEntry* e = head; e; e = e->fNext) Install(plugin, *e);
}

void ObjectModel::RemovePlugin(PluginID plugin) {
    for (auto it = fImpls.begin(); it != fImpls.end();) {
        if (it->second.first == plugin) it = fImpls.erase(it);
        else ++it;
    }
    for (auto it = fClasses.begin(); it != fClasses.end();) {
        auto& adds = it->second.fAddIns;
        adds.erase(std::remove_if(adds.begin(), adds.end(), [plugin](const auto& a) { return a.first == plugin; }),
                   adds.end());
        // Classes declared without an owner stay, even when kInvalidPlugin is passed. An owned
        // class takes other plug-ins' add-ins to it along.
        if (it->second.fOwner == plugin && plugin != kInvalidPlugin) it = fClasses.erase(it);
        else ++it;
    }
    fInstallLog.erase(std::remove_if(fInstallLog.begin(), fInstallLog.end(),
                                     [plugin](const InstallRecord& r) { return r.fPlugin == plugin; }),
                      fInstallLog.end());
}

Boss* ObjectModel::CreateBoss(ClassID cls, DataBase* db, UID uid, std::string* error) {
    if (!IsClassDeclared(cls)) {
        if (error) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "unknown class 0x%X", cls);
            *error = buf;
        }
        return nullptr;
    }
    auto ifaces = ResolvedInterfaces(cls);
    // Owned here until it is whole: a boss given up half made takes what it has with it.
    std::unique_ptr<Boss> boss(new Boss(cls, db, uid));
    boss->fSlots.reserve(ifaces.size());
    // The implementations share one block, each at an offset aligned as
    // operator new aligns: a document of many objects pays one allocation
    // for each, not one for each implementation.
    constexpr size_t kAlign = alignof(std::max_align_t);
    size_t total = 0;
    std::vector<size_t> offsets;
    offsets.reserve(ifaces.size());
    for (const auto& e : ifaces) {
        const FactoryEntry* f = FindImplementation(e.second);
        // Checked for all interfaces before anything is constructed, so a missing implementation
        // never leaves some constructors run.
        if (!f) {
            if (error) {
                char buf[96];
                std::snprintf(buf, sizeof buf, "class 0x%X: no implementation 0x%X for interface 0x%X", cls, e.second,
                              e.first);
                *error = buf;
            }
            return nullptr;
        }
        offsets.push_back(total);
        // Rounds up to the alignment: with 16, a size of 20 takes 32 bytes. An empty
        // implementation counts as 1 byte, so it still gets its own address.
        total += (std::max<size_t>(f->fSize(), 1) + kAlign - 1) / kAlign * kAlign;
        boss->fSlots.push_back({e.first, e.second, f, nullptr});
    }
    boss->fBlock = ::operator new(std::max<size_t>(total, 1));
    // Construct in declaration order; a constructor that queries its boss
    // finds the implementations constructed before it.
    boss->fRefCount = 1;  // keeps queries during construction from destroying it
    for (size_t i = 0; i < boss->fSlots.size(); ++i)
        boss->fSlots[i].fObject =
            boss->fSlots[i].fFactory->fCreate(static_cast<char*>(boss->fBlock) + offsets[i], boss.get());
    // The caller receives the object with no references held.
    boss->fRefCount = 0;
    boss->fConstructed = true;
    // Counted only once whole, so failed creations need no matching decrement.
    ++fLive;
    return boss.release();
}

void ObjectModel::DestroyBoss(Boss* boss) {
    if (!boss) return;
    // The teardown runs at the end of the scope, after the count has dropped.
    std::unique_ptr<Boss> gone(boss);  // its destructor tears it down
    --fLive;
}

// The live count is left alone, since objects are not destroyed here.
void ObjectModel::Reset() {
    fClasses.clear();
    fImpls.clear();
    fInstallLog.clear();
}

}  // namespace host
