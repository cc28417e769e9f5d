#pragma once

#include "platform/win/base/WinTypes.h"

#include <string>

// The program's string resources by number. A text registered again replaces the earlier one.
void RegisterString(UINT id, LPCSTR text);
// Copies the text (cut to size - 1 characters) and answers its length; 0 when there is no such string.
int LoadString(HINSTANCE instance, UINT id, LPSTR buffer, int size);
// The whole text, empty when there is none.
std::string LoadStringText(UINT id);
