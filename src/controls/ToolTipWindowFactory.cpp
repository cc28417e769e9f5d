/*
 * Builds each tooltip as a new ToolTipWindow, measured for its text at once.
 */
#include "controls/ToolTipWindowFactory.h"

#include "controls/ToolTipWindow.h"

ToolTip* ToolTipWindowFactory::Create(const char* text)
{
    return new ToolTipWindow(text);
}
