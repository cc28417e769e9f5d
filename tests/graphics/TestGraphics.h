#pragma once

#include "core/events/EventSubscriber.h"
#include "core/events/TypedOnEventEntry.h"
#include "graphics/pictures/RectangleGraphic.h"
#include "graphics/pictures/RedrawGraphicEvent.h"
#include "platform/mfc/CBitmap.h"
#include "platform/mfc/CDC.h"
#include "views/planview/RedrawItemEvent.h"

#include <utility>
#include <vector>

namespace test_graphics
{
// A row picture stand-in: a plain container that no visitor is told about.
class Row : public Graphic
{
public:
    int Accept(Visitor*) override { return 0; }
    bool ContainsPoint(POINT) override { return true; }
    bool IntersectsRect(const RECT&) override { return true; }
    RECT GetRect() override { return RECT{}; }
    int GetItemKey() override { return 0; }
};

// A bar that fills its rectangle in one colour and counts how often it was drawn.
class Bar : public RectangleGraphic
{
public:
    explicit Bar(RECT rect, COLORREF colour = RGB(0, 0, 255)) : colour_(colour) { SetRect(rect); }
    int Accept(Visitor*) override { return 0; }
    void DrawSelf(CDC& dc) override
    {
        ++draws;
        RECT rect = GetRect();
        dc.FillSolidRect(&rect, colour_);
    }
    int draws = 0;

private:
    COLORREF colour_;
};

// A white memory bitmap in a device context whose logical units are pixels.
class Canvas
{
public:
    Canvas(int width, int height)
    {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateCompatibleBitmap(dc.GetSafeHdc(), width, height);
        dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, width, height, RGB(255, 255, 255));
    }
    COLORREF At(int x, int y) const { return dc.GetPixel(x, y); }

    CDC dc;
    CBitmap bitmap;
};

// The redraws asked for: of one graphic, and of whole rows.
class RedrawLog : public EventSubscriber
{
public:
    RedrawLog()
    {
        AddEntry(new TypedOnEventEntry<RedrawLog, RedrawGraphicEvent>(this, &RedrawLog::OnGraphic));
        AddEntry(new TypedOnEventEntry<RedrawLog, RedrawItemEvent>(this, &RedrawLog::OnRow));
    }
    void OnGraphic(RedrawGraphicEvent* event)
    {
        graphics.emplace_back(event->GetView(), event->GetGraphic());
    }
    void OnRow(RedrawItemEvent* event) { rows.emplace_back(event->GetView(), event->GetRowKey()); }

    std::vector<std::pair<CWnd*, Graphic*>> graphics;
    std::vector<std::pair<CWnd*, int>> rows;
};
} // namespace test_graphics
