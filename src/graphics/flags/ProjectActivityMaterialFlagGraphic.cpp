/*
 * Draws a disc on a stem, coloured by the activity's material status. LayOut stores the shape in
 * logical units for Paint and the hit tests; the colour is not stored.
 */
#include "graphics/flags/ProjectActivityMaterialFlagGraphic.h"

#include "core/projects/ProjectActivity.h"
#include "platform/mfc/CDC.h"
#include "platform/win/base/ColorRef.h"

ProjectActivityMaterialFlagGraphic::ProjectActivityMaterialFlagGraphic(FlagSpaceProvider* provider,
                                                                       ProjectActivity<Time>* held)
    : WarningFlagGraphic(provider, Key), held_(held)
{
}

void ProjectActivityMaterialFlagGraphic::LayOut(CDC& dc, const Place& place)
{
    disc_ = BodyRect(place);
    const LONG half = (disc_.right - disc_.left) / 2;
    stemTop_ = POINT{disc_.right - half, disc_.bottom};
    stemFoot_ = POINT{disc_.right - half, place.y0};
    // Converts in place, so the stem has to be derived from disc_ before this.
    ToLogical(dc, disc_);
    ToLogical(dc, &stemTop_, 1);
    ToLogical(dc, &stemFoot_, 1);
    SetRect(disc_);
}

void ProjectActivityMaterialFlagGraphic::Paint(CDC& dc)
{
    // Asked at every painting, so a changed status shows at the next drawing. Level 1 gives
    // yellow, every other level red.
    const int level = held_->MaterialStatusRef().Check(held_->GetDayRange());
    Tools tools(dc, level == 1 ? RGB(255, 255, 0) : RGB(255, 0, 0), true);
    dc.Ellipse(&disc_);
    dc.MoveTo(stemTop_);
    dc.LineTo(stemFoot_);
}
