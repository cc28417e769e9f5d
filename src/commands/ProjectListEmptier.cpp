/*
 * Empties a project list by moving its projects into a spare list, and fills it again by moving
 * them back. The projects themselves stay alive in between, so pointers to them remain usable.
 * Each direction announces the changed list after the move is finished.
 */
#include "commands/ProjectListEmptier.h"

#include "commands/ProjectListChangedEvent.h"
#include "core/EventBus.h"
#include "core/Project.h"
#include "core/ProjectList.h"

#include <memory>

namespace
{
template <class T> void MoveAll(ptrlist<T>& from, ptrlist<T>& to)
{
    // ReleaseAll hands over owning pointers and Append takes a raw one, so ownership is let go
    // item by item.
    for (std::unique_ptr<T>& item : from.ReleaseAll())
        to.Append(item.release());
}
} // namespace

template <class TimeT> ProjectListEmptier<TimeT>::ProjectListEmptier(ProjectList<TimeT>* list) : list_(list)
{
}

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
