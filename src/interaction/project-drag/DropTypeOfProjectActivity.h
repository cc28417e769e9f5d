#pragma once

#include "core/framework/ModelForward.h"
#include "core/projects/ProjectActivityVisitor.h"

#include <type_traits>

// The drag kind of a single project activity: 12 for a plan activity, 13 for a template one, plain
// or Abe alike.
template <class TimeT> class DropTypeOfProjectActivity : public ProjectActivityVisitor<TimeT>
{
public:
    static constexpr int kKind = std::is_same_v<TimeT, Time> ? 12 : 13;

    int VisitProjectActivity(ProjectActivity<TimeT>&) override { return kind_ = kKind; }
    int VisitAbe(ProjectActivityAbe<TimeT>&) override { return kind_ = kKind; }

    int GetKind() const { return kind_; }

private:
    int kind_ = 0;
};
