#pragma once

#include "printing/PrintCommand.h"

#include <memory>
#include <vector>

// One recorded page of a medium: its number (from 1) and its drawing steps in the order added.
struct MediaPage {
    explicit MediaPage(int number) : number(number) {}

    int number;
    std::vector<std::unique_ptr<PrintCommand>> commands;
};
