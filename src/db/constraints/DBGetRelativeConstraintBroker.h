#pragma once

#include "core/framework/ModelForward.h"
#include "db/framework/SQLBroker.h"
#include "db/framework/SharedIds.h"

#include "platform/broker/TimestampStruct.h"
#include <set>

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
    // The gaps are signed: read as such, a number too wide for them is seen.
    int earliest_ = 0;
    int latest_ = 0;
    SharedIds ids_;
    std::set<unsigned> read_;
};

extern template class DBGetRelativeConstraintBroker<Time>;
extern template class DBGetRelativeConstraintBroker<TimeSpan>;
