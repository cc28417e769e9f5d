#pragma once

#include "commands/clearing/PlanSchemaEmptier.h"
#include "core/framework/DirtyHandler.h"
#include "core/framework/ModelForward.h"

// Clears the duty side of a plan: its duties go aside, the rows stay.
template <class TimeT> class DutySideClearer : public DirtyHandler
{
public:
    using SchemaT = PlanSchema<Resource, Task, TimeT>;

    explicit DutySideClearer(SchemaT* schema);

    void Do();
    void Undo();
    void Redo() { Do(); }

    const PlanSchemaEmptier<Resource, Task, TimeT>& GetSchemaEmptier() const { return schema_; }

private:
    PlanSchemaEmptier<Resource, Task, TimeT> schema_;
};

extern template class DutySideClearer<Time>;
extern template class DutySideClearer<TimeSpan>;
