#include "db/plan-items/RequirementBroker.h"

#include "db/framework/MemberBuffer.h"
#include "db/plan-items/PlanContentNames.h"

template <class Row, class Other, class TimeT>
RequirementBroker<Row, Other, TimeT>::RequirementBroker(const char* table)
    : ObjectBroker<DBRequirement<Row, Other, TimeT>>(table)
{
    using R = DBRequirement<Row, Other, TimeT>;
    BindMember("id", &R::id, 1);
    BindMember(RequirementOwnerColumn<Row>(), &R::owner);
    BindMember("requirement", &R::requirement);
}

template class RequirementBroker<Task, Resource, Time>;
template class RequirementBroker<Resource, Task, Time>;
template class RequirementBroker<Task, Resource, TimeSpan>;
template class RequirementBroker<Resource, Task, TimeSpan>;
