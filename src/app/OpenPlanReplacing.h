#pragma once

#include "platform/win/dialogs/MessageBox.h"

#include <functional>

class PlanID;

// Asks with the text and the buttons whether unsaved changes are to be saved, and behind Yes (or
// OK) runs the save. The answer, OK given as Yes; a save that failed answers as Cancel, for it said
// why and going on would drop the changes it could not write.
int AskToSave(const char* text, const std::function<bool()>& save, UINT buttons = MB_YESNOCANCEL);

// How the open plan gives way: the commands that replace, reload or roll it first ask with the
// text whether its unsaved changes are to be saved (Yes saves, No discards). False when the user
// cancelled or the save behind Yes failed; without unsaved changes nothing is asked.
bool SavePrompt(const char* text);

// Opens the plan of the record in place of the open one, after the save prompt "Save changes to
// plan"; false, with the open plan kept, when the user cancelled.
bool ReplaceOpenPlan(PlanID& row);
