/*
 * Records a plan view as print commands spread over the pages. The constructor does all the work:
 * it records the title, headers and grid lines, then lets the view's picture call the Visit method
 * of each graphic, which converts the graphic's rectangle to page units and hands commands to
 * DistributePrintCommand. Page units are tenths of a millimetre with y growing upwards, so rows
 * run towards smaller y. Flags are placed from currentBar_ and flagCount_, which the last activity
 * bar set, so a bar must be visited before its flags.
 */
#include "printing/CreatePicture.h"

#include "app/settings/ProjectOptions.h"
#include "commands/activities/ProjectActivityAbe.h"
#include "controls/ColHeaderRep.h"
#include "core/catalogues/TaskType.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"
#include "core/projects/AbsoluteConstraint.h"
#include "core/projects/IProgress.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "graphics/absolute-constraints/PlanAbsoluteConstraintGraphic.h"
#include "graphics/bars/PlanVagtGraphic.h"
#include "graphics/constraints/PlanConstraintGraphic.h"
#include "graphics/flags/PlanAllocationWarningFlagGraphic.h"
#include "graphics/pictures/PlanActivityPicture.h"
#include "graphics/pictures/PlanVagtPicture.h"
#include "graphics/pictures/PlanViewPicture.h"
#include "graphics/pictures/TemplateActivityPicture.h"
#include "graphics/projects/PlanProjectAbeGraphic.h"
#include "graphics/projects/PlanProjectActivityProgressGraphic.h"
#include "graphics/projects/PlanProjectGraphic.h"
#include "graphics/projects/TemplateProjectGraphic.h"
#include "platform/mfc/CClientDC.h"
#include "platform/mfc/CDC.h"
#include "platform/win/gdi/GdiConstants.h"
#include "printing/DistributePrintCommand.h"
#include "printing/DrawTextCommand.h"
#include "printing/FillRectangleCommand.h"
#include "printing/NewPrintTextCommand.h"
#include "printing/PrintColHeaderCommand.h"
#include "printing/PrintElipseCommand.h"
#include "printing/PrintLineCommand.h"
#include "printing/PrintRectangleCommand.h"
#include "printing/PrintRectangleCommand2.h"
#include "printing/PrintRowHeaderCommand.h"
#include "printing/PrintTitleCommand.h"
#include "printing/PrintToolTipCommand.h"
#include "printing/PrintTriangleCommand.h"
#include "printing/ResourceHours.h"
#include "views/drawing/DCSetup.h"
#include "views/drawing/MappedWindowDC.h"
#include "views/planview/IPlanView.h"

#include <string>

namespace
{
constexpr COLORREF black = RGB(0, 0, 0);
constexpr COLORREF red = RGB(255, 0, 0);
constexpr COLORREF yellow = RGB(255, 255, 0);
constexpr COLORREF green = RGB(0, 255, 0);
} // namespace

// y0_ is the lower edge of the title band, where the column headers begin: an origin y of 0 and a
// band of 150 give -150. It must be set before anything is recorded, as both the frame and the
// conversion to page units use it. A view without a picture gets only the frame.
CreatePicture::CreatePicture(CDC* dc, IPlanView* view, const ProjectPrintHeader& settings,
                             PlanPrintPageMap& pages, POINT origin, SIZE titleBand, SIZE headerMargin,
                             SIZE cellSize, SIZE)
    : dc_(dc), view_(view), settings_(settings), pages_(pages), origin_(origin), titleBand_(titleBand),
      headerMargin_(headerMargin), cellSize_(cellSize), y0_(origin.y - titleBand.cy)
{
    RecordFrame();
    if (PlanViewPicture* picture = view_->GetPicture()) picture->AcceptAll(this);
}

void CreatePicture::RecordFrame()
{
    const int columns = view_->GetColumnCount();
    const int rows = view_->GetRowLineCount();
    const int left = headerMargin_.cx;
    const int header = headerMargin_.cy;
    const int width = columns * cellSize_.cx;
    const int height = rows * cellSize_.cy;

    const RECT title{0, origin_.y, width + left, y0_};
    DistributePrintCommand<PrintTitleCommand>(pages_, title, title, settings_.title, settings_.header);
    for (int i = 0; i < columns; ++i) {
        // With a left margin of 200 and cells 100 wide, column 2 runs from x 400 to 500.
        const RECT cell{left + i * cellSize_.cx, y0_ - header, left + (i + 1) * cellSize_.cx, y0_};
        // The view's column data is reinterpreted without a check, so it must hold a ColHeaderRep
        // pointer.
        auto* column = reinterpret_cast<ColHeaderRep*>(view_->GetColumnData(i));
        DistributePrintCommand<PrintColHeaderCommand>(pages_, cell, cell, column);
    }
    // One line more than there are columns, to close the right edge: 7 columns take 8 lines. They
    // run through the header down to the last row.
    for (int k = 0; k <= columns; ++k) {
        const int x = left + k * cellSize_.cx;
        Line(POINT{x, y0_}, POINT{x, y0_ - height - header}, black);
    }
    // Starts at the margin, unlike the row lines below, so the corner above the row headers has no
    // top line.
    Line(POINT{left, y0_}, POINT{left + width, y0_}, black);
    for (int i = 0; i <= rows; ++i) {
        const int y = y0_ - header - i * cellSize_.cy;
        Line(POINT{0, y}, POINT{width + left, y}, black);
    }
}

void CreatePicture::Line(POINT from, POINT to, COLORREF colour)
{
    DistributePrintCommand<PrintLineCommand>(pages_, LineBounds(from, to), from, to, colour);
}

// The outline is closed by the caller: the fourth point repeats the first.
void CreatePicture::Triangle(const std::array<POINT, 4>& points, COLORREF outline, COLORREF fill)
{
    DistributePrintCommand<PrintTriangleCommand>(pages_, PointBounds(points), points, outline, fill);
}

void CreatePicture::PixelsToPage(POINT* points, int count)
{
    // Converts in place from window pixels. MM_LOMETRIC turns them into tenths of a millimetre
    // with y upwards, and adding y0_ puts pixel row 0 at the top of the column headers. At 96
    // pixels per inch, a point 96 pixels down lands at y0_ - 254. x is not shifted.
    CClientDC plain(view_->GetWindow());
    plain.SetMapMode(MM_LOMETRIC);
    plain.DPtoLP(points, count);
    for (int i = 0; i < count; ++i)
        points[i].y += y0_;
}

// Goes through three systems: from the row's own coordinates to the plan's, through the grid's
// mapping to window pixels, and from there to page units.
RECT CreatePicture::ToPage(int rowKey, RECT rect)
{
    view_->RowRectToPlan(rowKey, rect);
    {
        // The block gives the grid's device context back before PixelsToPage opens its own on the
        // same window.
        const MappedWindowDC grid(view_->CreateGridDCSetup(), view_->GetWindow());
        grid->LPtoDP(&rect);
    }
    // The corners are not reordered. A rectangle whose top lies above its bottom on screen
    // therefore comes out with top greater than bottom, which the flag sizes rely on.
    POINT corners[2] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
    PixelsToPage(corners, 2);
    return RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

RECT CreatePicture::RowHeaderRect(int rowKey)
{
    // Only the top and bottom of this rectangle survive; they give the row's place on the page.
    RECT rect = ToPage(rowKey, RECT{0, 0, 100, 100});
    // The header column spans the row-header margin whatever the row's time line says.
    rect.left = 0;
    rect.right = headerMargin_.cx;
    return rect;
}

template <class ProjectGraphicT> void CreatePicture::RecordBar(ProjectGraphicT* graphic, bool lastActivity)
{
    // Starts a new bar for the flags that follow: they are placed from this rectangle and counted
    // from its right end again.
    currentBar_ = ToPage(graphic->GetItemKey(), graphic->GetRect());
    flagCount_ = 0;
    const COLORREF colour = graphic->GetColour().ToColorRef();
    DistributePrintCommand<PrintRectangleCommand>(pages_, currentBar_, currentBar_, colour);
    DistributePrintCommand<NewPrintTextCommand>(pages_, currentBar_, currentBar_,
                                                std::string(graphic->GetActivity()->Caption().Chars()));
    if (lastActivity && GetProjectOptions().GetLastActivityIndicator()) {
        const RECT& bar = currentBar_;
        // Negative for a bar whose bottom is below its top. Top 0 and bottom -70 give -50, so the
        // marker runs along the bar's lower edge from right - 101 to right - 2, with its tip at
        // right - 51 and y -120: a triangle hanging under the bar's right end.
        const int b = (bar.bottom - bar.top) * 5 / 7;
        Triangle({POINT{bar.right + 2 * b - 1, bar.bottom}, POINT{bar.right - 2, bar.bottom},
                  POINT{bar.right + b - 1, bar.bottom + b}, POINT{bar.right + 2 * b - 1, bar.bottom}},
                 colour, colour);
    }
}

int CreatePicture::VisitPlanProjectGraphic(PlanProjectGraphic* graphic)
{
    ProjectActivity<Time>* activity = graphic->GetActivity();
    // An activity without a project does not count as a last one.
    RecordBar(graphic, activity->GetProject() && activity->GetProject()->IsLastActivity(activity));
    // Must follow RecordBar, since the tool tip is placed from currentBar_.
    if (settings_.printToolTips) RecordToolTip(graphic);
    return 0;
}

int CreatePicture::VisitTemplateProjectGraphic(TemplateProjectGraphic* graphic)
{
    ProjectActivity<TimeSpan>* activity = graphic->GetActivity();
    RecordBar(graphic, activity->GetProject() && activity->GetProject()->IsLastActivity(activity));
    return 0;
}

void CreatePicture::RecordToolTip(PlanProjectGraphic* graphic)
{
    ProjectActivity<Time>* activity = graphic->GetActivity();
    const std::vector<ResourceHours> hours = CollectResourceHours(activity);
    const std::string first =
        AppendResourceHoursText(hours, static_cast<int>(activity->PlanItemsRef().size()));
    // Without any hours text there is no tool tip, not even one with initials.
    if (first.empty()) return;
    const RECT& bar = currentBar_;
    // A bar from x 100 to 500 with top 0 and bottom -70 gives a tip from 130 to 470, top -30 and
    // bottom -110: it starts inside the bar and reaches 40 below it.
    const RECT tip{bar.left + 30, bar.top - 30, bar.right - 30,
                   bar.bottom + (bar.bottom - bar.top) * 25 / 35 + 10};
    DistributePrintCommand<PrintToolTipCommand>(pages_, tip, tip, first, AppendResourceInitialsText(hours));
}

int CreatePicture::VisitPlanProjectAbeGraphic(PlanProjectAbeGraphic* graphic)
{
    // Keeps its own rectangle and leaves currentBar_ alone, so later flags still stand on the
    // activity's bar. The progress bar does the same.
    const RECT rect = ToPage(graphic->GetItemKey(), graphic->GetRect());
    DistributePrintCommand<FillRectangleCommand>(pages_, rect, rect,
                                                 static_cast<HBITMAP>(graphic->GetPattern()));
    DistributePrintCommand<NewPrintTextCommand>(pages_, rect, rect,
                                                std::string(graphic->GetAbe()->Caption().Chars()));
    return 0;
}

int CreatePicture::VisitPlanProjectActivityProgressGraphic(PlanProjectActivityProgressGraphic* graphic)
{
    const RECT rect = ToPage(graphic->GetItemKey(), graphic->GetRect());
    DistributePrintCommand<PrintRectangleCommand>(pages_, rect, rect, graphic->GetColour().ToColorRef());
    // Missing progress counts as 100 percent, which prints no number.
    const int percent = graphic->GetProgress() ? graphic->GetProgress()->Percent() : 100;
    if (percent < 100) {
        // A space keeps the number off the bar, and the text is cut at four characters.
        const std::string text = (" " + std::to_string(percent)).substr(0, 4);
        // The box begins where the progress bar ends. The text width comes in dc_'s logical units,
        // so its mapping must match the page units.
        const RECT box{rect.right, rect.top, rect.right + dc_->GetTextExtent(text).cx, rect.bottom};
        DistributePrintCommand<DrawTextCommand>(pages_, box, box, text,
                                                UINT(DT_RIGHT | DT_VCENTER | DT_SINGLELINE));
    }
    return 0;
}

// Takes the next flag place, one bar height further left each time. For a bar with right 1000, top
// 0 and bottom -120, a is 120: the first flag spans x 890 to 970 and y 100 down to 20, above the
// bar, and the second starts at x 770.
RECT CreatePicture::FlagRect(int& x)
{
    ++flagCount_;
    const RECT& bar = currentBar_;
    const int a = bar.top - bar.bottom;
    x = bar.right - flagCount_ * a + a / 12;
    return RECT{x, bar.top + 10 * a / 12, x + 7 * a / 12 + a / 12, bar.top + 2 * a / 12};
}

int CreatePicture::VisitPlanAllocationWarningFlagGraphic(PlanAllocationWarningFlagGraphic* graphic)
{
    int x = 0;
    const RECT flag = FlagRect(x);
    const bool partly = graphic->GetActivity()->IsPartlyStaffed(nullptr);
    // Partly staffed gives a black flag that gets two yellow quarters below, a chequered pattern;
    // otherwise the flag is plain red.
    DistributePrintCommand<PrintRectangleCommand2>(pages_, flag, flag, partly ? black : red, black);
    if (partly) {
        // For the flag from x 890 to 970 and y 100 to 20 both halves are 40, so the quarters meet
        // at 930, 60.
        const int halfWidth = (flag.right - flag.left) / 2;
        const int halfHeight = (flag.top - flag.bottom) / 2;
        const RECT upperLeft{flag.left, flag.top, flag.left + halfWidth, flag.top - halfHeight};
        const RECT lowerRight{flag.left + halfWidth, flag.top - halfHeight, flag.right, flag.bottom};
        DistributePrintCommand<PrintRectangleCommand2>(pages_, upperLeft, upperLeft, yellow, black);
        DistributePrintCommand<PrintRectangleCommand2>(pages_, lowerRight, lowerRight, yellow, black);
    }
    // The pole joins the flag's lower edge to the bar, just inside the flag's right side.
    Line(POINT{flag.right - 2, flag.bottom}, POINT{flag.right - 2, currentBar_.top}, black);
    return 0;
}

int CreatePicture::VisitProjectActivityFixedFlagGraphic(ProjectActivityFixedFlagGraphic*)
{
    int x = 0;
    const RECT flag = FlagRect(x);
    DistributePrintCommand<PrintElipseCommand>(pages_, flag, flag, black, black);
    // The middle of the ellipse: 930 for a flag from 890 to 970.
    const int stick = flag.right - (flag.right - flag.left) / 2;
    Line(POINT{stick, flag.bottom}, POINT{stick, currentBar_.top}, black);
    return 0;
}

int CreatePicture::VisitPlanProjectActivityNoteFlagGraphic(PlanProjectActivityNoteFlagGraphic*)
{
    int x = 0;
    const RECT flag = FlagRect(x);
    // The graphic itself isn't read; the place comes from the current bar and the flag count
    // alone.
    DistributePrintCommand<PrintRectangleCommand2>(pages_, flag, flag, yellow, black);
    Line(POINT{flag.right - 2, flag.bottom}, POINT{flag.right - 2, currentBar_.top}, black);
    return 0;
}

int CreatePicture::VisitPlanConstraintViolatedFlagGraphic(PlanConstraintViolatedFlagGraphic*)
{
    // Counts its place itself, as its shape doesn't use FlagRect, so later flags still move on
    // past it. With right 1000, top 0 and a of 120, x is 970 and the triangle points left to 890,
    // 60.
    ++flagCount_;
    const RECT& bar = currentBar_;
    const int a = bar.top - bar.bottom;
    const int x = bar.right - flagCount_ * a + 9 * a / 12;
    const POINT first{x, bar.top + 10 * a / 12};
    Triangle({first, POINT{x - 8 * a / 12, bar.top + 6 * a / 12}, POINT{x, bar.top + 2 * a / 12}, first},
             black, red);
    Line(first, POINT{x, bar.top}, black);
    return 0;
}

int CreatePicture::VisitPlanAbsoluteConstraintGraphic(PlanAbsoluteConstraintGraphic* graphic)
{
    ++flagCount_;
    const RECT& bar = currentBar_;
    const int a = bar.top - bar.bottom;
    // With the same bar x is 950: the tip stands on the bar's top edge and the triangle widens
    // upwards to 890 and 1010 at y 60, slightly past the bar's right end.
    const int x = bar.right - flagCount_ * a + 7 * a / 12;
    const POINT first{x, bar.top};
    // Days outside on either side make it red; a graphic without a constraint is drawn green.
    const bool outside = graphic->GetConstraint() && graphic->GetConstraint()->DaysOutside() != 0;
    Triangle({first, POINT{x + 6 * a / 12, bar.top + 6 * a / 12}, POINT{x - 6 * a / 12, bar.top + 6 * a / 12},
              first},
             black, outside ? red : green);
    return 0;
}

int CreatePicture::VisitPlanConstraintGraphic(PlanConstraintGraphic* graphic)
{
    std::vector<POINT> points = graphic->GetPoints();
    if (points.size() < 2) return 0;
    // The points go straight from pixels to the page with no row mapping, so the graphic must
    // supply window pixels. They form one connected path: 4 points make 3 lines.
    PixelsToPage(points.data(), static_cast<int>(points.size()));
    const COLORREF colour = graphic->GetColour().ToColorRef();
    for (std::size_t i = 1; i < points.size(); ++i)
        Line(points[i - 1], points[i], colour);
    return 0;
}

int CreatePicture::VisitPlanVagtGraphic(PlanVagtGraphic* graphic)
{
    RECT rect = ToPage(graphic->GetItemKey(), graphic->GetRect());
    // Lowers the bar by 150 page units and keeps its height, since both edges move alike.
    rect.top -= 150;
    rect.bottom -= 150;
    DistributePrintCommand<PrintRectangleCommand>(pages_, rect, rect, graphic->GetColour().ToColorRef());
    return 0;
}

void CreatePicture::RowHeader(int rowKey, const std::string& shortText, const std::string& longText)
{
    // The rectangle has the row's height and the margin's width, so the texts stay in the header
    // column wherever the row's bars lie.
    const RECT rect = RowHeaderRect(rowKey);
    DistributePrintCommand<PrintRowHeaderCommand>(pages_, rect, rect, shortText, longText);
}

int CreatePicture::VisitPlanActivityPicture(PlanActivityPicture* picture)
{
    // A picture without a row, or whose item has no task type, gets no row header. The item itself
    // is not checked, so a row must have one.
    TaskType* type = picture->GetRow() ? picture->GetRow()->GetItem()->GetTaskType() : nullptr;
    if (type) RowHeader(picture->GetItemKey(), type->GetInitials(), type->GetTitle());
    return 0;
}

int CreatePicture::VisitTemplateActivityPicture(TemplateActivityPicture* picture)
{
    TaskType* type = picture->GetRow() ? picture->GetRow()->GetItem()->GetTaskType() : nullptr;
    if (type) RowHeader(picture->GetItemKey(), type->GetInitials(), type->GetTitle());
    return 0;
}

int CreatePicture::VisitPlanVagtPicture(PlanVagtPicture* picture)
{
    // These rows are headed by the employee's short and full name; one without a resource gets no
    // header.
    Resource* resource = picture->GetRow() ? picture->GetRow()->GetItem() : nullptr;
    if (resource) RowHeader(picture->GetItemKey(), resource->GetShortName(), resource->GetName());
    return 0;
}
