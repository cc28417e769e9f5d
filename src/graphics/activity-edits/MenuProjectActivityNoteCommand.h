#pragma once

#include "controls/PopupMenuCommand.h"
#include "core/framework/ModelForward.h"

// "Notes...": the notes dialog of the activity.
template <class TimeT> class MenuProjectActivityNoteCommand : public PopupMenuCommand
{
public:
    MenuProjectActivityNoteCommand(ProjectActivity<TimeT>* target, int position);
    void Execute() override;

private:
    ProjectActivity<TimeT>* target_; // not owned
};

extern template class MenuProjectActivityNoteCommand<Time>;
