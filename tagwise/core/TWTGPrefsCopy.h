#pragma once
// Copies every setting from one preferences object to another through the
// target's setters (so its own rules apply), in slot order.
class ITWTGPrefs;

void TWTGCopyPrefs(ITWTGPrefs* from, ITWTGPrefs* to);
