#pragma once

#include "platform/win/base/WinTypes.h"

#include <QString>

class QListWidget;

// The rows of a list box: strings or, in an owner-drawn list box without LBS_HASSTRINGS, only item data;
// sorted insertion by text without regard to case, or through WM_COMPAREITEM for owner-drawn data.
class ListBoxRows
{
public:
    static constexpr int dataRole = 0x0101; // Qt::UserRole + 1
    static bool OwnerDrawn(DWORD style);
    static bool HasStrings(DWORD style);
    static bool Valid(QListWidget* list, WPARAM index);
    static ULONG_PTR Data(QListWidget* list, int row);
    // LB_ADDSTRING (row -1: at the end or at the sorted place) and LB_INSERTSTRING.
    static LRESULT Insert(HWND window, QListWidget* list, int row, LPARAM value);
    static LRESULT Delete(HWND window, QListWidget* list, WPARAM index);
    static void Reset(HWND window, QListWidget* list);
    // LB_FINDSTRING (prefix) and LB_FINDSTRINGEXACT, starting after the given row and wrapping.
    static LRESULT Find(HWND window, QListWidget* list, WPARAM after, LPARAM value, bool exact);
    static LRESULT GetText(HWND window, QListWidget* list, WPARAM index, LPARAM buffer);
    static LRESULT GetTextLength(HWND window, QListWidget* list, WPARAM index);
};
