#pragma once

#include "core/framework/ModelForward.h"
#include "db/framework/SQLBroker.h"
#include "platform/broker/TimestampStruct.h"

// Reads relative constraint rows and hands each to the loaded activities it names.
template <class TimeT> class DBGetRelativeConstraintBroker : public SQLBroker
{
public:
    DBGetRelativeConstraintBroker(ProjectList<TimeT>* list, const char* sql);
    int Error(int code, const char* text) override;
    void CreateIt() override;

private:
    ProjectList<TimeT>* list_;
    int creating_ = 0;
    unsigned id_ = 0;
    unsigned project_ = 0;
    unsigned lhs_ = 0;
    unsigned rhs_ = 0;
    unsigned earliest_ = 0;
    unsigned latest_ = 0;
};

extern template class DBGetRelativeConstraintBroker<Time>;
extern template class DBGetRelativeConstraintBroker<TimeSpan>;
