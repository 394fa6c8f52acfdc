#pragma once
// Class declarations and the implementation registry of the running host.
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>
#include "object/Boss.h"
#include "object/Factory.h"

namespace host {

struct InstallRecord {
    PluginID fPlugin;
    ImplementationID fImplID;
    bool fPersistent;
};

class ObjectModel {
public:
    static ObjectModel& Get();

    // Classes. A class takes its parent's interfaces first; its own and its
    // add-ins replace a parent's entry of the same interface.
    void DeclareClass(ClassID cls, ClassID parent, const std::vector<std::pair<PMIID, ImplementationID>>& ifaces,
                      PluginID owner = kInvalidPlugin);
    void AddIn(ClassID cls, const std::vector<std::pair<PMIID, ImplementationID>>& ifaces, PluginID owner = kInvalidPlugin);
    bool IsClassDeclared(ClassID cls) const;
    ClassID GetParent(ClassID cls) const;
    // True when cls is base or derives from it.
    bool IsKindOf(ClassID cls, ClassID base) const;
    std::vector<std::pair<PMIID, ImplementationID>> ResolvedInterfaces(ClassID cls) const;
    // The persistent implementations of a class that the host itself
    // provides (not a plug-in's add-ins, which a document saved without the
    // plug-in lacks): every sound saved record of the class carries them.
    std::vector<ImplementationID> HostPersistentImplementations(ClassID cls) const;

    // Implementations.
    void Install(PluginID plugin, const FactoryEntry& entry);
    const FactoryEntry* FindImplementation(ImplementationID id) const;
    const std::vector<InstallRecord>& InstallLog() const { return fInstallLog; }
    // Installs every entry of an image's factory list, head first.
    void InstallList(PluginID plugin, const FactoryEntry* head);
    // Removes what a plug-in brought (its classes, add-ins and implementations).
    void RemovePlugin(PluginID plugin);

    // Builds an object with all implementations of its class; nil when the
    // class is unknown or an implementation is missing (then `error` tells why).
    Boss* CreateBoss(ClassID cls, DataBase* db, UID uid, std::string* error = nullptr);
    void DestroyBoss(Boss* boss);

    // Number of objects alive, for leak checks in tests.
    int32 LiveBosses() const { return fLive; }

    void Reset();

private:
    struct ClassDecl {
        ClassID fParent = kInvalidClass;
        PluginID fOwner = kInvalidPlugin;
        std::vector<std::pair<PMIID, ImplementationID>> fIfaces;
        std::vector<std::pair<PluginID, std::vector<std::pair<PMIID, ImplementationID>>>> fAddIns;
    };
    std::map<ClassID, ClassDecl> fClasses;
    std::map<ImplementationID, std::pair<PluginID, FactoryEntry>> fImpls;
    std::vector<InstallRecord> fInstallLog;
    int32 fLive = 0;
};
}  // namespace host
