/*
 * Owns the row objects of one plan side and decides what becomes of those taken out. Retired items
 * wait in one of two lists, to be rewritten or deleted, until the structure is destroyed or other
 * code empties the lists. Requests for a sync command go on to the subscriber, and without one the
 * answer is null.
 */
#include "core/plan/Structure.h"

#include "core/plan/Resource.h"
#include "core/plan/Task.h"

template <class Row>
Structure<Row>::Structure(Dirty* planRoot, StructureSubscriber<Row>* subscriber,
                          const Range<Time>* dateWindow)
    : Dirty(planRoot), planRoot_(planRoot), subscriber_(subscriber), dateWindow_(dateWindow)
{
}

template <class Row> Structure<Row>::~Structure()
{
    // The items report into the id lists, which must still exist.
    this->DeleteAll();
    retiredToRewrite_.DeleteAll();
    retiredToDelete_.DeleteAll();
}

template <class Row> Command* Structure<Row>::CreateSyncCommand()
{
    return subscriber_ ? subscriber_->CreateSyncCommand() : nullptr;
}

template <class Row> void Structure<Row>::ClearDeletedIds()
{
    deletedItemIds_.clear();
    deletedPeriodIds_.clear();
}

template <class Row> void Structure<Row>::Retire(std::unique_ptr<Row> item)
{
    if (!item) return;
    if constexpr (std::is_same_v<Row, Task>) {
        // The children are detached first, so that destroying or keeping the parent does not take
        // them along; each is then retired by itself.
        std::vector<std::unique_ptr<Task>> children = item->GetChildren().ReleaseAll();
        if (dateWindow_) item->TrimPlanPeriods(*dateWindow_);
        // The period is tested after the trim. A task whose start equals its end is destroyed at
        // once, and any other is kept for rewriting.
        if (item->GetPeriod().From() == item->GetPeriod().To())
            item.reset();
        else
            retiredToRewrite_.Append(item.release());
        for (std::unique_ptr<Task>& child : children) {
            child->SetParentless();
            Retire(std::move(child));
        }
    } else {
        // A resource does not report its id when destroyed, so one with an empty period is kept in
        // a list of its own instead.
        if (item->GetPeriod().From() == item->GetPeriod().To())
            retiredToDelete_.Append(item.release());
        else
            retiredToRewrite_.Append(item.release());
    }
}

template <class Row>
Resource* Structure<Row>::FindResource(Resource* resource) const requires std::is_same_v<Row, Resource>
{
    return this->Contains(resource) ? resource : nullptr;
}

template <class Row>
bool Structure<Row>::HasPerson(const Person* person) const requires std::is_same_v<Row, Resource>
{
    for (Resource* resource : *this)
        if (resource->GetPerson() == person) return true;
    return false;
}

template class Structure<Task>;
template class Structure<Resource>;
