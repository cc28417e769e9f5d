#include "dialogs/InputDialog2.h"

int RunInputDialog2(const std::string& caption, const std::string& firstLabel, const std::string& secondLabel,
                    std::string& first, std::string& second)
{
    return InputDialog2::Run(caption, firstLabel, secondLabel, first, second);
}
