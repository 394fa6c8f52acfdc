#pragma once
// Implementation IDs of the host's own implementations; append per area.
#include "base/HostTypes.h"

constexpr ImplementationID kSessionImpl = 0x7001;
constexpr ImplementationID kImplementationRegistryImpl = 0x7002;
constexpr ImplementationID kPlugInListImpl = 0x7003;
constexpr ImplementationID kWorkspaceImpl = 0x7004;
constexpr ImplementationID kDocumentImpl = 0x7005;
constexpr ImplementationID kLayoutUIUtilsImpl = 0x7006;
constexpr ImplementationID kTWAdminImpl = 0x7007;
