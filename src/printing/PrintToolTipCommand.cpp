/*
 * Fits a summary into a bar by trying two texts in turn and falling back to a fixed word. Cut
 * splits a text into pieces, Place lays them out in columns and records them in placed_, and Draw
 * then frames and prints what was recorded. Measuring and drawing use the same context, so the
 * boxes match the font in use.
 */
#include "printing/PrintToolTipCommand.h"

#include "platform/mfc/CDC.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/SystemMetrics.h"
#include "printing/SelectedObject.h"

#include <algorithm>

namespace
{
// Cuts at each separator; the first piece may end at its own separator. Empty pieces are dropped.
std::vector<std::string> Cut(const std::string& text, char firstEnd)
{
    std::vector<std::string> pieces;
    std::string piece;
    char end = firstEnd;
    for (char c : text) {
        if (c == end || c == '\n') {
            if (!piece.empty()) pieces.push_back(piece);
            piece.clear();
            end = '\n';
        } else {
            piece += c;
        }
    }
    if (!piece.empty()) pieces.push_back(piece);
    return pieces;
}
} // namespace

// Stacks the pieces downwards and starts a new column when the next would pass the bottom: in a
// bar 25 high, pieces 10 high stand two to a column. Answers false when a column passes the right
// edge or when there are no pieces, so an empty text also leads to the next choice.
bool PrintToolTipCommand::Place(CDC* dc, const std::vector<std::string>& pieces)
{
    // Page space grows upwards: going down subtracts.
    const int down = rect_.top > rect_.bottom ? -1 : 1;
    const auto below = [down](int a, int b) { return down < 0 ? a < b : a > b; };
    int x = rect_.left;
    int y = rect_.top;
    int widest = 0;
    for (const std::string& text : pieces) {
        const std::string shown = text + " ";
        const SIZE size = dc->GetTextExtent(shown);
        // A piece taller than the bar is still placed when it stands at the top, since a new
        // column would give it no more room.
        if (below(y + down * size.cy, rect_.bottom) && y != rect_.top) {
            x += widest;
            y = rect_.top;
        }
        if (x + size.cx > rect_.right) {
            // Drops the pieces already placed, so that the next attempt starts from nothing.
            placed_.clear();
            return false;
        }
        placed_.push_back(Piece{RECT{x, y, x + size.cx, y + down * size.cy}, shown});
        widest = std::max(widest, static_cast<int>(size.cx));
        y += down * size.cy;
    }
    return !placed_.empty();
}

void PrintToolTipCommand::Draw(CDC* dc)
{
    // Place appends, so the pieces of an earlier draw must go first.
    placed_.clear();
    if (!Place(dc, Cut(first_, '\n')) && !Place(dc, Cut(second_, ','))) {
        const std::string more = "More...";
        // The width is capped at the bar's. This piece also guarantees that placed_ has a front
        // for the frame below.
        const int width =
            std::min(static_cast<int>(dc->GetTextExtent(more).cx), int(rect_.right - rect_.left));
        placed_.push_back(Piece{RECT{rect_.left, rect_.top, rect_.left + width, rect_.bottom}, more});
    }
    RECT frame = placed_.front().rect;
    for (const Piece& piece : placed_) {
        frame.left = std::min(frame.left, piece.rect.left);
        frame.right = std::max(frame.right, piece.rect.right);
        // Where y grows upwards the outermost top is the largest y and the outermost bottom the
        // smallest, so min and max swap.
        if (rect_.top > rect_.bottom) {
            frame.top = std::max(frame.top, piece.rect.top);
            frame.bottom = std::min(frame.bottom, piece.rect.bottom);
        } else {
            frame.top = std::min(frame.top, piece.rect.top);
            frame.bottom = std::max(frame.bottom, piece.rect.bottom);
        }
    }
    --frame.left;
    ++frame.right;
    {
        const SelectedObject brush(dc->m_hDC, CreateSolidBrush(GetSysColor(COLOR_INFOBK)));
        dc->Rectangle(&frame);
    }
    // Keeps the text from painting its own background over the frame's fill.
    const int mode = dc->SetBkMode(TRANSPARENT);
    for (Piece& piece : placed_) {
        RECT box = piece.rect;
        dc->DrawText(piece.text, &box, 0);
    }
    dc->SetBkMode(mode);
}
