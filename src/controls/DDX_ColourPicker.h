#pragma once

#include "platform/mfc/CDataExchange.h"
#include "platform/win/base/WinTypes.h"

// The dialog data exchange of a colour picker already bound to its control (DDX_Control): saving reads
// the picker's colour into the variable, loading shows the variable's colour. A control that is not a
// bound picker leaves the variable as it is.
void DDX_ColourPicker(CDataExchange* exchange, int id, COLORREF& colour);
void DDX_ColourPicker(CDataExchange* exchange, int id, int& colour);
