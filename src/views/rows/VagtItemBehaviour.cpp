/*
 * Draws an employee row's header and asks for a new one when that employee changes. The
 * constructor subscribes to attribute changes, and a matching event publishes a redraw request for
 * this row instead of drawing directly.
 */
#include "views/rows/VagtItemBehaviour.h"

#include "catalogues/employees/PersonAttributesChangedEvent.h"
#include "core/catalogues/Person.h"
#include "core/catalogues/Qualification.h"
#include "core/events/EventBus.h"
#include "core/events/TypedOnEventEntry.h"
#include "core/plan/Resource.h"
#include "dragdrop/PlanItemRep.h"
#include "platform/win/controls/OwnerDraw.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "views/planview/IPlanView.h"
#include "views/planview/RedrawHeaderEvent.h"

#include <cstring>

namespace
{
// DT_NOPREFIX keeps an ampersand in a text visible instead of turning it into an underline.
constexpr UINT cellFormat = DT_LEFT | DT_TOP | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX;

// The first accepted competence of the employee's first requirement; null without one.
const char* FirstCompetence(const Person* person)
{
    // Each step can be missing: the person, the requirements, the accepted list or its first
    // entry.
    if (!person || person->GetRequirements().empty()) return nullptr;
    const auto& accepted = person->GetRequirements().front()->GetAccepted();
    return accepted.empty() || !accepted.front() ? nullptr : accepted.front()->GetText();
}

LONG TextWidth(HDC dc, const char* text)
{
    SIZE size{};
    GetTextExtentPoint32(dc, text, static_cast<int>(std::strlen(text)), &size);
    return size.cx;
}

void DrawCell(HDC dc, const char* text, RECT cell)
{
    // A null text is drawn as an empty one, and -1 lets DrawText find the length itself.
    DrawText(dc, text ? text : "", -1, &cell, cellFormat);
}
} // namespace

VagtItemBehaviour::VagtItemBehaviour(IPlanView* view, PlanItemRep* rep, Resource* resource)
    : ResourcePlanItemRepBehaviour(view, rep, resource)
{
    AddEntry(new TypedOnEventEntry<VagtItemBehaviour, PersonAttributesChangedEvent>(
        this, &VagtItemBehaviour::OnPersonAttributesChanged));
}

// Competence, initials and name side by side; the competence only where it fits, the name only
// where more than two letters of it fit.
void VagtItemBehaviour::DrawHeader(const DRAWITEMSTRUCT& item)
{
    const HDC dc = item.hDC;
    const RECT& header = item.rcItem;
    const char* competence = FirstCompetence(GetResource()->GetPerson());
    const LONG w3 = TextWidth(dc, "NNN");
    const LONG w2 = TextWidth(dc, "NN");
    // A selected header shifts its texts one pixel right and down, while the right and bottom
    // limits stay put.
    const LONG pressed = (item.itemState & ODS_SELECTED) ? 1 : 0;
    const LONG x = header.left + 2 + pressed;
    const LONG y = header.top + 2 + pressed;
    const LONG bottom = header.bottom - 2;

    // The empty text with ETO_OPAQUE fills the whole header with the background colour, wiping the
    // old texts first.
    ExtTextOut(dc, static_cast<int>(header.left), static_cast<int>(header.top), ETO_OPAQUE | ETO_CLIPPED,
               &header, "", 0, nullptr);
    const RECT competenceCell{x, y, x + w3, bottom};
    // A missing competence still keeps its space, so the initials line up from row to row.
    if (competence && competenceCell.right <= header.right) DrawCell(dc, competence, competenceCell);
    const RECT initialsCell{competenceCell.right + 2, y, competenceCell.right + 2 + w3, bottom};
    DrawCell(dc, GetResource()->GetShortName(), initialsCell);
    const RECT nameCell{initialsCell.right + 2, y, header.right, bottom};
    // With left 0, "NNN" 30 wide and "NN" 20 wide, the name starts at 66. A right edge of 100
    // leaves 34, more than 24, so it is drawn; an edge of 90 leaves exactly 24 and it is not.
    if (nameCell.right - nameCell.left > w2 + 4) DrawCell(dc, GetResource()->GetName(), nameCell);
}

void VagtItemBehaviour::OnPersonAttributesChanged(PersonAttributesChangedEvent* event)
{
    if (event->GetPerson() == GetResource()->GetPerson())
        PublishEvent(new RedrawHeaderEvent(GetView()->GetWindow(), GetRep()->GetRow()));
}
