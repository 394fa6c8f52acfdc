#include "EPSProlog.h"

// Each procset is a dictionary in userdict with /initialize, which begins it,
// and /terminate, which ends it only when it is on top, so that a reader
// that skips the setup or wraps the file in its own dictionaries never sees
// a dictionary stack error. The trailer terminates them in the reverse order
// of the setup. The drawing operators live in Adobe_Illustrator_AI5, on top
// of the dictionary stack from the setup to the trailer.
const char kEPSTemplate2[] = R"PS(%%DocumentProcessColors: Black
%%DocumentSuppliedResources: procset Adobe_level2_AI5 1.2 0
%%+ procset AGM_Gradient 1.0 0
%%+ procset Adobe_ColorImage_AI6 1.2 0
%%+ procset Adobe_Illustrator_AI5 1.2 0
%%+ procset Adobe_pattern_AI5 1.1 0
%%+ procset Adobe_cshow 2.0 8
%AI5_FileFormat 3.0
%AI3_ColorUsage: Color
%AI7_ImageSettings: 0
%AI3_TemplateBox: 421 298 421 298
%AI3_TileBox: 12 12 830 583
%AI3_DocumentPreview: None
%AI5_ArtSize: 841.8898 595.2756
%AI5_RulerUnits: 2
%AI5_ArtFlags: 1 0 0 1 0 0 1 0 0
%AI5_TargetResolution: 800
%AI5_NumLayers: 1
%AI5_OpenToView: -44 638 1 1005 698 18 0 1 3 40 0 0
%AI5_OpenViewLayers: 7
%%EndComments
%%BeginProlog
%%BeginResource: procset Adobe_level2_AI5 1.2 0
%%Title: (Level 2 operators for level 1 interpreters)
%%Version: 1.2 0
userdict /Adobe_level2_AI5 8 dict dup begin put
/initialize { Adobe_level2_AI5 begin } bind def
/terminate { currentdict Adobe_level2_AI5 eq { end } if } bind def
% CMYK colour through RGB where the interpreter lacks it.
/setcmykcolor where { pop } {
/setcmykcolor { 1 sub 4 1 roll 3 { 3 index add neg dup 0 lt { pop 0 } if 3 1 roll } repeat setrgbcolor pop } bind def
} ifelse
/setoverprint where { pop } { /setoverprint { pop } bind def } ifelse
end
%%EndResource
%%BeginResource: procset AGM_Gradient_Sep 1.0 0
%%Title: (Gradient separation support)
%%Version: 1.0 0
userdict /AGM_Gradient_Sep 4 dict dup begin put
/initialize { AGM_Gradient_Sep begin } bind def
/terminate { currentdict AGM_Gradient_Sep eq { end } if } bind def
end
%%EndResource
%%BeginResource: procset AGM_Gradient 1.0 0
%%Title: (Gradient support)
%%Version: 1.0 0
userdict /AGM_Gradient 4 dict dup begin put
/initialize { AGM_Gradient begin } bind def
/terminate { currentdict AGM_Gradient eq { end } if } bind def
end
%%EndResource
%%BeginResource: procset Adobe_ColorImage_AI6 1.2 0
%%Title: (Colour image support)
%%Version: 1.2 0
userdict /Adobe_ColorImage_AI6 4 dict dup begin put
/initialize { Adobe_ColorImage_AI6 begin } bind def
/terminate { currentdict Adobe_ColorImage_AI6 eq { end } if } bind def
end
%%EndResource
%%BeginResource: procset Adobe_Illustrator_AI5 1.2 0
%%Title: (Illustrator drawing operators)
%%Version: 1.2 0
userdict /Adobe_Illustrator_AI5 48 dict dup begin put
% Strokes are hairlines until the drawing sets a width, as the writer's box assumes.
/initialize { Adobe_Illustrator_AI5 begin 0 setlinewidth } bind def
/terminate { currentdict Adobe_Illustrator_AI5 eq { end } if } bind def
% Stroke and fill keep colours of their own, as CMYK.
/_stroke [ 0 0 0 1 ] def
/_fill [ 0 0 0 1 ] def
/K { 4 array astore Adobe_Illustrator_AI5 exch /_stroke exch put } bind def
/k { 4 array astore Adobe_Illustrator_AI5 exch /_fill exch put } bind def
/G { 1 exch sub 0 0 0 4 -1 roll K } bind def
/g { 1 exch sub 0 0 0 4 -1 roll k } bind def
/R { pop } bind def
/O { pop } bind def
/w { setlinewidth } bind def
/j { setlinejoin } bind def
/J { setlinecap } bind def
/M { setmiterlimit } bind def
/d { setdash } bind def
/m { moveto } bind def
/l { lineto } bind def
/L { lineto } bind def
/c { curveto } bind def
/C { curveto } bind def
/S { _stroke aload pop setcmykcolor stroke } bind def
/s { closepath S } bind def
/F { _fill aload pop setcmykcolor fill } bind def
/f { closepath F } bind def
/N { newpath } bind def
/n { newpath } bind def
% Text at the current point; nothing without one.
/Tx { { currentpoint } stopped { pop } { pop pop _fill aload pop setcmykcolor /Helvetica findfont 12 scalefont setfont show } ifelse } bind def
% Layers: visible preview enabled printing dimmed masks colour-index red green blue Lb ... LB.
/Lb { 10 { pop } repeat gsave } bind def
/LB { grestore } bind def
/Ln { pop } bind def
/A { pop } bind def
% Palette and non-printing sections carry no drawing.
/Np { } bind def
/Pb { pop pop } bind def
/PB { } bind def
/annotatepage { } bind def
end
%%EndResource
%%BeginResource: procset Adobe_pattern_AI5 1.1 0
%%Title: (Pattern support)
%%Version: 1.1 0
userdict /Adobe_pattern_AI5 4 dict dup begin put
/initialize { Adobe_pattern_AI5 begin } bind def
/terminate { currentdict Adobe_pattern_AI5 eq { end } if } bind def
end
%%EndResource
%%BeginResource: procset Adobe_cshow 2.0 8
%%Title: (Character show support)
%%Version: 2.0 8
userdict /Adobe_cshow 4 dict dup begin put
/initialize { Adobe_cshow begin } bind def
/terminate { currentdict Adobe_cshow eq { end } if } bind def
end
%%EndResource
%%EndProlog
%%BeginSetup
Adobe_level2_AI5 /initialize get exec
Adobe_cshow /initialize get exec
AGM_Gradient /initialize get exec
Adobe_pattern_AI5 /initialize get exec
Adobe_ColorImage_AI6 /initialize get exec
Adobe_Illustrator_AI5 /initialize get exec
%AI5_Begin_NonPrinting
Np
%AI5_BeginPalette
0 0 Pb
PB
%AI5_EndPalette
%AI5_End_NonPrinting--
%%EndSetup
%AI5_BeginLayer
1 1 1 1 0 0 0 79 128 255 Lb
(Lag 1) Ln
0 A
0 R
0 0 0 1 K
)PS";
