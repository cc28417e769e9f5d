#pragma once

#include "platform/win/base/WinTypes.h"

class IPlanGrid;

// The print commands of the plan panes: Print, Print without the dialog, Preview.
inline constexpr UINT PlanPanePrintCommand = 57607;
inline constexpr UINT PlanPanePrintDirectCommand = 57608;
inline constexpr UINT PlanPanePreviewCommand = 57609;

// The pane's grid style with vertical column lines once the saved column width leaves room for them.
DWORD PlanPaneGridStyle(DWORD style);
// A pane prints while a plan is open and its grid has rows.
bool CanPrintPlanPane(IPlanGrid& grid);
