/*
 * Declares the session interface through which a plug-in's factories are recorded, each call tying
 * one implementation ID to its plug-in and its create, destroy, size and stream functions.
 */
#pragma once
// The session's implementation registry: plug-ins install their factories here.
#include "object/Factory.h"
#include "ids/HostInterfaceIDs.h"

class IImplementationRegistry : public IPMUnknown {
public:
    enum { kDefaultIID = IID_IIMPLEMENTATIONREGISTRY };
    virtual void InstallImplementation(PluginID plugin, ImplementationID implID, CreateImplFn create,
                                       DestroyImplFn destroy, SizeImplFn size, StreamImplFn stream) = 0;

protected:
    ~IImplementationRegistry() = default;
};
