#pragma once

#include "dragdrop/RowPictureVisitor.h"

class Graphic;

// The number of lines a row shows expanded: at least 1, as many as the most requirements of an
// item of the row or the entries its task's work team or its employee lists. Visits the picture
// it is made on at once; any graphic but a row picture answers 1.
class CalculateItemHeight : public RowPictureVisitor<CalculateItemHeight>
{
public:
    explicit CalculateItemHeight(Graphic* picture);

    template <class Picture> int Collect(Picture* picture);
    int GetLineCount() const { return lines_; }

private:
    int lines_ = 1;
};
