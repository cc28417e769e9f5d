/*
 * Supplies the split gesture with the cursor and command for an ordinary activity, which it only
 * points to and which must therefore outlive it.
 */
#pragma once

#include "core/framework/ModelForward.h"
#include "interaction/gestures/SplitScenarioBehaviour.h"

// Splits an ordinary activity.
template <class TimeT> class SplitProjectActivityBehaviour : public SplitScenarioBehaviour<TimeT>
{
public:
    explicit SplitProjectActivityBehaviour(ProjectActivity<TimeT>* activity) : activity_(activity) {}
    int GetCursorId() override { return 309; }
    Command* CreateCommand(const Day<TimeT>& day) override;

private:
    ProjectActivity<TimeT>* activity_; // not owned
};

// Both time types are instantiated in the .cpp file, where CreateCommand has its body.
extern template class SplitProjectActivityBehaviour<Time>;
extern template class SplitProjectActivityBehaviour<TimeSpan>;
