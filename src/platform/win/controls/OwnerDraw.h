#pragma once

#include "platform/win/base/WinTypes.h"

#include <QRect>

// Owner-drawn controls: the control asks its parent to measure, draw, compare and forget its items.
inline constexpr UINT WM_MEASUREITEM = 0x002C;
inline constexpr UINT WM_DELETEITEM = 0x002D;
inline constexpr UINT WM_COMPAREITEM = 0x0039;

inline constexpr UINT ODT_MENU = 1;
inline constexpr UINT ODT_LISTBOX = 2;
inline constexpr UINT ODT_COMBOBOX = 3;
inline constexpr UINT ODT_BUTTON = 4;
inline constexpr UINT ODT_STATIC = 5;

inline constexpr UINT ODA_SELECT = 0x0002;
inline constexpr UINT ODA_FOCUS = 0x0004;

inline constexpr UINT ODS_SELECTED = 0x0001;
inline constexpr UINT ODS_GRAYED = 0x0002;
inline constexpr UINT ODS_DISABLED = 0x0004;
inline constexpr UINT ODS_CHECKED = 0x0008;
inline constexpr UINT ODS_FOCUS = 0x0010;
inline constexpr UINT ODS_DEFAULT = 0x0020;
inline constexpr UINT ODS_NOFOCUSRECT = 0x0200;

struct MEASUREITEMSTRUCT {
    UINT CtlType;
    UINT CtlID;
    UINT itemID;
    UINT itemWidth;
    UINT itemHeight;
    ULONG_PTR itemData;
};

struct COMPAREITEMSTRUCT {
    UINT CtlType;
    UINT CtlID;
    HWND hwndItem;
    UINT itemID1;
    ULONG_PTR itemData1;
    UINT itemID2;
    ULONG_PTR itemData2;
    DWORD dwLocaleId;
};

struct DELETEITEMSTRUCT {
    UINT CtlType;
    UINT CtlID;
    UINT itemID;
    HWND hwndItem;
    ULONG_PTR itemData;
};

// The requests an owner-drawn control sends to its parent.
class OwnerDraw
{
public:
    // WM_DRAWITEM with a device context on the control's own image, its font selected and clipped to
    // the item.
    static void Draw(HWND control, UINT type, UINT item, UINT action, UINT state, const QRect& rect,
                     ULONG_PTR data);
    // WM_MEASUREITEM; answers the height the parent gave, or the given default.
    static int Measure(HWND control, UINT type, UINT item, int width, int defaultHeight, ULONG_PTR data);
    // WM_COMPAREITEM: negative when the first item sorts before the second.
    static int Compare(HWND control, UINT type, UINT item1, ULONG_PTR data1, UINT item2, ULONG_PTR data2);
    static void Delete(HWND control, UINT type, UINT item, ULONG_PTR data);
};
