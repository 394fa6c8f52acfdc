#pragma once
// Counts over all subjects, for tests.
#include "base/HostTypes.h"

namespace host {
// Attachments alive on all subjects, for tests.
int32 LiveAttachmentCount();
// Notifications delivered to observers since start, for tests.
int32 DeliveredNotificationCount();
}  // namespace host
