/*
 * Moves a plan's projects between its list and a spare list, in either direction with the same
 * helper, and announces each move once it is complete.
 */
#include "commands/clearing/ProjectListEmptier.h"

#include "commands/projects/ProjectListChangedEvent.h"
#include "core/events/EventBus.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectList.h"

#include <memory>

namespace
{
// Ownership passes item by item: each unique_ptr gives up its project just as the target list
// takes it. Items already in the target stay there.
template <class T> void MoveAll(ptrlist<T>& from, ptrlist<T>& to)
{
    for (std::unique_ptr<T>& item : from.ReleaseAll())
        to.Append(item.release());
}
} // namespace

template <class TimeT> ProjectListEmptier<TimeT>::ProjectListEmptier(ProjectList<TimeT>* list) : list_(list)
{
}

// Defined here, where the complete Project type is included.
template <class TimeT> ProjectListEmptier<TimeT>::~ProjectListEmptier() = default;

template <class TimeT> void ProjectListEmptier<TimeT>::MoveOut()
{
    MoveAll<Project<TimeT>>(*list_, spare_);
    PublishEvent(new ProjectListChangedEvent);
}

template <class TimeT> void ProjectListEmptier<TimeT>::MoveBack()
{
    MoveAll<Project<TimeT>>(spare_, *list_);
    PublishEvent(new ProjectListChangedEvent);
}

template class ProjectListEmptier<Time>;
template class ProjectListEmptier<TimeSpan>;
