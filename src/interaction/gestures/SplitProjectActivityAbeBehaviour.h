/*
 * Supplies the split gesture with the cursor and command for an Abe, which it only points to and
 * which must therefore outlive it.
 */
#pragma once

#include "core/framework/ModelForward.h"
#include "interaction/gestures/SplitScenarioBehaviour.h"

template <class TimeT> class ProjectActivityAbe;

// Splits an Abe.
template <class TimeT> class SplitProjectActivityAbeBehaviour : public SplitScenarioBehaviour<TimeT>
{
public:
    explicit SplitProjectActivityAbeBehaviour(ProjectActivityAbe<TimeT>* abe) : abe_(abe) {}
    int GetCursorId() override { return 310; }
    Command* CreateCommand(const Day<TimeT>& day) override;

private:
    ProjectActivityAbe<TimeT>* abe_; // not owned
};

// CreateCommand's body is in the .cpp file, so a further time type needs its own instantiation
// there.
extern template class SplitProjectActivityAbeBehaviour<Time>;
extern template class SplitProjectActivityAbeBehaviour<TimeSpan>;
