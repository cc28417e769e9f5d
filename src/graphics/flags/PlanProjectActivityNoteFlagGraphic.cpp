/*
 * Draws a yellow note sheet on a pole and offers the commands on the activity's notes. LayOut
 * stores sheet and pole in logical coordinates, and Paint draws what it stored.
 */
#include "graphics/flags/PlanProjectActivityNoteFlagGraphic.h"

#include "controls/PopupMenuClient.h"
#include "graphics/activity-edits/MenuDeleteNotesCommand.h"
#include "graphics/activity-edits/MenuEditNotesCommand.h"
#include "platform/mfc/CDC.h"
#include "platform/win/base/ColorRef.h"

PlanProjectActivityNoteFlagGraphic::PlanProjectActivityNoteFlagGraphic(FlagSpaceProvider* provider,
                                                                       ProjectActivity<Time>* held)
    : WarningFlagGraphic(provider, Key), held_(held)
{
}

void PlanProjectActivityNoteFlagGraphic::LayOut(CDC& dc, const Place& place)
{
    const LONG x = place.x0 + place.Twelfths(1);
    // Taking Twelfths(n) as n and the origin as 0, the sheet runs from x 1 to 10 and y -10 to -2.
    sheet_ = RECT{x, place.y0 - place.Twelfths(10), x + place.Twelfths(8) + place.Twelfths(1),
                  place.y0 - place.Twelfths(2)};
    // GDI leaves the right edge out of a rectangle, so the pole stands at right - 1 to meet the
    // border.
    poleTop_ = POINT{sheet_.right - 1, sheet_.bottom};
    poleFoot_ = POINT{sheet_.right - 1, place.y0};
    ToLogical(dc, sheet_);
    ToLogical(dc, &poleTop_, 1);
    ToLogical(dc, &poleFoot_, 1);
    SetRect(sheet_);
}

void PlanProjectActivityNoteFlagGraphic::Paint(CDC& dc)
{
    Tools tools(dc, RGB(255, 255, 0), true);
    dc.Rectangle(&sheet_);
    dc.MoveTo(poleTop_);
    dc.LineTo(poleFoot_);
}

void PlanProjectActivityNoteFlagGraphic::AddMenuEntries(PopupMenuClient& client)
{
    client.Add(new MenuEditNotesCommand(held_, 0));
    client.Add(new MenuDeleteNotesCommand(held_, 1));
}

PopupMenuCommand* PlanProjectActivityNoteFlagGraphic::CreateDefaultMenuCommand()
{
    // The default is the menu's first entry, so it edits and does not delete.
    return new MenuEditNotesCommand(held_, 0);
}
