#pragma once

#include "core/projects/ProjectActivityVisitor.h"
#include "core/time/Time.h"
#include "core/time/TimeSpan.h"

#include <type_traits>

class Graphic;

// Appends the project bar of each activity it visits to the target: the plain bar of an activity
// or the Abe bar of an Abe.
template <class TimeT> class DoCreateProjectActivityGraphic : public ProjectActivityVisitor<TimeT>
{
public:
    explicit DoCreateProjectActivityGraphic(Graphic* target) : target_(target) {}
    int VisitAbe(ProjectActivityAbe<TimeT>& abe) override;
    int VisitProjectActivity(ProjectActivity<TimeT>& activity) override;

private:
    Graphic* target_; // not owned
};

extern template class DoCreateProjectActivityGraphic<Time>;
extern template class DoCreateProjectActivityGraphic<TimeSpan>;
