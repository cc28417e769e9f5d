/*
 * Sends a finder through a picture, either to everything in it or depth first with a stop at the
 * first hit.
 */
#include "views/RowWalk.h"

#include "graphics/Graphic.h"

namespace
{
void WalkRowsOnly(Graphic* graphic, Visitor& finder, Graphic* const& found)
{
    // A true result ends the descent below this graphic only; its siblings are still walked until
    // found is set.
    if (graphic->Accept(&finder)) return;
    for (Graphic* child : graphic->GetChildren()) {
        WalkRowsOnly(child, finder, found);
        // found refers to the caller's own pointer, so a hit made deeper in the recursion is seen
        // here and ends the outer loops too.
        if (found) return;
    }
}
} // namespace

void WalkForRow(Graphic* picture, Visitor& finder, Graphic* const& found, RowWalk walk)
{
    if (!picture) return;
    if (walk == RowWalk::Everything)
        picture->AcceptAll(&finder);
    else
        WalkRowsOnly(picture, finder, found);
}
