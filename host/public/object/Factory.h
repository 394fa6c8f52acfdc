#pragma once
// Implementation factories and their registration entries. Every image (the
// host library and each plug-in) keeps its own list of entries, built by
// static initialisers; the list head is hidden so images never share it.
#include <new>
#include "object/IPMUnknown.h"

class IPMStream;

typedef IPMUnknown* (*CreateImplFn)(void* memory, IPMUnknown* boss);
typedef void (*DestroyImplFn)(IPMUnknown* object);
typedef size_t (*SizeImplFn)();
typedef void (*StreamImplFn)(IPMUnknown* object, IPMStream* stream, ImplementationID implID);

struct FactoryEntry {
    ImplementationID fImplID;
    CreateImplFn fCreate;
    DestroyImplFn fDestroy;
    SizeImplFn fSize;
    StreamImplFn fStream;  // nil for a non-persistent implementation
    FactoryEntry* fNext;
    // Links the entry at the head of this image's list. Hidden, so that an
    // image never runs another image's copy and links into the wrong list.
    __attribute__((visibility("hidden"))) FactoryEntry(ImplementationID id, CreateImplFn c, DestroyImplFn d, SizeImplFn s, StreamImplFn st);
    // A copy outside any list (the registry keeps these).
    struct Unlinked {};
    FactoryEntry(Unlinked, ImplementationID id, CreateImplFn c, DestroyImplFn d, SizeImplFn s, StreamImplFn st)
        : fImplID(id), fCreate(c), fDestroy(d), fSize(s), fStream(st), fNext(nullptr) {}
};

// The head of this image's list; the entry registered last comes first.
__attribute__((visibility("hidden"))) FactoryEntry*& ImageFactoryListHead();

inline FactoryEntry::FactoryEntry(ImplementationID id, CreateImplFn c, DestroyImplFn d, SizeImplFn s, StreamImplFn st)
    : fImplID(id), fCreate(c), fDestroy(d), fSize(s), fStream(st), fNext(ImageFactoryListHead()) {
    ImageFactoryListHead() = this;
}

// Defines the list head of one image; used once per image.
#define DEFINE_IMAGE_FACTORY_LIST                         \
    __attribute__((visibility("hidden"))) FactoryEntry*& ImageFactoryListHead() { \
        static FactoryEntry* head = nullptr;              \
        return head;                                      \
    }

template <typename C>
struct ImplFactory {
    static IPMUnknown* Create(void* memory, IPMUnknown* boss) {
        if (!memory) return nullptr;
        return static_cast<IPMUnknown*>(new (memory) C(boss));
    }
    static void Destroy(IPMUnknown* object) {
        if (object) static_cast<C*>(object)->~C();
    }
    static size_t Size() { return sizeof(C); }
    static void Stream(IPMUnknown* object, IPMStream* stream, ImplementationID implID) {
        if (object) static_cast<C*>(object)->ReadWrite(stream, implID);
    }
};

#define PM_CONCAT2(a, b) a##b
#define PM_CONCAT(a, b) PM_CONCAT2(a, b)

// Registers a plain implementation class under its implementation ID.
#define CREATE_PMINTERFACE(ClassName, ImplID)                                                                       \
    static FactoryEntry PM_CONCAT(gFactoryEntry_, ClassName)(ImplID, &ImplFactory<ClassName>::Create,               \
                                                             &ImplFactory<ClassName>::Destroy,                      \
                                                             &ImplFactory<ClassName>::Size, nullptr)

// Registers a persistent implementation class, which streams through ReadWrite(stream, implID).
#define CREATE_PERSIST_PMINTERFACE(ClassName, ImplID)                                                               \
    static FactoryEntry PM_CONCAT(gFactoryEntry_, ClassName)(ImplID, &ImplFactory<ClassName>::Create,               \
                                                             &ImplFactory<ClassName>::Destroy,                      \
                                                             &ImplFactory<ClassName>::Size,                         \
                                                             &ImplFactory<ClassName>::Stream)
