#pragma once

#include <gtest/gtest.h>

class IPlanView;

// What a pane draws lies on the plan: every bar of a plan item (and its collapsed form) that a
// view shows, a pane of the plan or a template window, is of an item that is alive and filed on
// its row. A bar left behind by a change the
// view did not hear of is what a later press, menu entry or drop would act on.
::testing::AssertionResult ShownItemsLieOnThePlan(IPlanView& pane);
