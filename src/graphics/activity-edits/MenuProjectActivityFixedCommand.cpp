/*
 * Offers a menu item that turns an activity's fixed state over. The label is read once, in the
 * constructor, while Execute toggles whatever state it finds.
 */
#include "graphics/activity-edits/MenuProjectActivityFixedCommand.h"

#include "core/framework/UndoRegistry.h"
#include "core/projects/ProjectActivity.h"
#include "graphics/activity-edits/SetFixedCommand.h"

// The target must not be null: its state is read for the label.
template <class TimeT>
MenuProjectActivityFixedCommand<TimeT>::MenuProjectActivityFixedCommand(ProjectActivity<TimeT>* target,
                                                                        int position)
    : PopupMenuCommand(static_cast<UINT>(3000 + position), target->IsFixed() ? "Release fixed" : "Set fixed"),
      target_(target)
{
}

template <class TimeT> void MenuProjectActivityFixedCommand<TimeT>::Execute()
{
    DoCommand(new SetFixedCommand<TimeT>(target_));
}

template class MenuProjectActivityFixedCommand<Time>;
