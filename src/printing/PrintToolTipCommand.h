#pragma once

#include "platform/win/base/WinTypes.h"
#include "printing/PrintCommand.h"

#include <string>
#include <vector>

// The assignment summary of a bar, inside the bar: the per-employee hours where they fit, else the
// employees' initials, else "More...". Placed afresh on every draw from the recorded texts, on the
// context's current font.
class PrintToolTipCommand : public PrintCommand
{
public:
    PrintToolTipCommand(RECT rect, std::string first, std::string second)
        : rect_(rect), first_(std::move(first)), second_(std::move(second))
    {
    }
    void Draw(CDC* dc) override;

    struct Piece {
        RECT rect;
        std::string text;
    };
    // What the last draw placed.
    const std::vector<Piece>& GetPlaced() const { return placed_; }

private:
    bool Place(CDC* dc, const std::vector<std::string>& pieces);

    RECT rect_;
    std::string first_;
    std::string second_;
    std::vector<Piece> placed_;
};
