#pragma once

#include "core/framework/ModelForward.h"
#include "core/plan/PlanLoadGaps.h"
#include "db/framework/SQLBroker.h"
#include "db/plan-items/LoadedItemPlacement.h"
#include "db/plan-items/PlanItemLookups.h"
#include "platform/broker/TimestampStruct.h"

#include <map>

// Reads the duties of a plan period or a duty template joined with their applications, places
// the items on their resource rows with the duty type they were made of and creates their
// applications.
template <class TimeT> class GetDutiesBroker : public SQLBroker
{
public:
    using ItemT = PlanItem<Resource, Task, TimeT>;

    // The duties left out are noted in the gaps, where there are any, by employee and day.
    GetDutiesBroker(PlanSchema<Resource, Task, TimeT>* schema, const ResourceLookup* resources,
                    RequirementsById<Resource, Task, TimeT>* applications, const char* sql,
                    PlanLoadGaps* gaps = nullptr);
    int Error(int code, const char* text) override;
    void CreateIt() override;

private:
    PlanSchema<Resource, Task, TimeT>* schema_;
    const ResourceLookup* resources_;
    RequirementsById<Resource, Task, TimeT>* applications_;
    int creating_ = 0;
    unsigned itemId_ = 0;
    int resourceId_ = 0;
    TIMESTAMP_STRUCT fra_{};
    TIMESTAMP_STRUCT til_{};
    // The duty type the duty was made of, 0 for none.
    unsigned dutyTypeId_ = 0;
    unsigned applicationId_ = 0;
    unsigned entryId_ = 0;
    PlanLoadGaps* gaps_;
    loaded_item::LoadedItems<Resource, Task, TimeT> items_;
};

// Notes a stored duty of the plan that the load left out in the gaps: its days under its employee,
// or its employee alone where its days cannot be read.
void NoteLeftOutDuty(const loaded_item::ItemColumns& columns, const ResourceLookup& resources,
                     PlanLoadGaps& gaps);

extern template class GetDutiesBroker<Time>;
extern template class GetDutiesBroker<TimeSpan>;
