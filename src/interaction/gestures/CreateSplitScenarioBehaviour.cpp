/*
 * Each visit makes the behaviour for its kind of activity and stores it in the caller's pointer,
 * destroying one already held there. The return value is 1 in both cases, and the behaviour
 * receives the address of the visited object.
 */
#include "interaction/gestures/CreateSplitScenarioBehaviour.h"

#include "commands/activities/ProjectActivityAbe.h"
#include "interaction/gestures/SplitProjectActivityAbeBehaviour.h"
#include "interaction/gestures/SplitProjectActivityBehaviour.h"

template <class TimeT>
int CreateSplitScenarioBehaviour<TimeT>::VisitProjectActivity(ProjectActivity<TimeT>& activity)
{
    behaviour_ = std::make_unique<SplitProjectActivityBehaviour<TimeT>>(&activity);
    return 1;
}

template <class TimeT> int CreateSplitScenarioBehaviour<TimeT>::VisitAbe(ProjectActivityAbe<TimeT>& abe)
{
    behaviour_ = std::make_unique<SplitProjectActivityAbeBehaviour<TimeT>>(&abe);
    return 1;
}

template class CreateSplitScenarioBehaviour<Time>;
template class CreateSplitScenarioBehaviour<TimeSpan>;
