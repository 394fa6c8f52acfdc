#pragma once
// Interface and protocol IDs of the host. One table for the whole ID space;
// append new IDs in the section of their area.
#include "base/HostTypes.h"

// Object model and persistence
constexpr PMIID IID_IPMSTREAM = 0x0070;
constexpr PMIID IID_ISESSION = 0x0100;
constexpr PMIID IID_IIMPLEMENTATIONREGISTRY = 0x0104;
constexpr PMIID IID_IWORKSPACE = 0x2201;  // session and document workspaces
constexpr PMIID IID_IPLUGINLIST = 0x010E;
constexpr PMIID IID_IAPPLICATION = 0x0110;

// Document
constexpr PMIID IID_IDOCUMENT = 0x0E02;
constexpr PMIID IID_IDOCUMENTSIGNALDATA = 0x0E1E;

// Document model: layers, spreads, pages
constexpr PMIID IID_ILAYERLIST = 0x0301;
constexpr PMIID IID_IDOCUMENTLAYER = 0x0302;
constexpr PMIID IID_ISPREADLAYER = 0x0303;
constexpr PMIID IID_INEWLAYERCMDDATA = 0x0304;
constexpr PMIID IID_ISPREADLIST = 0x0501;
constexpr PMIID IID_ISPREAD = 0x0502;
constexpr PMIID IID_IPAGESETUPPREFS = 0x0515;
constexpr PMIID IID_IPAGELIST = 0x052C;
constexpr PMIID IID_IMASTERSPREADLIST = 0x1401;
constexpr PMIID IID_IMASTERSPREAD = 0x1402;
constexpr PMIID IID_IMASTERPAGE = 0x1407;
constexpr PMIID IID_IPAGE = 0x7348;
constexpr PMIID IID_IDOCUMENTPAGEITEMS = 0x7703;  // handed to the collection utility
// Document model: page items
constexpr PMIID IID_IHIERARCHY = 0x2C04;
constexpr PMIID IID_ILOCKPOSITION = 0x2C19;
constexpr PMIID IID_IPAGEITEMCREATIONDATA = 0x2C0C;
constexpr PMIID IID_IPOINTLISTDATA = 0x100D;
constexpr PMIID IID_IGEOMETRY = 0x16C8;
constexpr PMIID IID_IGRAPHICFRAMEDATA = 0x16CD;
constexpr PMIID IID_IIMAGEDATAACCESS = 0x170A;
constexpr PMIID IID_ITEXTFRAME = 0x0201;
constexpr PMIID IID_ISTORYOUTPUT = 0x0203;
constexpr PMIID IID_ITEXTCOLUMNDATA = 0x0255;
constexpr PMIID IID_ISTANDOFF = 0x3705;
constexpr PMIID IID_ITEXTINSET = 0x370C;
constexpr PMIID IID_ITEXTFRAMEOPTION = 0x370D;
constexpr PMIID IID_ITRANSFORM = 0x7340;
constexpr PMIID IID_IGRAPHICATTRIBUTES = 0x7342;
// Document model: colours, graphic attributes, links, import
constexpr PMIID IID_IGRAPHICATTRLIST = 0x6E30;
constexpr PMIID IID_IGRAPHICATTRUTILS = 0x16D9;
constexpr PMIID IID_ICOLORUTILS = 0x16108;
constexpr PMIID IID_ICOLORDATA = 0x7343;
constexpr PMIID IID_ICOLORLIST = 0x7349;
constexpr PMIID IID_IDATALINK = 0x8C01;
constexpr PMIID IID_IDATALINKREFERENCE = 0x8C0F;
constexpr PMIID IID_ILINKSTATE = 0x8C1D;
constexpr PMIID IID_ILINKSMANAGER = 0x8C08;
constexpr PMIID IID_ILINKOBJECTREFERENCE = 0x8C2E;
constexpr PMIID IID_IIMAGEATTRIBUTES = 0x7341;
constexpr PMIID IID_IIMPORTCMDDATA = 0x7307;
// Document model: utilities on the utilities boss
constexpr PMIID IID_IFRAMEGRAPHICSUTILS = 0x2C32;
constexpr PMIID IID_IRESIZEUTILS = 0x2C34;
constexpr PMIID IID_ICOLLECTIONUTILS = 0x2C37;
// Responder services and signals
constexpr PMIID IID_ISIGNALMGR = 0x7345;
constexpr PMIID IID_IK2SERVICEPROVIDER = 0x7346;
constexpr PMIID IID_IRESPONDER = 0x7347;

// Commands and notification
constexpr PMIID IID_ICOMMAND = 0x1001;
constexpr PMIID IID_IINTDATA = 0x1002;
constexpr PMIID IID_IBOOLDATA = 0x1003;
constexpr PMIID IID_IUIDDATA = 0x1004;
constexpr PMIID IID_IRANGEDATA = 0x1015;
constexpr PMIID IID_ISUBJECT = 0x0119;
constexpr PMIID IID_IDOCUMENT_COMMAND_PROTOCOL = 0x1012;  // protocol of document command notifications
constexpr PMIID IID_IOBSERVER = 0x011A;
constexpr PMIID IID_ICOMMANDSEQUENCE = 0x1016;
constexpr PMIID IID_ISTRINGDATA = 0x1007;

// User interface utilities
constexpr PMIID IID_ILAYOUTUIUTILS = 0x1D03E;
// Selection: the abstract selection's suite integrator, the layout
// selection's target, the selection utilities and the protocol of the
// selection messages
constexpr PMIID IID_IINTEGRATORTARGET = 0x019E;
constexpr PMIID IID_ILAYOUTTARGET = 0x017F;
constexpr PMIID IID_ISELECTIONUTILS = 0x01A0;
constexpr PMIID IID_ISELECTIONMESSAGE = 0x01A1;
// Scripting
constexpr PMIID IID_ISCRIPTPROVIDER = 0x01B0;
constexpr PMIID IID_ISCRIPT = 0x01B1;
constexpr PMIID IID_ISCRIPTEVENTDATA = 0x01B2;
constexpr PMIID IID_IPALETTEPANELUTILS = 0x0682;
// User interface: widgets, panels, dialogs, actions. Several numbers are also
// protocols, and some equal widget IDs (0x602 OK, 0x603 Cancel, 0x601 a list
// box's row container); the spaces stay separate.
constexpr PMIID IID_IDOCUMENTLIST = 0x0E01;  // the application's document list; also its protocol
constexpr PMIID IID_ICONTROLVIEW = 0x0601;
constexpr PMIID IID_IBOOLEANCONTROLDATA = 0x0602;  // protocol of button presses
constexpr PMIID IID_ITEXTCONTROLDATA = 0x0603;     // also the protocol of text edits
constexpr PMIID IID_ILISTCONTROLDATA = 0x0604;     // protocol of list-box row selection
constexpr PMIID IID_IPANELCONTROLDATA = 0x0607;
constexpr PMIID IID_IDIALOGCONTROLLER = 0x062A;
constexpr PMIID IID_ITRISTATECONTROLDATA = 0x062B;  // also the protocol of check boxes and buttons
constexpr PMIID IID_ILISTBOXCONTROLLER = 0x0630;
constexpr PMIID IID_IDROPDOWNLISTCONTROLLER = 0x0636;
constexpr PMIID IID_ISTRINGLISTCONTROLDATA = 0x0637;  // also the protocol of drop-down choices
constexpr PMIID IID_ITEXTVALUE = 0x0639;
constexpr PMIID IID_ITIP = 0x0650;
constexpr PMIID IID_IACTIONCOMPONENT = 0x0651;
constexpr PMIID IID_IACTIVECONTEXT = 0x0652;
constexpr PMIID IID_IDIALOG = 0x0111;
constexpr PMIID IID_IWINDOW = 0x0112;  // a dialog's window: its title
constexpr PMIID IID_IDIALOGMGR = 0x011C;
constexpr PMIID IID_IWIDGETSTRINGDATA = 0x1007;  // IStringData of a widget

// Core host services: fonts, measurement units
constexpr PMIID IID_IUNITPREFS = 0x1202;          // unit preferences of a workspace
constexpr PMIID IID_IMEASUREMENTUNITLIST = 0x1203; // the unit list on the session
constexpr PMIID IID_IUNITOFMEASURE = 0x1204;      // one measurement unit
constexpr PMIID IID_IFONTMGR = 0x3E01;
constexpr PMIID IID_IFONTFAMILY = 0x3E02;
constexpr PMIID IID_IPMFONT = 0x3E03;
constexpr PMIID IID_IFONTGROUP = 0x3E05;

// Outside pieces (another maker's plug-in)
constexpr PMIID IID_ITWADMIN = 0x5E560;

// Text: stories, composition, attributes, styles, document fonts
constexpr PMIID IID_IFRAMELIST = 0x0191;          // a story's frames (their count)
constexpr PMIID IID_ITEXTMODEL = 0x0202;
constexpr PMIID IID_IITEMSTRAND = 0x0215;         // owned items anchored in a story
constexpr PMIID IID_ICHARSTYLENAMETABLE = 0x0219;
constexpr PMIID IID_IPARASTYLENAMETABLE = 0x021A;
constexpr PMIID IID_ITEXTACCESS = 0x0233;         // copying a story's characters
constexpr PMIID IID_ICHARATTRIBUTES = 0x0235;     // character kind; also the attribute list of a command
constexpr PMIID IID_IPARAATTRIBUTES = 0x0236;     // paragraph kind
constexpr PMIID IID_IFRAMELISTCOMPOSER = 0x0241;
constexpr PMIID IID_ITEXTOPTIONS = 0x0244;
constexpr PMIID IID_ICOMPOSEDTEXT = 0x0247;
constexpr PMIID IID_ITEXTCOMPOSEDATA = 0x0276;
constexpr PMIID IID_ITEXTATTRUTILS = 0x028D;
constexpr PMIID IID_ITEXTRECOMPOSER = 0x028F;
constexpr PMIID IID_ITEXTMODELCMDS = 0x02FE;
constexpr PMIID IID_ITEXTATTRUID = 0x1B01;         // font and colour attributes: a UID
constexpr PMIID IID_ITEXTATTRREALNUMBER = 0x1B06;  // point size
constexpr PMIID IID_ITEXTATTRALIGN = 0x1B09;
constexpr PMIID IID_ITEXTATTRFONTSTYLE = 0x1B0D;
constexpr PMIID IID_IDOCFONTLIST = 0x3E04;
constexpr PMIID IID_ITEXTATTRINT16 = 0x4218;
constexpr PMIID IID_ISTYLEINFO = 0x7580;
constexpr PMIID IID_ISTYLEATTRIBUTES = 0x7581;
constexpr PMIID IID_ISTORYATTRIBUTES = 0x7582;
constexpr PMIID IID_IDOCFONTFAMILY = 0x7583;
constexpr PMIID IID_ITEXTCMDDATA = 0x7584;
