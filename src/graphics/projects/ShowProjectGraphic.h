#pragma once

#include "graphics/pictures/ActivityRowPictures.h"

// Project mode on: when destroyed, shows every hidden bar of the activity row pictures it met and
// then hides the item bars of project activities, which the project bars stand for.
class ShowProjectGraphic : public ActivityRowPictures
{
public:
    ~ShowProjectGraphic() override;
};
