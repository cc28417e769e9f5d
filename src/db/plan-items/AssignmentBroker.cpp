#include "db/plan-items/AssignmentBroker.h"

#include "db/framework/MemberBuffer.h"

template <class Row, class Other, class TimeT>
AssignmentBroker<Row, Other, TimeT>::AssignmentBroker(const char* table)
    : ObjectBroker<DBAssignment<Row, Other, TimeT>>(table)
{
    using R = DBAssignment<Row, Other, TimeT>;
    BindMember("id", &R::id, 1);
    BindMember("requirement", &R::requirement);
    BindMember("fra", &R::fra);
    BindMember("til", &R::til);
    BindMember("autoAllocated", &R::autoAllocated);
}

template <class Row, class Other, class TimeT>
int AssignmentBroker<Row, Other, TimeT>::Error(int code, const char* text)
{
    return creating_ ? 0 : ObjectBroker<DBAssignment<Row, Other, TimeT>>::Error(code, text);
}

template class AssignmentBroker<Task, Resource, Time>;
template class AssignmentBroker<Resource, Task, Time>;
