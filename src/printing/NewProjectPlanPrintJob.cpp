/*
 * Spreads one plan picture over a grid of sheets. BeginPrinting measures the paper in tenths of a
 * millimetre, makes a page object per sheet and lets the picture builder work on them from the
 * view; PrintPage then outputs the page asked for, and EndPrinting drops them all. While the
 * picture is built, the view's own grid sizes are replaced and then restored.
 */
#include "printing/NewProjectPlanPrintJob.h"

#include "app/settings/PrintOptions.h"
#include "platform/mfc/CClientDC.h"
#include "platform/mfc/CDC.h"
#include "platform/mfc/CPrintInfo.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "printing/CreatePicture.h"
#include "printing/CurrentFont.h"
#include "printing/SelectedObject.h"
#include "views/planview/IPlanView.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace
{
constexpr int rowHeaderWidth = 600;  // 60 mm
constexpr int colHeaderHeight = 150; // 15 mm

// Page-space sizes as screen pixels of the view's window.
SIZE ToScreenPixels(CWnd* window, SIZE size)
{
    CClientDC dc(window);
    dc.SetMapMode(MM_LOMETRIC);
    dc.LPtoDP(&size);
    // The y axis grows upwards in this map mode, so a converted height comes out negative; only
    // the size matters.
    return SIZE{std::abs(size.cx), std::abs(size.cy)};
}

// The grid's geometry, set for the printout's page space and given back afterwards.
class PrintGeometry
{
public:
    // The initialisers save the view's sizes before the body overwrites them.
    PrintGeometry(IPlanView& view, int rowLevelWidth, int headerHeight, SIZE cell)
        : view_(view), columnWidth_(view.GetColumnWidth()), rowHeight_(view.GetRowHeight()),
          rowLevelWidth_(view.GetRowLevelWidth()), headerHeight_(view.GetColumnHeaderHeight())
    {
        view_.SetRowLevelWidth(rowLevelWidth);
        view_.SetColumnHeaderHeight(headerHeight);
        view_.SetColumnWidth(cell.cx);
        view_.SetRowHeight(cell.cy);
    }
    ~PrintGeometry()
    {
        view_.SetColumnWidth(columnWidth_);
        view_.SetRowHeight(rowHeight_);
        view_.SetRowLevelWidth(rowLevelWidth_);
        view_.SetColumnHeaderHeight(headerHeight_);
    }
    PrintGeometry(const PrintGeometry&) = delete;
    PrintGeometry& operator=(const PrintGeometry&) = delete;

private:
    IPlanView& view_;
    int columnWidth_, rowHeight_, rowLevelWidth_, headerHeight_;
};
} // namespace

int MeasureTitleBand(const PlanPrintSettings& settings, CDC* dc)
{
    int titleHeight = 0;
    {
        const LOGFONT record = CurrentFontAs(dc->m_hDC, "MS Sans Serif", 700, 5, 5);
        const SelectedObject font(dc->m_hDC, CreateFontIndirect(&record));
        titleHeight = dc->GetTextExtent(settings.title).cy;
    }
    // The bold font's scope has ended, so the subtitle is measured in the context's own font.
    return titleHeight + dc->GetTextExtent(settings.header).cy + 40;
}

DEVMODE* NewProjectPlanPrintJob::SetupDevMode(CPrintInfo* info)
{
    return SetOrientation(info, GetPrintOptions().GetPgLandscape() != 0);
}

void NewProjectPlanPrintJob::BeginPrinting(CDC* dc, CPrintInfo* info)
{
    ResetToDevMode(dc, info);
    // A sheet count below one would leave nothing to print on. The options bound the counts; the
    // page arithmetic is 64-bit all the same, so no count can wrap it.
    const std::int64_t across = std::max(1, settings_.pagesAcross);
    const std::int64_t down = std::max(1, settings_.pagesDown);

    SIZE paper{dc->GetDeviceCaps(HORZRES), dc->GetDeviceCaps(VERTRES)};
    const int mapMode = dc->SetMapMode(MM_LOMETRIC);
    // Turns the printable area from device pixels into tenths of a millimetre: 4800 pixels at 600
    // dpi become 2032 units.
    dc->DPtoLP(&paper);
    paper = SIZE{std::abs(paper.cx), std::abs(paper.cy)};
    const SIZE total{paper.cx * across, paper.cy * down};

    const int titleBand = MeasureTitleBand(settings_, dc);
    const int footerHeight = dc->GetTextExtent("W").cy;
    const SIZE sheet{paper.cx, paper.cy - footerHeight};
    info->SetMaxPage(static_cast<UINT>(across * down));

    pages_ = std::make_unique<PlanPrintPageMap>();
    for (std::int64_t row = 0; row < down; ++row)
        for (std::int64_t column = 0; column < across; ++column) {
            // Rows step down by the sheet height without the footer, so the plan continues without
            // a gap. With paper 2000 by 2900, a footer of 40 and 2 by 2 sheets, row 1, column 0
            // starts at (0, 2940) and is page 3.
            const POINT origin{column * paper.cx, total.cy - row * sheet.cy};
            pages_->emplace(static_cast<int>(row * across + column + 1),
                            std::make_unique<PlanPrintPage>(origin, sheet, SIZE{paper.cx, footerHeight},
                                                            static_cast<int>(column), static_cast<int>(row)));
        }

    dc->SetMapMode(mapMode);
    // The map mode is already back at this point; without a view the sheets exist but no picture
    // is built.
    if (!view_) return;
    dc->SetMapMode(MM_LOMETRIC);
    // A grid without columns, rows or row levels prints its empty frame.
    const int columns = view_->GetColumnCount();
    const int rows = view_->GetRowLineCount();
    const int levels = view_->GetRowLevelCount();
    // What the headers, title and footers leave is shared out evenly, and the remainder of the
    // division stays unused: a total width of 4000 with 10 columns gives (4000 - 600) / 10 = 340
    // per column.
    const SIZE cell{columns > 0 ? (total.cx - rowHeaderWidth) / columns : 0,
                    rows > 0 ? (total.cy - titleBand - footerHeight * down - colHeaderHeight) / rows : 0};
    const int rowLevelWidth = levels > 0 ? rowHeaderWidth / levels : rowHeaderWidth;

    const SIZE cellPixels = ToScreenPixels(view_->GetWindow(), cell);
    const SIZE headerPixels = ToScreenPixels(view_->GetWindow(), SIZE{rowLevelWidth, colHeaderHeight});
    {
        // Must be declared before the builder, which does its work in its constructor and needs
        // the print sizes in the view; the end of the block restores them.
        const PrintGeometry geometry(*view_, headerPixels.cx, headerPixels.cy, cellPixels);
        const CreatePicture builder(dc, view_, settings_, *pages_, POINT{0, total.cy}, SIZE{0, titleBand},
                                    SIZE{rowHeaderWidth, colHeaderHeight}, cell, total);
    }
    dc->SetMapMode(mapMode);
}

void NewProjectPlanPrintJob::PrintPage(CDC* dc, CPrintInfo* info)
{
    if (!pages_) return;
    // A page number outside the grid is not found and prints nothing.
    const auto page = pages_->find(static_cast<int>(info->m_nCurPage));
    if (page != pages_->end()) page->second->Output(dc);
}

void NewProjectPlanPrintJob::EndPrinting(CDC*, CPrintInfo*)
{
    pages_.reset();
}
