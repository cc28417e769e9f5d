/*
 * Checks the row headers of the duty view pixel by pixel. Each case lets a behaviour draw its
 * header on one canvas, writes the expected texts into computed rectangles on a second one of the
 * same size, and compares the two images. Employee headers are tried at the widths where a cell
 * appears or vanishes, provisional rows at a wide and a narrow size.
 */
#include "../../controls/Canvas.h"
#include "../DutyViewFixture.h"

#include "platform/win/controls/OwnerDraw.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "views/rows/AddResourceBehaviour.h"
#include "views/rows/DragResourceBehaviour.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstring>

namespace
{
// Must match the format the headers are drawn with, since whole images are compared. Text too wide
// for its cell ends in an ellipsis, and an ampersand is drawn as it is.
constexpr UINT cellFormat = DT_LEFT | DT_TOP | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX;

// Measures with the font selected in the canvas's DC, so the widths hold only for text drawn with
// that same font.
LONG Width(const Canvas& canvas, const char* text)
{
    SIZE size{};
    GetTextExtentPoint32(canvas.dc(), text, static_cast<int>(std::strlen(text)), &size);
    return size.cx;
}

// An add row of the duty plan as the duty plan view makes it.
class PlanAddRow : public AddResourceBehaviour
{
public:
    using AddResourceBehaviour::AddResourceBehaviour;
    void Accept(PlanItemRepBehaviourVisitor&) override {}
};

class VagtItemBehaviourTest : public DutyViewFixture
{
protected:
    static PlanItemRepBehaviour& Of(PlanItemRep* rep) { return *rep->GetBehaviour(); }
};

// What an employee header shows at a width: competence, initials and name from the left, each
// in its own cell, the competence only where its cell fits and the name only where it has room.
TEST_F(VagtItemBehaviourTest, EmployeeHeadersShowCompetenceInitialsAndNameWhereTheyFit)
{
    struct Case {
        PlanItemRep* rep;
        int width;
        UINT state;
        bool competence;
        bool name;
    };
    PlanItemRep* annaRep = view.reps[0];
    PlanItemRep* boRep = view.reps[1];
    Canvas probe(10, 10);
    const LONG w3 = Width(probe, "NNN");
    const LONG w2 = Width(probe, "NN");
    const int wide = 200;
    // The name cell starts at 2 + 2 * w3 + 4, so this width leaves it w2 + 4 pixels, just too few.
    // With w3 = 30 and w2 = 20 the cell starts at 66: width 90 leaves 24 and no name, 91 shows it.
    const int noName = static_cast<int>(2 + 2 * w3 + 4 + w2 + 4);
    // One pixel short of the competence cell's right edge at 2 + w3: with w3 = 30 the cell ends at
    // 32, so 31 drops the text and 32 shows it.
    const int noCompetence = static_cast<int>(2 + w3 - 1);
    const Case cases[] = {
        {annaRep, wide, 0, true, true},
        {annaRep, wide, ODS_SELECTED, true, true},
        {boRep, wide, 0, false, true},
        {annaRep, noName, 0, true, false},
        {annaRep, noName + 1, 0, true, true},
        {annaRep, noCompetence, 0, false, false},
        {annaRep, noCompetence + 1, 0, true, false},
    };
    for (const Case& c : cases) {
        Canvas cell(c.width, 30);
        SetBkColor(cell.dc(), RGB(255, 255, 255));
        DRAWITEMSTRUCT item = cell.Item();
        item.itemState = c.state;
        Of(c.rep).DrawHeader(item);

        const auto* resource = static_cast<ResourcePlanItemRepBehaviour&>(Of(c.rep)).GetResource();
        // A selected header has its cells one pixel further right and down. An empty competence
        // cell keeps its place, so the initials do not move up.
        const LONG at = c.state ? 3 : 2;
        Canvas expected(c.width, 30, RGB(255, 255, 255));
        if (c.competence) expected.Text("Welder", RECT{at, at, at + w3, 28}, cellFormat);
        expected.Text(resource->GetShortName(), RECT{at + w3 + 2, at, at + 2 * w3 + 2, 28}, cellFormat);
        if (c.name) expected.Text(resource->GetName(), RECT{at + 2 * w3 + 4, at, c.width, 28}, cellFormat);
        EXPECT_EQ(cell.Image(), expected.Image())
            << resource->GetName() << " width " << c.width << " state " << c.state;
    }
}

TEST_F(VagtItemBehaviourTest, ProvisionalRowsShowTheEmployeesName)
{
    auto* dragRep = new PlanItemRep(&view);
    dragRep->SetBehaviour(new DragResourceBehaviour(&view, dragRep, bo.get()));
    auto* addRep = new PlanItemRep(&view);
    addRep->SetBehaviour(new PlanAddRow(&view, addRep, &plan.GetDutySchema().GetStructure(), anna.get()));
    for (auto [rep, name] : {std::pair{dragRep, "Bo Lind"}, std::pair{addRep, "Anna Berg"}})
        for (int width : {120, 30}) {
            Canvas cell(width, 30);
            SetBkColor(cell.dc(), RGB(255, 255, 255));
            Of(rep).DrawHeader(cell.Item());
            Canvas expected(width, 30, RGB(255, 255, 255));
            // One cell over the whole header, starting at 0 without the margin and columns of an
            // employee header.
            expected.Text(name, RECT{0, 0, width, 30}, cellFormat);
            EXPECT_EQ(cell.Image(), expected.Image()) << name << " " << width;
        }
}
} // namespace
