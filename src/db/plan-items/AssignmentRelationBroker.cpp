#include "db/plan-items/AssignmentRelationBroker.h"

#include "db/framework/MemberBuffer.h"

template <class TimeT>
AssignmentRelationBroker<TimeT>::AssignmentRelationBroker(const char* table)
    : ObjectBroker<DBAssignmentRelation<TimeT>>(table)
{
    using R = DBAssignmentRelation<TimeT>;
    BindMember("activityAssignment", &R::activityAssignment);
    BindMember("vagtAssignment", &R::vagtAssignment);
}

template <class TimeT> int AssignmentRelationBroker<TimeT>::Error(int code, const char* text)
{
    return creating_ ? 0 : ObjectBroker<DBAssignmentRelation<TimeT>>::Error(code, text);
}

template class AssignmentRelationBroker<Time>;
