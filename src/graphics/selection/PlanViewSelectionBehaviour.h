#pragma once

#include "platform/win/base/Geometry.h"

class IPlanView;
class PopupMenuClient;
class PopupMenuCommand;

// The context menu, default command and drag permission of a multi-selection.
class PlanViewSelectionBehaviour
{
public:
    virtual ~PlanViewSelectionBehaviour() = default;
    // Adds the selection's menu entries; the selection is in days and row sequence numbers.
    virtual void FillMenu(PopupMenuClient& menu, IPlanView* view, const RECT& selection) = 0;
    // The command that clears the selection, its default; the caller owns it.
    virtual PopupMenuCommand* DefaultCommand(IPlanView* view) = 0;
    virtual int CanDrag() = 0;
};
