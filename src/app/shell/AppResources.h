#pragma once

#include "app/shell/CommandIds.h"
#include "platform/win/base/WinTypes.h"

// The program's resource numbers.
inline constexpr UINT IDR_MAINFRAME = 200;
inline constexpr UINT IDS_APP_TITLE = 57344;

// Registers the strings, the tool bar and its images with the window layer; once per process.
void RegisterAppResources();
