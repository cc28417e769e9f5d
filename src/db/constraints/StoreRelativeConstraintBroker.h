/*
 * Declares the writer for relative constraint rows, with a public record that callers or the save
 * loop fill before a write.
 */
#pragma once

#include "db/constraints/DBRelativeConstraint.h"
#include "db/framework/ObjectBroker.h"

// Writes and deletes relative constraint rows of one table.
template <class TimeT> class StoreRelativeConstraintBroker : public ObjectBroker<DBRelativeConstraint<TimeT>>
{
public:
    // The creation statements choose their table by TimeT, so the name passed here should belong
    // to the same type.
    StoreRelativeConstraintBroker(const char* table, ProjectList<TimeT>* list);
    int Error(int code, const char* text) override;
    DBRelativeConstraint<TimeT>* RowRecord() override { return &record; }

    DBRelativeConstraint<TimeT> record;

private:
    ProjectList<TimeT>* list_;
    int creating_ = 0;
};

extern template class StoreRelativeConstraintBroker<Time>;
extern template class StoreRelativeConstraintBroker<TimeSpan>;
