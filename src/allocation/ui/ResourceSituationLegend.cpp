/*
 * Turns the totals of the current figures into labelled lines and draws them in the row header
 * between a title and a caption. The lines are fetched afresh at each draw, so nothing is kept
 * between paints. Text is measured in whichever font is selected at that moment, which makes the
 * order of measuring and font changes matter.
 */
#include "allocation/ui/ResourceSituationLegend.h"

#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "views/planview/ResourceSituation.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{
constexpr const char* caption = "Demand/Supply/Surplus pr day";
constexpr const char* title = "Resource situation";
constexpr COLORREF red = RGB(255, 0, 0);
constexpr COLORREF black = RGB(0, 0, 0);

SIZE Extent(HDC dc, const char* text)
{
    SIZE size{};
    GetTextExtentPoint32(dc, text, static_cast<int>(std::strlen(text)), &size);
    return size;
}

// The title's font, selected for as long as it lives.
class BoldFont
{
public:
    explicit BoldFont(HDC dc) : dc_(dc)
    {
        LOGFONT description{};
        // The height stays 0, which asks GDI for its default height; only weight and face are
        // chosen.
        description.lfWeight = 700;
        std::strcpy(description.lfFaceName, "MS Sans Serif");
        font_ = CreateFontIndirect(&description);
        previous_ = SelectObject(dc_, font_);
    }
    ~BoldFont()
    {
        // The old font goes back first, because a font still selected must not be deleted.
        SelectObject(dc_, previous_);
        DeleteObject(font_);
    }
    // A copy would restore the context and delete the same font a second time.
    BoldFont(const BoldFont&) = delete;
    BoldFont& operator=(const BoldFont&) = delete;

private:
    HDC dc_;
    HFONT font_;
    HGDIOBJ previous_;
};

std::string Number(int value)
{
    // Room for the longest 32-bit value, -2147483648, which takes 11 characters and the
    // terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return text;
}
} // namespace

std::vector<ResourceSituationLegendLine> ResourceSituationLegendLines()
{
    const ResourceSituation& figures = GetResourceSituation();
    const int surplus = figures.GetTotalSurplus();
    // The surplus is shown without its sign: -3 becomes "3" in red, while 0 and above are black.
    return {{"Surplus", Number(std::abs(surplus)), true, surplus < 0 ? red : black},
            {"Demand", Number(figures.GetTotalDemand()), false, 0},
            {"Supply", Number(figures.GetTotalSupply()), false, 0},
            {"Utilisation %", Number(figures.UtilisationPercent()), false, 0}};
}

int DrawResourceSituationLegend(const DRAWITEMSTRUCT& item)
{
    const HDC dc = item.hDC;
    RECT r = item.rcItem;
    ExtTextOut(dc, static_cast<int>(r.left), static_cast<int>(r.top), ETO_OPAQUE | ETO_CLIPPED, &r, "", 0,
               nullptr);
    r = RECT{r.left + 4, r.top + 4, r.right - 4, r.bottom - 4};

    const SIZE captionSize = Extent(dc, caption);
    RECT area = r;
    // DT_BOTTOM takes effect only together with DT_SINGLELINE.
    DrawText(dc, caption, -1, &area, DT_END_ELLIPSIS | DT_NOPREFIX | DT_SINGLELINE | DT_BOTTOM | DT_RIGHT);
    SIZE titleSize{};
    {
        // The block ends the bold font's life, so the lines below are measured and drawn in the
        // context's own font again.
        BoldFont bold(dc);
        // Measured even when the title is then left out for lack of height, because the legend
        // area below uses it.
        titleSize = Extent(dc, title);
        if (r.bottom - r.top > captionSize.cy + titleSize.cy) {
            area = r;
            DrawText(dc, title, -1, &area, DT_END_ELLIPSIS | DT_NOPREFIX);
        }
    }

    RECT legend{r.left, r.top + captionSize.cy + 6, r.right - 8, r.bottom - titleSize.cy - 6};
    const LONG lineHeight = Extent(dc, "W").cy + 4;
    LONG room = legend.bottom - legend.top;
    int drawn = 0;
    for (const ResourceSituationLegendLine& line : ResourceSituationLegendLines()) {
        // A line needs more than its own height: with a line height of 17, a room of 60 shrinks to
        // 43, 26 and 9 and takes three lines, but a room of 34 takes only one.
        if (room <= lineHeight) break;
        RECT band{legend.left, legend.top, legend.right, legend.top + lineHeight};
        const char* value = line.value.c_str();
        // An uncoloured line reads the current colour instead of setting one, so the restore below
        // is right in both cases.
        const COLORREF previous = line.coloured ? SetTextColor(dc, line.colour) : GetTextColor(dc);
        RECT valueArea = band;
        DrawText(dc, value, -1, &valueArea,
                 DT_END_ELLIPSIS | DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
        SetTextColor(dc, previous);
        // The label gets what the value leaves, less a gap of 4, and ends in an ellipsis rather
        // than running into it.
        band.right -= Extent(dc, value).cx + 4;
        DrawText(dc, line.label, -1, &band, DT_END_ELLIPSIS | DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER);
        room -= lineHeight;
        legend.top += lineHeight;
        ++drawn;
    }
    return drawn;
}
