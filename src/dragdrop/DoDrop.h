#pragma once

#include "dragdrop/DropContext.h"
#include "dragdrop/DropRules.h"
#include "dragdrop/RuleVisitor.h"

class Command;

// The command of dropping the dragged object on the graphic the visitor is applied to, written
// into the result slot (owned by the caller); none where the graphic's class has no rule.
template <class T> class DoDrop : public RuleVisitor<DoDrop<T>>
{
public:
    DoDrop(T* payload, const DropContext& context, Command** result)
        : payload_(payload), context_(context), result_(result)
    {
        *result_ = nullptr;
    }

private:
    friend RuleVisitor<DoDrop<T>>;

    template <class G> int Apply(G* graphic)
    {
        *result_ = drop_rules::Make(payload_, graphic, context_);
        return 1;
    }

    T* payload_; // not owned
    const DropContext& context_;
    Command** result_;
};
