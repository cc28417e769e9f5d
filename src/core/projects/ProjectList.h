#pragma once

#include "core/framework/Dirty.h"
#include "core/framework/IdList.h"
#include "core/framework/ModelForward.h"
#include "core/framework/PtrList.h"

// The projects of a plan, owned, with the ids of the stored project objects destroyed since the
// last save and the activities that left their project but must still be rewritten.
template <class TimeT> class ProjectList : public ptrlist<Project<TimeT>>, public Dirty
{
public:
    explicit ProjectList(Dirty* successor) : Dirty(successor) {}
    // The handed-over activities first, then the projects; their ids are dropped with the lists.
    ~ProjectList() override;

    IdList& GetDeletedProjectIds() { return projectIds_; }
    IdList& GetDeletedProjectActivityIds() { return activityIds_; }
    IdList& GetDeletedRelativeConstraintIds() { return relativeConstraintIds_; }
    IdList& GetDeletedAbsoluteConstraintIds() { return absoluteConstraintIds_; }
    IdList& GetDeletedDecisionPointIds() { return decisionPointIds_; }
    ptrlist<ProjectActivity<TimeT>>& GetHandedOverActivities() { return handedOver_; }

private:
    IdList projectIds_;
    IdList activityIds_;
    IdList relativeConstraintIds_;
    IdList absoluteConstraintIds_;
    IdList decisionPointIds_;
    ptrlist<ProjectActivity<TimeT>> handedOver_;
};

extern template class ProjectList<Time>;
extern template class ProjectList<TimeSpan>;
