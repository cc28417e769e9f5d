/*
 * Compares text exactly; the first entry for a column decides, and an unrecorded column gives
 * false.
 */
#include "core/framework/KeptColumns.h"

bool KeptColumns::Keeps(const std::string& column, const std::string& held) const
{
    for (const auto& [name, given] : columns_)
        if (name == column) return given == held;
    return false;
}
