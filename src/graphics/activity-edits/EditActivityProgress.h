#pragma once

#include "core/framework/ModelForward.h"

template <class TimeT> class Progress;

// Shows the progress dialog on an empty record; OK enters the record as one undo step.
void EditActivityProgress(Progress<Time>* progress);
