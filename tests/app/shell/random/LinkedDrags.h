#pragma once

#include <random>

class IPlanView;

// A planner's drag of a project, or of one of its activities, by a bar or an Abe that a constraint
// links with a neighbour, onto the days the neighbour is drawn on now: on the pressed row or on
// the neighbour's, with TAB, SHIFT and CTRL as a planner holds them, pressed on the bar's middle
// or on an end where the resize zone lies. Works in the activity pane and in a template window.
class LinkedDrags
{
public:
    explicit LinkedDrags(std::mt19937& random) : random_(random) {}

    // One such drag; false when the view shows no linked pair to drag.
    bool Act(IPlanView& view);

    int dragged = 0;
    int byAbe = 0;

private:
    std::mt19937& random_;
};
