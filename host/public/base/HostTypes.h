#pragma once
// Basic scalar types and ID types of the host's plug-in interface.
#include <cstddef>
#include <cstdint>

typedef int8_t int8;
typedef uint8_t uchar;
typedef int16_t int16;
typedef uint16_t uint16;
typedef int32_t int32;
typedef uint32_t uint32;
typedef int64_t int64;
typedef uint64_t uint64;

// 16-bit boolean: 0 false, 1 true.
typedef int16 bool16;
enum { kFalse = 0, kTrue = 1 };

// The ID spaces are separate: the same number may be an interface and a class.
typedef uint32 PMIID;
typedef uint32 ClassID;
typedef uint32 ImplementationID;
typedef uint32 PluginID;
typedef uint32 ServiceID;
typedef uint32 WidgetID;
typedef uint32 ActionID;
typedef uint32 MessageID;

typedef int32 ErrorCode;
constexpr ErrorCode kSuccess = 0;
constexpr ErrorCode kFailure = 1;

constexpr ClassID kInvalidClass = 0;
constexpr ImplementationID kInvalidImpl = 0;
constexpr PluginID kInvalidPlugin = 0;

// UTF-16 code unit, the host's character.
typedef uint16 PlatformChar;

// Tag type that makes InterfacePtr query the interface's own default ID.
struct UseDefaultIID {};
