#pragma once
// Interface and protocol IDs of the host. One table for the whole ID space;
// append new IDs in the section of their area.
#include "base/HostTypes.h"

// Object model and persistence
constexpr PMIID IID_IPMSTREAM = 0x0070;
constexpr PMIID IID_ISESSION = 0x0100;
constexpr PMIID IID_IIMPLEMENTATIONREGISTRY = 0x0104;
constexpr PMIID IID_IWORKSPACE = 0x0108;
constexpr PMIID IID_IPLUGINLIST = 0x010E;
constexpr PMIID IID_IAPPLICATION = 0x0110;

// Document
constexpr PMIID IID_IDOCUMENT = 0x0E02;
constexpr PMIID IID_IDOCUMENTSIGNALDATA = 0x0E1E;

// Commands and notification
constexpr PMIID IID_ICOMMAND = 0x1001;
constexpr PMIID IID_IINTDATA = 0x1002;
constexpr PMIID IID_IBOOLDATA = 0x1003;
constexpr PMIID IID_IUIDDATA = 0x1004;
constexpr PMIID IID_IRANGEDATA = 0x1015;
constexpr PMIID IID_ISUBJECT = 0x0119;
constexpr PMIID IID_IDOCUMENT_COMMAND_PROTOCOL = 0x1012;  // protocol of document command notifications

// User interface utilities
constexpr PMIID IID_ILAYOUTUIUTILS = 0x1D03E;

// Outside pieces (another maker's plug-in)
constexpr PMIID IID_ITWADMIN = 0x5E560;
