#include "graphics/GetToolTipTextVisitor.h"

#include "core/Assignment.h"
#include "core/PlanItem.h"
#include "core/Requirement.h"
#include "core/Resource.h"
#include "core/Task.h"
#include "graphics/Graphic.h"
#include "graphics/PlanActivityAssignmentGraphic.h"
#include "graphics/PlanActivityGraphic.h"
#include "graphics/PlanVagtAssignmentGraphic.h"
#include "graphics/PlanVagtGraphic.h"
#include "graphics/TemplateActivityAssignmentGraphic.h"
#include "graphics/TemplateActivityGraphic.h"
#include "graphics/TemplateVagtAssignmentGraphic.h"
#include "graphics/TemplateVagtGraphic.h"

#include <cstdio>
#include <string>

namespace
{
std::string ClockText(int minutesOfDay)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", minutesOfDay / 60, minutesOfDay % 60);
    return text;
}

int MinutesOfDay(const Time& t)
{
    return t.GetHour() * 60 + t.GetMinute();
}

// A template time is an offset from the template's first day: its time within that day.
int MinutesOfDay(const TimeSpan& t)
{
    const int minutes = t.GetMinutes() % 1440;
    return minutes < 0 ? minutes + 1440 : minutes;
}

template <class TimeT> std::string PeriodText(const Range<TimeT>& period)
{
    return ClockText(MinutesOfDay(period.From())) + " - " + ClockText(MinutesOfDay(period.To()));
}

template <class Item> int WritePeriod(Item* item, SimpleString& text)
{
    if (!item) return 0;
    text.AssignChars(PeriodText(item->GetPeriod()).c_str());
    return 1;
}

// Who works the piece on the other side: the employee of a duty, the work team of a task.
template <class TimeT> const char* OtherSideName(const PlanItem<Resource, Task, TimeT>* duty)
{
    return duty && duty->GetResource() ? duty->GetResource()->GetName() : "";
}

template <class TimeT> const char* OtherSideName(const PlanItem<Task, Resource, TimeT>* item)
{
    return item && item->GetTask() ? item->GetTask()->GetTypeTitle() : "";
}

template <class Row, class Other, class TimeT>
int WritePiece(Assignment<Row, Other, TimeT>* piece, SimpleString& text)
{
    if (!piece || !piece->GetRequirement()) return 0;
    std::string written;
    if (const auto* partner = piece->GetPartner()) {
        const auto* other = partner->GetRequirement() ? partner->GetRequirement()->GetPlanItem() : nullptr;
        written = std::string(OtherSideName<TimeT>(other)) + "\n" + PeriodText(piece->GetRange());
    } else {
        const auto& pieces = piece->GetRequirement()->GetAssignments();
        if (pieces.IsEmpty()) return 0;
        TimeT last = pieces.begin()->second->To();
        for (const auto& entry : pieces)
            last = entry.second->To();
        const Range<TimeT> span(pieces.begin()->second->From(), last);
        written = PeriodText(span);
    }
    text.AssignChars(written.c_str());
    return 1;
}
} // namespace

int GetToolTipTextVisitor::VisitPlanActivityGraphic(PlanActivityGraphic* bar)
{
    return WritePeriod(bar->GetItem(), text_);
}

int GetToolTipTextVisitor::VisitPlanVagtGraphic(PlanVagtGraphic* bar)
{
    return WritePeriod(bar->GetItem(), text_);
}

int GetToolTipTextVisitor::VisitTemplateActivityGraphic(TemplateActivityGraphic* bar)
{
    return WritePeriod(bar->GetItem(), text_);
}

int GetToolTipTextVisitor::VisitTemplateVagtGraphic(TemplateVagtGraphic* bar)
{
    return WritePeriod(bar->GetItem(), text_);
}

int GetToolTipTextVisitor::VisitPlanActivityAssignmentGraphic(PlanActivityAssignmentGraphic* piece)
{
    return WritePiece(piece->GetAssignment(), text_);
}

int GetToolTipTextVisitor::VisitPlanVagtAssignmentGraphic(PlanVagtAssignmentGraphic* piece)
{
    return WritePiece(piece->GetAssignment(), text_);
}

int GetToolTipTextVisitor::VisitTemplateActivityAssignmentGraphic(TemplateActivityAssignmentGraphic* piece)
{
    return WritePiece(piece->GetAssignment(), text_);
}

int GetToolTipTextVisitor::VisitTemplateVagtAssignmentGraphic(TemplateVagtAssignmentGraphic* piece)
{
    return WritePiece(piece->GetAssignment(), text_);
}

int GetToolTipText(Graphic* graphic, SimpleString& text, POINT& offset)
{
    if (!graphic) return 0;
    GetToolTipTextVisitor visitor(text, offset);
    return graphic->Accept(&visitor);
}
