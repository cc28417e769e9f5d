/*
 * Declares the reader whose members id_ to latest_ are bound to the query's columns and read back
 * by CreateIt for one row at a time.
 */
#pragma once

#include "core/framework/ModelForward.h"
#include "db/framework/SQLBroker.h"
#include "db/framework/SharedIds.h"

#include <set>

// Reads decision point rows and appends each to the loaded activity it names.
template <class TimeT> class DBGetDecisionPointBroker : public SQLBroker
{
public:
    DBGetDecisionPointBroker(ProjectList<TimeT>* list, const char* sql);
    int Error(int code, const char* text) override;
    void CreateIt() override;

private:
    ProjectList<TimeT>* list_;
    unsigned id_ = 0;
    unsigned activity_ = 0;
    // Signed, because an offset may lie below zero.
    int earliest_ = 0;
    int latest_ = 0;
    int creating_ = 0;
    SharedIds ids_;
    // Ids already met in this query.
    std::set<unsigned> read_;
};

extern template class DBGetDecisionPointBroker<Time>;
extern template class DBGetDecisionPointBroker<TimeSpan>;
