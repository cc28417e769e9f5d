#pragma once

#include "core/time/Range.h"
#include "core/time/Time.h"
#include "graphics/Graphic.h"
#include "graphics/Picture.h"

#include <string>

// One column of the resource situation row: the demand as a filled bar, the supply as a dashed line
// and the figures per working day underneath. SetSizeOfPicture lays it out before every paint.
class ResourceSituationGraphic : public Picture
{
public:
    // The bars of the column.
    class VisualGraphic : public Graphic
    {
    public:
        explicit VisualGraphic(const Range<Time>& period) : period_(period) {}

        int Accept(Visitor*) override { return 0; }
        bool ContainsPoint(POINT) override { return false; }
        bool IntersectsRect(const RECT&) override { return false; }
        RECT GetRect() override { return barArea_; }
        ColourValue GetColour() override;
        int GetItemKey() override { return 1; }
        void DrawSelf(CDC& dc) override;

        void SetLayout(const RECT& barArea, const RECT& demandBar, int supplyHeight);
        const RECT& GetDemandBar() const { return demandBar_; }
        int GetSupplyHeight() const { return supplyHeight_; }

    private:
        RECT barArea_{};
        RECT demandBar_{};
        Range<Time> period_;
        int supplyHeight_ = 0;
    };

    // The figures of the column: demand, supply and their difference per working day.
    class TextGraphic : public Graphic
    {
    public:
        explicit TextGraphic(const Range<Time>& period);

        int Accept(Visitor*) override { return 0; }
        bool ContainsPoint(POINT) override { return false; }
        bool IntersectsRect(const RECT&) override { return false; }
        RECT GetRect() override { return RECT{}; }
        int GetItemKey() override { return 1; }
        void DrawSelf(CDC& dc) override;

        void SetRect(const RECT& rect) { rect_ = rect; }
        const RECT& GetTextRect() const { return rect_; }
        // The text shown in the context's font: only the difference where all three do not fit.
        std::string GetText(HDC dc) const;
        // Red where the column lacks staff.
        COLORREF GetTextColour() const;

    private:
        RECT TextArea() const;

        RECT rect_{};
        Range<Time> period_;
        int workingDays_;
    };

    ResourceSituationGraphic(int column, const Range<Time>& period);

    int Accept(Visitor* visitor) override;
    int GetItemKey() override { return 1; }
    // The bars, then the figures over them.
    void DrawSelf(CDC& dc) override;

    int GetColumn() const { return column_; }
    const Range<Time>& GetPeriod() const { return period_; }
    const RECT& GetColumnRect() const { return rect_; }
    void SetColumnRect(const RECT& rect) { rect_ = rect; }
    VisualGraphic& GetVisual() { return visual_; }
    TextGraphic& GetTextGraphic() { return text_; }

private:
    VisualGraphic visual_;
    TextGraphic text_;
    RECT rect_{};
    int column_;
    Range<Time> period_;
};
