#pragma once

#include "graphics/pictures/ActivityRowPictures.h"

// Project mode off: when destroyed, shows every hidden bar of the activity row pictures it met and
// then hides their project and Abe bars.
class HideProjectGraphic : public ActivityRowPictures
{
public:
    ~HideProjectGraphic() override;
};
