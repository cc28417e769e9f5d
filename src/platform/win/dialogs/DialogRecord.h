#pragma once

#include "platform/win/base/WinTypes.h"

#include <QSize>

using DLGPROC = INT_PTR (*)(HWND, UINT, WPARAM, LPARAM);

// What the layer keeps of one dialog besides its window.
class DialogRecord
{
public:
    DLGPROC proc = nullptr;
    bool modal = false;
    bool ended = false;
    // The owner a modal dialog disabled while it runs; enabled again when the dialog ends.
    HWND disabledOwner = nullptr;
    INT_PTR result = 0;
    int defaultId = 0;
    QSize baseUnits{1, 1};
    HFONT font = nullptr;
    bool ownFont = false;
};
