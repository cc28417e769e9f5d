#include "graphics/GetToolTipTextVisitor.h"

#include "core/PlanItem.h"
#include "graphics/Graphic.h"
#include "graphics/PlanActivityGraphic.h"
#include "graphics/PlanVagtGraphic.h"
#include "graphics/TemplateActivityGraphic.h"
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

template <class Item> int WritePeriod(Item* item, SimpleString& text)
{
    if (!item) return 0;
    const auto period = item->GetPeriod();
    const std::string written =
        ClockText(MinutesOfDay(period.From())) + " - " + ClockText(MinutesOfDay(period.To()));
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

int GetToolTipText(Graphic* graphic, SimpleString& text, POINT& offset)
{
    if (!graphic) return 0;
    GetToolTipTextVisitor visitor(text, offset);
    return graphic->Accept(&visitor);
}
