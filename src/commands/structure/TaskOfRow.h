#pragma once

#include "core/plan/PlanSchemaRow.h"

// The task of a task row; null without a row.
template <class TimeT> Task* TaskOfRow(const PlanSchemaRow<Task, Resource, TimeT>* row)
{
    return row ? row->GetItem() : nullptr;
}
