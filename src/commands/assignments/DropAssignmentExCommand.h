#pragma once

#include "commands/assignments/AssignmentSnapshot.h"
#include "core/framework/Command.h"
#include "core/framework/DirtyHandler.h"
#include "core/framework/ModelForward.h"

#include <memory>

template <class Row, class Other, class TimeT> class Assignment;
template <class Row, class Other, class TimeT> class Requirement;

// Gives a plan activity item a new requirement line over its period and links the line with a
// dropped duty piece over the range they share. Owns the new line while not done. Only the
// activity plan instance exists.
template <class Row, class Other, class TimeT> class DropAssignmentExCommand : public Command
{
public:
    using ItemT = PlanItem<Row, Other, TimeT>;
    using LineT = Requirement<Row, Other, TimeT>;
    using DroppedT = Assignment<Other, Row, TimeT>;

    DropAssignmentExCommand(ItemT* item, DroppedT* dropped);

    // 0, changing nothing, when the dropped piece shares no time with the item.
    int Do() override;
    void Undo() override;
    void Redo() override;
    int IsUndoable() override { return effect_; }
    int HasEffect() override { return effect_; }

    LineT* GetNewRequirement() const { return line_; }

private:
    void Announce() const;

    DirtyHandler itemDirty_;
    DirtyHandler droppedDirty_;
    ItemT* item_;
    // The new line while it is not in the item's list.
    std::unique_ptr<LineT> owned_;
    LineT* line_;
    DroppedT* dropped_;
    AssignmentSnapshot<Other, Row, TimeT> droppedSnapshot_;
    int done_ = 0;
    int effect_ = 0;
};

extern template class DropAssignmentExCommand<Task, Resource, Time>;
