#pragma once
// Service IDs of the host's responder signals.
#include "base/HostTypes.h"

constexpr ServiceID kAfterNewDocSignalResponderService = 0x0E0C;
constexpr ServiceID kAfterOpenDocSignalResponderService = 0x0E0E;
constexpr ServiceID kBeforeCloseDocSignalResponderService = 0x0E19;
