#pragma once

// Asks "Is <title> to be deleted" with Yes and No; true only for Yes.
bool ConfirmDeletion(const char* title);
