#pragma once

class PlanViewSelectionBehaviour;

// How a kind of view treats selections in its picture.
class PlanViewPictureBehaviour
{
public:
    virtual ~PlanViewPictureBehaviour() = default;
    // Nonzero when a press on empty space starts a rubber-band selection.
    virtual int CanSelectByRubberBand() = 0;
    // The behaviour of a new selection; the caller owns it.
    virtual PlanViewSelectionBehaviour* CreateSelectionBehaviour() = 0;
};
