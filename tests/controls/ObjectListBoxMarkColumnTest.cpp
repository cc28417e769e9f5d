/*
 * Checks the mark column pixel by pixel. Mark supplies the colour and shape and decides whether
 * anything is drawn, the column draws on a canvas, and Picture turns part of that canvas into text
 * that can be compared with a drawing in the source. A failed case therefore shows the wrong shape
 * in readable form.
 */
#include "Canvas.h"

#include "controls/ObjectListBoxMarkColumn.h"
#include "platform/win/windows/QtBridge.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
constexpr COLORREF yellow = RGB(255, 255, 0);

struct Project {
    int draw;
    int shape;
};

// Answers the project's draw flag and shape, in yellow.
int Mark(Project* project, COLORREF& colour, int& shape)
{
    colour = yellow;
    shape = project->shape;
    return project->draw;
}

// The canvas's pixels over an area, a line per row: '.' the canvas, 'k' black, 'c' the colour.
std::string Picture(const Canvas& canvas, const RECT& area, COLORREF colour)
{
    std::string picture;
    for (LONG y = area.top; y < area.bottom; ++y) {
        for (LONG x = area.left; x < area.right; ++x) {
            // The mark's colour is tested before black and the background, and a pixel of another
            // colour becomes '?', so a stray colour cannot pass for part of the shape.
            const QRgb pixel = canvas.Image().pixel(static_cast<int>(x), static_cast<int>(y));
            if (pixel == ToQColor(colour).rgb())
                picture += 'c';
            else if (pixel == qRgb(0, 0, 0))
                picture += 'k';
            else if (pixel == ToQColor(RGB(10, 200, 10)).rgb())
                picture += '.';
            else
                picture += '?';
        }
        picture += '\n';
    }
    return picture;
}

// The cell (50, 2)-(120, 18) has its centre at (85, 10): the mark's square is (81, 6)-(89, 14). The
// pictures show (80, 5)-(91, 16).
constexpr RECT cell{50, 2, 120, 18};
constexpr RECT shown{80, 5, 91, 16};
} // namespace

TEST(ObjectListBoxMarkColumnTest, EachShapeFillsItsPartOfTheSquareCentredInTheCell)
{
    struct Case {
        int shape;
        const char* picture;
    };
    const Case cases[] = {
        {0, // an ellipse outlined black
         "...........\n"
         "...kkkk....\n"
         "..kcccck...\n"
         ".kcccccck..\n"
         ".kcccccck..\n"
         ".kcccccck..\n"
         ".kcccccck..\n"
         "..kcccck...\n"
         "...kkkk....\n"
         "...........\n"
         "...........\n"},
        {1, // the square
         "...........\n"
         ".cccccccc..\n"
         ".cccccccc..\n"
         ".cccccccc..\n"
         ".cccccccc..\n"
         ".cccccccc..\n"
         ".cccccccc..\n"
         ".cccccccc..\n"
         ".cccccccc..\n"
         "...........\n"
         "...........\n"},
        {2, // a triangle pointing right, no outline
         "...........\n"
         "...........\n"
         ".cc........\n"
         ".cccc......\n"
         ".cccccc....\n"
         ".cccccccc..\n"
         ".cccccc....\n"
         ".cccc......\n"
         ".cc........\n"
         "...........\n"
         "...........\n"},
        {3, // the triangle outlined black along its three sides
         "...........\n"
         ".kk........\n"
         ".kckk......\n"
         ".kccckk....\n"
         ".kccccckk..\n"
         ".kcccccck..\n"
         ".kcccckk...\n"
         ".kcckk.....\n"
         ".kkk.......\n"
         ".k.........\n"
         "...........\n"},
        {7, nullptr}, // any other shape: as 3
    };
    // Shape 7 has no picture of its own and is compared with that of shape 3.
    const char* outlinedTriangle = cases[3].picture;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        ObjectListBoxMarkColumn<Project> column(1, Mark);
        Project project{1, c.shape};
        Canvas canvas(200, 20);
        // A blue pen and brush are selected beforehand. If the column drew with them, the picture
        // would show '?', and as SelectObject returns the object it replaces, the later checks can
        // tell whether the column put them back.
        HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 255));
        HBRUSH brush = CreateSolidBrush(RGB(0, 0, 255));
        HGDIOBJ oldPen = SelectObject(canvas.dc(), pen);
        HGDIOBJ oldBrush = SelectObject(canvas.dc(), brush);
        column.Draw(canvas.dc(), cell, &project);
        EXPECT_EQ(Picture(canvas, shown, yellow), c.picture ? c.picture : outlinedTriangle);
        // Compares the inked columns of the full height with those of the shown rows, which finds
        // ink above or below the mark in a column that it does not use. The two checks after it
        // cover the sides.
        EXPECT_EQ(canvas.InkColumns(0, 20), canvas.InkColumns(shown.top, shown.bottom));
        EXPECT_FALSE(canvas.HasInk({0, 0, shown.left, 20}));
        EXPECT_FALSE(canvas.HasInk({shown.right, 0, 200, 20}));
        EXPECT_EQ(SelectObject(canvas.dc(), oldPen), pen) << "the pen is put back";
        EXPECT_EQ(SelectObject(canvas.dc(), oldBrush), brush) << "the brush is put back";
        // Deleted only after the old objects are selected again, as GDI objects must not be
        // deleted while a DC holds them.
        DeleteObject(pen);
        DeleteObject(brush);
    }
}

TEST(ObjectListBoxMarkColumnTest, NothingIsDrawnWhenThePredicateSaysNoAndTheDefaultIsARedEllipse)
{
    // The draw flag is 0 but the shape is a valid square, so it must be the flag that keeps the
    // canvas empty.
    Project hidden{0, 1};
    Canvas canvas(200, 20);
    ObjectListBoxMarkColumn<Project>(1, Mark).Draw(canvas.dc(), cell, &hidden);
    EXPECT_FALSE(canvas.HasInk(canvas.Rect()));

    // This predicate leaves colour and shape untouched, so what is drawn shows the values the
    // column passed in. Three single pixels are enough to tell: the centre, a corner of the square
    // and the middle of its left edge.
    ObjectListBoxMarkColumn<Project> plain(1, [](Project*, COLORREF&, int&) { return 1; });
    plain.Draw(canvas.dc(), cell, &hidden);
    EXPECT_EQ(Picture(canvas, {85, 10, 86, 11}, RGB(255, 0, 0)), "c\n") << "filled red";
    EXPECT_EQ(Picture(canvas, {81, 6, 82, 7}, RGB(255, 0, 0)), ".\n") << "an ellipse leaves the corners";
    EXPECT_EQ(Picture(canvas, {81, 10, 82, 11}, RGB(255, 0, 0)), "k\n") << "outlined black";
}
