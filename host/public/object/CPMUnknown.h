#pragma once
// Base of an implementation: it lives inside a boss and answers queries,
// references and releases for the whole boss.
#include "object/IPMUnknown.h"

template <typename I>
class CPMUnknown : public I {
public:
    explicit CPMUnknown(IPMUnknown* boss) : fBoss(boss) {}
    virtual ~CPMUnknown() = default;
    CPMUnknown(const CPMUnknown&) = delete;
    CPMUnknown& operator=(const CPMUnknown&) = delete;

    IPMUnknown* QueryInterface(PMIID iid) const override { return fBoss ? fBoss->QueryInterface(iid) : nullptr; }
    void AddRef() const override {
        if (fBoss) fBoss->AddRef();
    }
    void Release() const override {
        if (fBoss) fBoss->Release();
    }
    IPMUnknown* GetBoss() const { return fBoss; }

private:
    IPMUnknown* fBoss;
};
