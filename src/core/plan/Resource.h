#pragma once

#include "core/plan/PlanStructureItem.h"
#include "core/plan/StructureCleanupManager.h"
#include "core/time/Range.h"
#include "core/time/Time.h"

#include <utility>

class Person;

// An employee placed in the plan's resource list; holds one use count on its person. Unlike a
// task it does not report its id when destroyed: the structure keeps removed resources.
class Resource : public PlanStructureItem
{
public:
    // A loaded resource, or one of a work-week template.
    Resource(Dirty* successor, int id, int sequence, Person* person, const Range<Time>& period);
    // The not-yet-added row of the add-resource row; id 0.
    Resource(Dirty* successor, Person* person, StructureCleanupManager& cleanup, const Range<Time>& period);
    ~Resource() override;

    int GetId() const { return id_; }
    void SetId(int id) { id_ = id; }
    Person* GetPerson() const { return person_; }
    const char* GetName() const;
    const char* GetShortName() const;
    const Range<Time>& GetPeriod() const { return period_; }
    Range<Time>& GetPeriodRef() { return period_; }
    Resource* GetPrecedingResource() const { return precedingResource_; }
    void SetPrecedingResource(Resource* resource) { precedingResource_ = resource; }
    int GetSequence() const { return sequence_; }
    void SetSequence(int sequence) { sequence_ = sequence; }
    std::pair<int, int> GetOrderKey() const { return {sequence_, id_}; }

private:
    Resource* precedingResource_ = nullptr;
    int id_;
    Person* person_;
    int sequence_;
    Range<Time> period_;
};
