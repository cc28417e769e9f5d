#pragma once

#include "core/framework/Command.h"

#include <memory>
#include <vector>

// How far a grabbed bar may move or stretch, in whole minutes, and what moves along with it. The
// gesture reads the four numbers, previews every offset, resets at the end and, for moves that
// carry other material, asks for the commands that carry the move out.
class LimitsImp
{
public:
    using CommandList = std::vector<std::unique_ptr<Command>>;

    LimitsImp() = default;
    LimitsImp(const LimitsImp&) = delete;
    LimitsImp& operator=(const LimitsImp&) = delete;
    virtual ~LimitsImp() = default;

    // Shows the neighbours that move along at the offset.
    virtual void Preview(int minutes) = 0;
    // Takes every preview away.
    virtual void Reset() = 0;
    // Appends the commands of a finished move by the offset.
    virtual void AddCommands(CommandList& list, int minutes) = 0;

    // Largest offset towards later times.
    int GetMaxForward() const { return maxForward_; }
    // Largest offset towards earlier times, as a positive number.
    int GetMaxBackward() const { return maxBackward_; }
    int GetDuration() const { return duration_; }
    // Minute of the day at which the grabbed bar starts.
    int GetStartMinute() const { return startMinute_; }
    void SetMaxForward(int minutes) { maxForward_ = minutes; }
    void SetMaxBackward(int minutes) { maxBackward_ = minutes; }

protected:
    void SetDuration(int minutes) { duration_ = minutes; }
    void SetStartMinute(int minute) { startMinute_ = minute; }

private:
    int maxForward_ = 0;
    int maxBackward_ = 0;
    int duration_ = 0;
    int startMinute_ = 0;
};
