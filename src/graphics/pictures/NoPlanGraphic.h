#pragma once

#include "core/time/Time.h"
#include "graphics/pictures/RectangleGraphic.h"

// A hatched stretch of a row that lies outside every period in which the row takes part in the
// plan. It starts no gesture of its own: a press travels on to the row.
class NoPlanGraphic : public RectangleGraphic
{
public:
    NoPlanGraphic(const Time& from, const Time& to);

    int Accept(Visitor* visitor) override;
    int GetItemKey() override { return 0; }
    void DrawSelf(CDC& dc) override;

    const Time& GetFrom() const { return from_; }
    const Time& GetTo() const { return to_; }

private:
    Time from_;
    Time to_;
};
