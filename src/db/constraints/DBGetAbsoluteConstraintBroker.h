/*
 * Declares the row reader for absolute constraints: the constructor takes the target list and the
 * query, and the private members hold the fields of the current row.
 */
#pragma once

#include "core/framework/ModelForward.h"
#include "db/framework/SQLBroker.h"
#include "db/framework/SharedIds.h"
#include "platform/broker/TimestampStruct.h"

// Reads absolute constraint rows and hands each to the loaded activities it names.
template <class TimeT> class DBGetAbsoluteConstraintBroker : public SQLBroker
{
public:
    DBGetAbsoluteConstraintBroker(ProjectList<TimeT>* list, const char* sql);
    int Error(int code, const char* text) override;
    void CreateIt() override;

private:
    ProjectList<TimeT>* list_;
    int creating_ = 0;
    unsigned id_ = 0;
    unsigned activity_ = 0;
    TIMESTAMP_STRUCT earliest_{};
    TIMESTAMP_STRUCT latest_{};
    SharedIds ids_;
};

// Keeps files that include this header from instantiating the two versions themselves.
extern template class DBGetAbsoluteConstraintBroker<Time>;
extern template class DBGetAbsoluteConstraintBroker<TimeSpan>;
