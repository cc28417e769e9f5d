/*
 * Puts a new title and site into an activity and puts the old ones back on undo. The constructor
 * takes the old texts from the activity before anything changes, so Do and Undo are the same
 * assignment with different values. Both directions publish a text event and keep the dirty state
 * in step.
 */
#include "graphics/activity-edits/EditTitleCommand.h"

#include "core/events/EventBus.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/projects/ProjectActivity.h"
#include "graphics/projects/ProjectActivityTextEvent.h"

template <class TimeT>
EditTitleCommand<TimeT>::EditTitleCommand(ProjectActivity<TimeT>* activity, const char* title,
                                          const char* site)
    : Command(PlanKeyOf(activity->GetPlanInstance())), dirty_(*activity), activity_(activity),
      newTitle_(title), oldTitle_(activity->Title()), newSite_(site), oldSite_(activity->Site())
{
}

template <class TimeT>
void EditTitleCommand<TimeT>::Assign(const SimpleString& title, const SimpleString& site)
{
    activity_->TitleRef() = title;
    activity_->SiteRef() = site;
    // An activity can be without a row; the event then carries a null item.
    auto* row = activity_->GetRow();
    PublishEvent(new ProjectActivityTextEvent(activity_->GetPlanInstance(), row ? row->GetItem() : nullptr));
}

template <class TimeT> int EditTitleCommand<TimeT>::Do()
{
    Assign(newTitle_, newSite_);
    dirty_.Mark();
    return 1;
}

template <class TimeT> void EditTitleCommand<TimeT>::Undo()
{
    Assign(oldTitle_, oldSite_);
    dirty_.Restore();
}

template class EditTitleCommand<Time>;
template class EditTitleCommand<TimeSpan>;
