#pragma once

#include "graphics/Visitor.h"
#include "platform/win/base/WinTypes.h"
#include "printing/PlanPrintPageMap.h"
#include "views/drawing/ProjectPrintHeader.h"

#include <array>
#include <string>

class CDC;
class Graphic;
class IPlanView;

// Turns what a plan view shows into the commands of the graphical plan printout, in page space
// (0.1 mm, y growing upwards): the title band, the column headers and grid lines, then one walk over
// the view's graphics. Everything is recorded while it is constructed; it draws nothing itself.
class CreatePicture : public Visitor
{
public:
    CreatePicture(CDC* dc, IPlanView* view, const ProjectPrintHeader& settings, PlanPrintPageMap& pages,
                  POINT origin, SIZE titleBand, SIZE headerMargin, SIZE cellSize, SIZE totalSize);

    int VisitPlanProjectGraphic(PlanProjectGraphic* graphic) override;
    int VisitTemplateProjectGraphic(TemplateProjectGraphic* graphic) override;
    int VisitPlanProjectAbeGraphic(PlanProjectAbeGraphic* graphic) override;
    int VisitPlanProjectActivityProgressGraphic(PlanProjectActivityProgressGraphic* graphic) override;
    int VisitPlanAllocationWarningFlagGraphic(PlanAllocationWarningFlagGraphic* graphic) override;
    int VisitProjectActivityFixedFlagGraphic(ProjectActivityFixedFlagGraphic* graphic) override;
    int VisitPlanProjectActivityNoteFlagGraphic(PlanProjectActivityNoteFlagGraphic* graphic) override;
    int VisitPlanConstraintViolatedFlagGraphic(PlanConstraintViolatedFlagGraphic* graphic) override;
    int VisitPlanAbsoluteConstraintGraphic(PlanAbsoluteConstraintGraphic* graphic) override;
    int VisitPlanConstraintGraphic(PlanConstraintGraphic* graphic) override;
    int VisitPlanVagtGraphic(PlanVagtGraphic* graphic) override;
    int VisitPlanActivityPicture(PlanActivityPicture* picture) override;
    int VisitTemplateActivityPicture(TemplateActivityPicture* picture) override;
    int VisitPlanVagtPicture(PlanVagtPicture* picture) override;

private:
    void RecordFrame();
    // A graphic's row rectangle in page space.
    RECT ToPage(int rowKey, RECT rect);
    // Window pixels in page space.
    void PixelsToPage(POINT* points, int count);
    RECT RowHeaderRect(int rowKey);
    template <class ProjectGraphicT> void RecordBar(ProjectGraphicT* graphic, bool lastActivity);
    void RecordToolTip(PlanProjectGraphic* graphic);
    void Line(POINT from, POINT to, COLORREF colour);
    void Triangle(const std::array<POINT, 4>& points, COLORREF outline, COLORREF fill);
    // The flag box of the current bar for the k-th flag, and its left edge.
    RECT FlagRect(int& x);
    void RowHeader(int rowKey, const std::string& shortText, const std::string& longText);

    CDC* dc_;
    IPlanView* view_;
    const ProjectPrintHeader& settings_;
    PlanPrintPageMap& pages_;
    POINT origin_;
    SIZE titleBand_;
    SIZE headerMargin_;
    SIZE cellSize_;
    RECT currentBar_{};
    int flagCount_ = 0;
    int y0_;
};
