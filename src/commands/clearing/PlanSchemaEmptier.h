#pragma once

#include "core/framework/ModelForward.h"
#include "core/plan/PlanSchema.h"

// Holds the plan items of one plan side aside in a spare schema of the same plan while a clearing
// is done. The spare schema is destroyed with its rows; while the items are aside they go with it.
template <class Row, class Other, class TimeT> class PlanSchemaEmptier
{
public:
    using SchemaT = PlanSchema<Row, Other, TimeT>;

    explicit PlanSchemaEmptier(SchemaT* schema);
    PlanSchemaEmptier(const PlanSchemaEmptier&) = delete;
    PlanSchemaEmptier& operator=(const PlanSchemaEmptier&) = delete;

    void MoveOut();
    void MoveBack();

    SchemaT* GetSchema() const { return schema_; }
    const SchemaT& GetSpareSchema() const { return spare_; }
    int IsMoved() const { return moved_; }

private:
    SchemaT* schema_;
    SchemaT spare_;
    int moved_ = 0;
};

extern template class PlanSchemaEmptier<Task, Resource, Time>;
extern template class PlanSchemaEmptier<Resource, Task, Time>;
extern template class PlanSchemaEmptier<Task, Resource, TimeSpan>;
extern template class PlanSchemaEmptier<Resource, Task, TimeSpan>;
