/*
 * Declares the writer for absolute constraint rows: a caller fills the public record and then has
 * the base class insert or update it.
 */
#pragma once

#include "db/constraints/DBAbsoluteConstraint.h"
#include "db/framework/ObjectBroker.h"

// Writes and deletes absolute constraint rows of one table.
template <class TimeT> class StoreAbsoluteConstraintBroker : public ObjectBroker<DBAbsoluteConstraint<TimeT>>
{
public:
    StoreAbsoluteConstraintBroker(const char* table, ProjectList<TimeT>* list);
    int Error(int code, const char* text) override;
    // Gives the base class access to the same record that callers fill.
    DBAbsoluteConstraint<TimeT>* RowRecord() override { return &record; }

    DBAbsoluteConstraint<TimeT> record;

private:
    ProjectList<TimeT>* list_;
    int creating_ = 0;
};

extern template class StoreAbsoluteConstraintBroker<Time>;
extern template class StoreAbsoluteConstraintBroker<TimeSpan>;
