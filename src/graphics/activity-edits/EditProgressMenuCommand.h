#pragma once

#include "controls/PopupMenuCommand.h"
#include "core/framework/ModelForward.h"

template <class TimeT> class Progress;

// "Progress..." on a progress marker: the progress dialog of the activity.
class EditProgressMenuCommand : public PopupMenuCommand
{
public:
    explicit EditProgressMenuCommand(Progress<Time>* target);
    void Execute() override;

private:
    Progress<Time>* target_; // not owned
};

class IProgress;

// The entry for the progress a progress marker shows; null for a progress of no plan activity.
EditProgressMenuCommand* NewEditProgressMenuCommand(IProgress* progress);
