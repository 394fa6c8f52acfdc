#pragma once
// Class (boss) and message IDs of the host; append in the section of the area.
#include "base/HostTypes.h"

// Object model and application
constexpr ClassID kSessionBoss = 0x0101;
constexpr ClassID kWorkspaceBoss = 0x0102;     // the session workspace
constexpr ClassID kPMStreamBoss = 0x0103;
constexpr ClassID kUtilsBoss = 0x0105;
constexpr ClassID kDocWorkSpaceBoss = 0x2202;  // the document workspace
constexpr ClassID kDocBoss = 0x2201;

// Document command notifications (change classes)
constexpr ClassID kBeforeDoMessage = 0x1005;
constexpr ClassID kAfterDoMessage = 0x1006;
