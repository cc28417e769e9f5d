#pragma once

#include "dialogs/DialogAnswerer.h"

#include <string>

// Two labelled text fields under a caption, the first with the focus; 1 on OK.
using InputDialog2 =
    DialogAnswerer<struct InputDialog2Tag, const std::string& /*caption*/, const std::string& /*first label*/,
                   const std::string& /*second label*/, std::string& /*first*/, std::string& /*second*/>;
int RunInputDialog2(const std::string& caption, const std::string& firstLabel, const std::string& secondLabel,
                    std::string& first, std::string& second);
