#pragma once

#include "platform/win/base/WinTypes.h"

class QWidget;

// A top-level window that becomes active gives the keyboard to the focus window where that lies
// inside it and is shown, and otherwise keeps it itself, as a window without a focused child
// does. Left to Qt, the first control of its tab chain would take it (the tool bar's combo box),
// and the keys meant for the frame would never reach it. Dialogs choose their own first control,
// and a window disabled under a dialog, or whose focus window lies in another one, is left alone.
void TakeFocusOnActivation(QWidget* top, HWND window);

// Asks the window system to activate the top-level window, as the program does when it shows, raises
// or gives the focus to a window; the requests are counted, so that a handing on of the activation
// that was decided before a later request gives way to it.
void RequestActivation(QWidget* top);
int ActivationRequests();

// The program's active top-level window (the one with the keyboard), or null when another program has it.
HWND GetActiveWindow();
