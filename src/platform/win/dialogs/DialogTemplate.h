#pragma once

#include "platform/win/base/WinTypes.h"

#include <vector>

// One control of a dialog template: position and size in dialog units.
struct DialogItemTemplate {
    int id;
    LPCSTR className;
    LPCSTR text;
    DWORD style;
    short x;
    short y;
    short cx;
    short cy;
};

// A dialog template as a table in code. The dialog units are converted by the average character size of
// the dialog's font (a quarter of the width, an eighth of the height).
struct DialogTemplate {
    DWORD style;
    LPCSTR caption;
    short x;
    short y;
    short cx;
    short cy;
    LPCSTR fontName;
    int pointSize;
    std::vector<DialogItemTemplate> items;
};
