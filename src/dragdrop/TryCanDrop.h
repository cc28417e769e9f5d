#pragma once

#include "dragdrop/DropAnswer.h"
#include "dragdrop/DropContext.h"
#include "dragdrop/DropRules.h"
#include "dragdrop/RuleVisitor.h"
#include "graphics/Graphic.h"

// May the dragged object be dropped on the graphic: applied to the graphic at once, the answer
// read afterwards. The graphic's class picks the rule; requirement bars and every graphic without
// a rule leave (0, 0).
template <class T> class TryCanDrop : public RuleVisitor<TryCanDrop<T>>
{
public:
    TryCanDrop(Graphic* graphic, T* payload, const DropContext& context)
        : payload_(payload), context_(context)
    {
        graphic->Accept(this);
    }

    const DropAnswer& GetAnswer() const { return answer_; }

private:
    friend RuleVisitor<TryCanDrop<T>>;

    template <class G> int Apply(G* graphic)
    {
        answer_ = drop_rules::Can(payload_, graphic, context_);
        return 0;
    }

    T* payload_; // not owned
    const DropContext& context_;
    DropAnswer answer_;
};
