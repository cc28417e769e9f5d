/*
 * Turns the partners of a schema's paired pieces into delete commands and runs them as one ordered
 * group. The commands are kept, so undo and redo work on the same partners.
 */
#include "commands/clearing/CounterpartRelease.h"

#include "commands/assignments/DeleteAssignmentCommand.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchema.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Requirement.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"

#include <memory>

template <class Row, class Other, class TimeT> void CounterpartRelease<Row, Other, TimeT>::Do()
{
    // Collecting happens once; a later Do reuses the commands instead of adding each partner
    // again.
    if (!collected_) {
        // The walk ends before any command runs, so no deletion can disturb the containers being
        // iterated. Unpaired pieces add nothing.
        for (const auto* row : *schema_)
            for (const auto& entry : *row)
                for (const auto* requirement : entry.second->GetRequirements())
                    for (const auto& piece : requirement->GetAssignments())
                        if (auto* partner = piece.second->GetPartner())
                            commands_.Add(
                                std::make_unique<DeleteAssignmentCommand<Other, Row, TimeT>>(partner));
        collected_ = 1;
    }
    // Freeing a counterpart does not refuse.
    static_cast<void>(commands_.DoAll());
}

template class CounterpartRelease<Task, Resource, TimeSpan>;
template class CounterpartRelease<Resource, Task, TimeSpan>;
