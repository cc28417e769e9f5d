/*
 * Records drawing calls as command objects on the current page and replays one page's list later
 * on the context it is given. The constructor measures the page and the default font, then opens
 * the first page, so there is a page to add to from the start. The Add methods append to the page
 * current_ points at, and NewPage moves that pointer on; earlier pages keep what they have.
 */
#include "printing/DefaultMedia.h"

#include "platform/mfc/CDC.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "printing/PrintFrameCommand.h"
#include "printing/PrintLineCommand.h"
#include "printing/PrintPageNoCommand.h"
#include "printing/PrintRoundRectCommand.h"
#include "printing/PrintTextCommand.h"
#include "printing/SelectedObject.h"

#include <cstring>

namespace
{
TextRun Run(RECT box, const LOGFONT* font, int lineHeight, int style, int alignment, int rotation,
            COLORREF foreground, COLORREF background, int greyFill)
{
    TextRun run;
    run.box = box;
    run.style = style;
    run.alignment = alignment;
    run.rotation = rotation;
    run.lineHeight = lineHeight;
    run.greyFill = greyFill;
    run.foreground = foreground;
    run.background = background;
    // Without a font the run keeps the font its own initialisation gave it.
    if (font) run.font = *font;
    return run;
}
} // namespace

DefaultMedia::DefaultMedia(CDC* dc) : hdc_(dc->m_hDC)
{
    // HORZRES and VERTRES are device pixels; DPtoLP turns the rectangle into the context's current
    // mapping, so that must be set before construction.
    pageRect_ = RECT{0, 0, dc->GetDeviceCaps(HORZRES), dc->GetDeviceCaps(VERTRES)};
    dc->DPtoLP(&pageRect_);
    // A negative height asks for the character height without internal leading: at 600 dpi, 600 *
    // 8 / 72 gives 66.
    font_.lfHeight = -(dc->GetDeviceCaps(LOGPIXELSY) * 8 / 72);
    std::strcpy(font_.lfFaceName, "Arial");
    {
        // The extent depends on the selected font, so the default font goes into the context
        // before measuring.
        const SelectedObject font(hdc_, CreateFontIndirect(&font_));
        SIZE extent{};
        GetTextExtentPoint32(hdc_, "W", 1, &extent);
        lineHeight_ = extent.cy;
    }
    NewPage();
}

void DefaultMedia::NewPage()
{
    // The count before insertion is the next free key: the third page gets key 2 and page number
    // 3.
    const int index = GetPageCount();
    auto page = std::make_unique<MediaPage>(index + 1);
    // The pointer stays valid after the move, because only ownership passes to the map.
    current_ = page.get();
    pages_.emplace(index, std::move(page));
}

void DefaultMedia::Add(std::unique_ptr<PrintCommand> command)
{
    current_->commands.push_back(std::move(command));
}

void DefaultMedia::AddText(const char* text, RECT box, const LOGFONT* font, int lineHeight, int style,
                           int alignment, int rotation, COLORREF foreground, COLORREF background,
                           int greyFill)
{
    Add(std::make_unique<PrintTextCommand>(
        text ? text : "",
        Run(box, font, lineHeight, style, alignment, rotation, foreground, background, greyFill)));
}

void DefaultMedia::AddFrame(RECT rect, int penWidth, COLORREF colour)
{
    Add(std::make_unique<PrintFrameCommand>(rect, penWidth, colour));
}

void DefaultMedia::AddLine(POINT from, POINT to, int penWidth, COLORREF colour)
{
    Add(std::make_unique<PrintLineCommand>(from, to, penWidth, colour));
}

void DefaultMedia::AddRoundRect(RECT rect, SIZE corner, int penWidth, COLORREF colour)
{
    Add(std::make_unique<PrintRoundRectCommand>(rect, corner, penWidth, colour));
}

void DefaultMedia::AddPageNo(RECT box, const LOGFONT* font, int lineHeight, int style, int alignment,
                             int rotation, COLORREF foreground, COLORREF background, int greyFill)
{
    // The command gets the page and this medium rather than a finished text, as the page count can
    // still grow while recording.
    Add(std::make_unique<PrintPageNoCommand>(
        *current_, *this,
        Run(box, font, lineHeight, style, alignment, rotation, foreground, background, greyFill)));
}

void DefaultMedia::PrintPage(CDC* dc, int pageNumber)
{
    const auto page = pages_.find(pageNumber - 1);
    if (page == pages_.end()) return;
    // Commands run in the order recorded, so later ones paint over earlier ones.
    for (const auto& command : page->second->commands)
        command->Draw(dc);
}
