// A picture's bounds as the image decoder reports them.
#pragma once

struct PictureBounds {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};
