#pragma once

#include "graphics/Visitor.h"
#include "views/finders/RowWalk.h"

class Graphic;

// Stops a walk at the first row picture whose schema row shows the sought resource or task, and hands
// back that picture and its item key. The picture found is set to none at construction and stays none
// when no row shows it. With stopAtEveryRow the walk also stops at a row of the same kind showing
// another.
template <class Shown> class RowShowingFinder : public Visitor
{
protected:
    RowShowingFinder(Shown* shown, Graphic*& picture, int& itemKey, bool stopAtEveryRow)
        : shown_(shown), picture_(picture), itemKey_(itemKey), stopAtEveryRow_(stopAtEveryRow)
    {
        picture_ = nullptr;
    }

    template <class Picture> int Take(Picture* picture)
    {
        Shown* rowShows = picture->GetRow() ? picture->GetRow()->GetItem() : nullptr;
        if (!shown_ || rowShows != shown_) return stopAtEveryRow_ ? 1 : 0;
        picture_ = picture;
        itemKey_ = picture->GetItemKey();
        return 1;
    }

private:
    Shown* shown_; // not owned
    Graphic*& picture_;
    int& itemKey_;
    bool stopAtEveryRow_;
};

// The row picture in the view's picture that the finder of kind Finder stops at, with its item key.
template <class Finder, class Shown>
Graphic* FindRowShowing(Graphic* viewPicture, Shown* shown, int& itemKey, RowWalk walk)
{
    Graphic* row = nullptr;
    Finder finder(shown, row, itemKey, walk == RowWalk::RowsOnly);
    WalkForRow(viewPicture, finder, row, walk);
    return row;
}
