#pragma once

#include "commands/composite/ChildCommands.h"
#include "core/framework/ModelForward.h"

// Before one side of a plan is cleared alone, the counterparts that its paired pieces hold on the
// other side become open time, so that no piece left in the plan points at one taken out.
template <class Row, class Other, class TimeT> class CounterpartRelease
{
public:
    using SchemaT = PlanSchema<Row, Other, TimeT>;

    explicit CounterpartRelease(SchemaT* schema) : schema_(schema) {}
    CounterpartRelease(const CounterpartRelease&) = delete;
    CounterpartRelease& operator=(const CounterpartRelease&) = delete;

    // The first Do finds the counterparts; Redo frees the same ones again.
    void Do();
    void Undo() { commands_.UndoAll(); }
    void Redo() { static_cast<void>(commands_.RedoAll()); }

    std::size_t Count() const { return commands_.Count(); }

private:
    SchemaT* schema_;
    ChildCommands commands_;
    int collected_ = 0;
};

extern template class CounterpartRelease<Task, Resource, TimeSpan>;
extern template class CounterpartRelease<Resource, Task, TimeSpan>;
