#include "../ConstraintPaneFixture.h"

#include "app/settings/ProjectOptions.h"
#include "commands/activities/PlanProjectActivityChangedEvent.h"
#include "core/events/EventBus.h"
#include "core/projects/AbsoluteConstraint.h"
#include "graphics/constraints/DoRemoveConstraintPicture.h"
#include "platform/win/base/ColorRef.h"
#include "platform/win/base/Rect.h"
#include "platform/win/windows/WindowTable.h"

#include <QImage>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

namespace
{
using namespace constraint_pane;

using Points = std::vector<POINT>;

// The predecessor of the worked examples, in the sixth row.
const RECT Predecessor{1000, 540, 2000, 575};

class ConstraintLinesTest : public ConstraintPaneTest
{
protected:
    // The line of the constraint in the picture.
    static PlanConstraintGraphic* LineOf(ConstraintPicture* picture, RelativeConstraint<Time>* constraint)
    {
        for (Graphic* child : picture->GetChildren())
            if (auto* line = dynamic_cast<PlanConstraintGraphic*>(child); line->GetConstraint() == constraint)
                return line;
        return nullptr;
    }
};

// One successor in each quadrant of one predecessor: each line runs as in the worked examples,
// turned into the pane's pixels when it is drawn.
TEST_F(ConstraintLinesTest, PertModeDrawsTheWorkedExamples)
{
    ProjectActivity<Time>* s = Bar(Predecessor);
    struct Case {
        RECT successor;
        Points points;
    };
    const Case cases[] = {
        {{500, 240, 900, 275}, {{1940, 540}, {1940, 523}, {380, 523}, {380, 257}, {500, 257}}},
        {{2500, 340, 3000, 375}, {{2000, 557}, {2060, 557}, {2060, 357}, {2500, 357}}},
        {{2500, 540, 3000, 575}, {{2000, 557}, {2060, 557}, {2060, 557}, {2500, 557}}},
        {{1500, 540, 2500, 575}, {{1940, 575}, {1940, 592}, {1380, 592}, {1380, 557}, {1500, 557}}},
    };
    std::vector<RelativeConstraint<Time>*> constraints;
    for (const Case& c : cases)
        constraints.push_back(Constrain(s, Bar(c.successor)));
    ConstraintPicture* picture = ShowLines();
    Paint();
    for (std::size_t i = 0; i < constraints.size(); ++i) {
        PlanConstraintGraphic* line = LineOf(picture, constraints[i]);
        ASSERT_NE(line, nullptr);
        EXPECT_TRUE(SamePoints(line->GetPoints(), OnScreen(cases[i].points))) << "case " << i;
    }
    // The head on the horizontal end into the same-row successor: filled, 6 pixels long.
    const POINT tip = OnScreen({{2500, 557}})[0];
    EXPECT_EQ(PixelAt(POINT{tip.x - 3, tip.y}), RGB(0, 0, 0));
    EXPECT_EQ(PixelAt(POINT{tip.x - 5, tip.y - 3}), RGB(0, 0, 0));
    EXPECT_NE(PixelAt(POINT{tip.x - 9, tip.y - 4}), RGB(0, 0, 0));
}

// A violated constraint turns its line red at the next paint, not before.
TEST_F(ConstraintLinesTest, AViolatedConstraintIsRedFromTheNextPaint)
{
    RelativeConstraint<Time>* constraint = Constrain(Bar(Predecessor), Bar({2500, 540, 3000, 575}));
    ShowLines();
    Paint();
    const POINT onLine = OnScreen({{2300, 557}})[0];
    EXPECT_EQ(PixelAt(onLine), RGB(0, 0, 0));
    // The bars overlap by no working day where the constraint asks for five.
    constraint->EarliestRef() = -5;
    constraint->LatestRef() = -5;
    int gap = 0;
    ASSERT_TRUE(constraint->CountGapDays(gap));
    EXPECT_EQ(PixelAt(onLine), RGB(0, 0, 0));
    Paint();
    EXPECT_EQ(PixelAt(onLine), RGB(255, 0, 0));
}

// Lines are found within 2 pixels of a segment and never by a rubber band; the empty area of the
// picture finds nothing, and the picture leaves the view's grid-wide graphics when it goes.
TEST_F(ConstraintLinesTest, LinesAreHitNearTheirSegmentsOnly)
{
    Constrain(Bar(Predecessor), Bar({2500, 540, 3000, 575}));
    ConstraintPicture* picture = ShowLines();
    Paint();
    Graphic* line = picture->GetChildren().front();
    const POINT middle = OnScreen({{2300, 557}})[0];
    for (const int dy : {-2, 0, 2})
        EXPECT_EQ(picture->FindGraphicAt(POINT{middle.x, middle.y + dy}), line) << dy;
    for (const int dy : {-3, 3})
        EXPECT_EQ(picture->FindGraphicAt(POINT{middle.x, middle.y + dy}), nullptr) << dy;
    EXPECT_FALSE(line->IntersectsRect(RECT{-100000, -100000, 100000, 100000}));
    EXPECT_EQ(pane.GetPicture()->FindGraphicAt(middle), line);

    PlanViewPicture* root = pane.GetPicture();
    ASSERT_EQ(root->GetGridDecorators().GetCount(), 1);
    {
        DoRemoveConstraintPicture remove(root);
        root->AcceptAll(&remove);
    }
    EXPECT_EQ(root->GetGridDecorators().GetCount(), 0);
    Paint();
}

// The lines stay inside the cell area: a line to a successor left of the first column does not
// paint over the row headers.
TEST_F(ConstraintLinesTest, LinesAreClippedToTheCellArea)
{
    RECT cells{};
    pane.GetCellAreaRect(cells);
    const POINT level = OnScreen({{-220, 523}})[0];
    ASSERT_LT(level.x, cells.left);
    // The drawn pixels may round a pixel away from the converted points.
    auto column = [this](LONG x, LONG y) {
        std::vector<COLORREF> colours;
        for (LONG dy = -1; dy <= 1; ++dy)
            colours.push_back(PixelAt(POINT{x, y + dy}));
        return colours;
    };
    Paint();
    const std::vector<COLORREF> header = column(level.x, level.y);
    Constrain(Bar(Predecessor), Bar({-600, 240, -100, 275}));
    ShowLines();
    Paint();
    EXPECT_EQ(column(level.x, level.y), header);
    const std::vector<COLORREF> inCells = column(cells.left + 5, level.y);
    EXPECT_NE(std::find(inCells.begin(), inCells.end(), RGB(0, 0, 0)), inCells.end())
        << "the level runs on in the cells";
}

// A plan in PERT mode with lines that hold and one that is violated, saved when asked for.
TEST_F(ConstraintLinesTest, PertModePicture)
{
    const char* file = std::getenv("ORIBAST_PERT_SCREENSHOT");
    if (!file) GTEST_SKIP() << "ORIBAST_PERT_SCREENSHOT names the picture to save";
    ProjectOptions& options = GetProjectOptions();
    const int notes = options.GetNoteIndicator(), absolute = options.GetAbsoluteConstraintIndicator();
    options.SetNoteIndicator(1);
    options.SetAbsoluteConstraintIndicator(1);
    // Rows tall enough for the flags to be seen.
    pane.SetRowHeight(44);
    ProjectActivity<Time>* s = Bar(Predecessor);
    Constrain(s, Bar({200, 240, 900, 275}));
    ProjectActivity<Time>* fixed = Bar({2500, 340, 3400, 375});
    Constrain(s, fixed);
    ProjectActivity<Time>* bounded = Bar({2600, 540, 3600, 575});
    Constrain(s, bounded);
    RelativeConstraint<Time>* late = Constrain(s, Bar({1500, 740, 2600, 775}), 5, 5);
    int gap = 0;
    ASSERT_TRUE(late->CountGapDays(gap));
    // A note, a fixed activity and an absolute constraint, each with its flag.
    s->NotesRef().SetText("Check the soil report");
    fixed->FixedRef() = 1;
    bounded->SetAbsoluteConstraint(
        new AbsoluteConstraint<Time>(0, bounded, Date(2024, 3, 4), Date(2024, 3, 8)));
    for (ProjectActivity<Time>* activity : {s, fixed, bounded})
        PublishEvent(new PlanProjectActivityChangedEvent(activity));
    ShowLines();
    Paint();
    options.SetNoteIndicator(notes);
    options.SetAbsoluteConstraintIndicator(absolute);
    QWidget* widget = WindowTable::Instance().Find(pane.m_hWnd)->widget;
    EXPECT_TRUE(widget->grab(QRect(0, 0, 650, 380)).toImage().save(file));
}
} // namespace
