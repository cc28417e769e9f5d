#pragma once

#include "platform/win/base/WinTypes.h"
#include "platform/win/dialogs/DialogRecord.h"
#include "platform/win/dialogs/DialogTemplate.h"

// Dialogs built from templates in code. The dialog procedure answers TRUE for the messages it handled;
// their result is the DWLP_MSGRESULT value, except for WM_INITDIALOG.
inline constexpr int DWLP_MSGRESULT = 0;
inline constexpr int DWLP_DLGPROC = static_cast<int>(sizeof(LRESULT));
inline constexpr int DWLP_USER = DWLP_DLGPROC + static_cast<int>(sizeof(DLGPROC));

// The window class of dialogs.
inline constexpr LPCSTR DialogClassName = "#32770";

// Runs the dialog modally (its owner disabled meanwhile) and answers EndDialog's result, or -1 when the
// dialog could not be created.
INT_PTR DialogBoxIndirectParam(HINSTANCE instance, const DialogTemplate* dialogTemplate, HWND owner,
                               DLGPROC proc, LPARAM initParam);
INT_PTR DialogBoxIndirect(HINSTANCE instance, const DialogTemplate* dialogTemplate, HWND owner, DLGPROC proc);
HWND CreateDialogIndirectParam(HINSTANCE instance, const DialogTemplate* dialogTemplate, HWND owner,
                               DLGPROC proc, LPARAM initParam);
HWND CreateDialogIndirect(HINSTANCE instance, const DialogTemplate* dialogTemplate, HWND owner, DLGPROC proc);
BOOL EndDialog(HWND dialog, INT_PTR result);
// Handles the dialog keys of a message for the dialog and dispatches the dialog's other messages;
// false for messages of other windows.
BOOL IsDialogMessage(HWND dialog, MSG* msg);
BOOL MapDialogRect(HWND dialog, RECT* rect);
LRESULT DefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Dialog templates are registered by number, as the program's resources.
void RegisterDialogTemplate(int id, const DialogTemplate* dialogTemplate);
const DialogTemplate* FindDialogTemplate(int id);
// Registers the template under its number unless it already is, and answers it: what a dialog's
// constructor hands its base.
const DialogTemplate* RegisteredDialogTemplate(int id, const DialogTemplate& dialogTemplate);

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous);
LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);
BOOL SetDlgItemText(HWND dialog, int id, LPCSTR text);
UINT GetDlgItemText(HWND dialog, int id, LPSTR buffer, int size);
BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned);
// translated tells whether the text was a whole number that fits.
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned);
BOOL CheckDlgButton(HWND dialog, int id, UINT check);
UINT IsDlgButtonChecked(HWND dialog, int id);
BOOL CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId);
