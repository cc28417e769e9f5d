#pragma once

#include "core/framework/ModelForward.h"
#include "dialogs/CompetenceRequirementHandleVisitor.h"

class PACompetenceRequirementHandle;

// The visitor that makes one row's command for the activity: a new requirement for a dropped
// competence that was not removed again, the deletion of an existing requirement that was.
template <class TimeT>
class CreateProjectActivityRequirementCommand : public CompetenceRequirementHandleVisitor
{
public:
    CreateProjectActivityRequirementCommand(ProjectActivity<TimeT>* activity,
                                            PACompetenceRequirementHandle* handle)
        : activity_(activity), handle_(handle)
    {
    }
    Command* VisitCreate(PACreateCompetenceRequirementHandle& handle) override;
    Command* VisitEdit(PAEditCompetenceRequirementHandle& handle) override;

private:
    ProjectActivity<TimeT>* activity_;      // not owned
    PACompetenceRequirementHandle* handle_; // not owned
};

extern template class CreateProjectActivityRequirementCommand<Time>;
extern template class CreateProjectActivityRequirementCommand<TimeSpan>;
