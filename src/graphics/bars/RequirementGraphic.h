#pragma once

#include "core/plan/Requirement.h"
#include "graphics/bars/BandRect.h"
#include "graphics/pictures/BarColours.h"
#include "graphics/pictures/RectangleGraphic.h"
#include "graphics/pictures/RowMinutes.h"

// The bar of one requirement of a plan item, on its own band of the row, holding one bar of the
// kind Piece per assignment piece. Its colour is the item colour when it was built.
template <class Row, class Other, class TimeT, class Piece> class RequirementGraphic : public RectangleGraphic
{
public:
    using RequirementT = Requirement<Row, Other, TimeT>;

    RequirementGraphic(RequirementT* requirement, const BandRecord& band)
        : RectangleGraphic(GetItemColor()), requirement_(requirement), band_(band)
    {
        for (const auto& entry : requirement->GetAssignments())
            AddChild(new Piece(entry.second.get(), band));
        const auto period = requirement->GetPeriod();
        SetRect(BandRect(band, RECT{RowMinutes(period.From()), 0, RowMinutes(period.To()), 100}));
    }

    RequirementT* GetRequirement() const { return requirement_; }
    const BandRecord& GetBand() const { return band_; }

private:
    RequirementT* requirement_; // not owned
    BandRecord band_;
};
