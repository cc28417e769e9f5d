#include "db/plan-items/PlanItemBroker.h"

#include "db/framework/MemberBuffer.h"
#include "db/plan-items/PlanContentNames.h"

template <class Row, class Other, class TimeT>
PlanItemBroker<Row, Other, TimeT>::PlanItemBroker(const char* table)
    : ObjectBroker<DBPlanItem<Row, Other, TimeT>>(table)
{
    using R = DBPlanItem<Row, Other, TimeT>;
    BindMember("id", &R::id, 1);
    BindMember(ItemOwnerColumn<Row>(), &R::owner);
    BindMember("fra", &R::fra);
    BindMember("til", &R::til);
    BindMember("info", &R::info);
}

template class PlanItemBroker<Task, Resource, Time>;
template class PlanItemBroker<Resource, Task, Time>;
template class PlanItemBroker<Task, Resource, TimeSpan>;
template class PlanItemBroker<Resource, Task, TimeSpan>;
