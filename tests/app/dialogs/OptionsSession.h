#pragma once

#include "app/dialogs/OptionsDialog.h"
#include "platform/win/base/WinTypes.h"

#include <functional>
#include <string>
#include <vector>

// A run of the options dialog driven as a person drives it: each step runs in a later turn of the
// dialog's own modal loop and acts on its controls.
using OptionsStep = std::function<void(OptionsDialog&)>;
INT_PTR RunOptionsDialog(std::vector<OptionsStep> steps);

// Person's actions on the controls of a page (or of the dialog).
HWND PageWindow(OptionsDialog& dialog, int page);
// Shows the page, as a click on its tab does.
void ShowPage(OptionsDialog& dialog, int page);
void Type(HWND window, int id, const char* text);
void Click(HWND window, int id);
int IsChecked(HWND window, int id);
int IsEnabled(HWND window, int id);
std::string Text(HWND window, int id);
// Opens the colour picker and chooses a cell of its colour grid with the mouse.
void ChooseColourCell(HWND page, int pickerId, int cell);
// Opens the date field's month calendar with a click and chooses the day with its keys.
void ChooseDate(HWND window, int id, int day, int month, int year);
