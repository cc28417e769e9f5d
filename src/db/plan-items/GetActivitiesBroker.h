#pragma once

#include "core/framework/ModelForward.h"
#include "db/framework/SQLBroker.h"
#include "db/plan-items/LoadedItemPlacement.h"
#include "db/plan-items/PlanItemLookups.h"
#include "platform/broker/TimestampStruct.h"

#include <map>

// Reads the activities of a plan period or a project template joined with their requirements,
// places the items on their task rows, creates their requirements and links each item to the
// project activity it is a piece of.
template <class TimeT> class GetActivitiesBroker : public SQLBroker
{
public:
    using ItemT = PlanItem<Task, Resource, TimeT>;

    GetActivitiesBroker(PlanSchema<Task, Resource, TimeT>* schema, const TaskLookup* tasks,
                        RequirementsById<Task, Resource, TimeT>* requirements, ProjectList<TimeT>* projects,
                        const char* sql);
    int Error(int code, const char* text) override;
    void CreateIt() override;

private:
    void DropActivitiesMissingItems();

    PlanSchema<Task, Resource, TimeT>* schema_;
    const TaskLookup* tasks_;
    RequirementsById<Task, Resource, TimeT>* requirements_;
    ProjectList<TimeT>* projects_;
    int creating_ = 0;
    unsigned itemId_ = 0;
    int taskId_ = 0;
    TIMESTAMP_STRUCT fra_{};
    TIMESTAMP_STRUCT til_{};
    unsigned info_ = 0;
    unsigned requirementId_ = 0;
    unsigned entryId_ = 0;
    loaded_item::LoadedItems<Task, Resource, TimeT> items_;
};

extern template class GetActivitiesBroker<Time>;
extern template class GetActivitiesBroker<TimeSpan>;
