// The table of generated pictures: kind, resource id, cursor hot spot and PNG bytes.
#pragma once
#include <cstddef>

namespace resources::data {

struct PictureData {
    int kind; // 0 bitmap, 1 icon, 2 cursor, 3 bitmap known by name
    int id;
    int hotX, hotY;
    const unsigned char* png;
    size_t size;
    const char* name; // the resource name of a kind-3 bitmap ("MANU"), else ""
};

extern const PictureData kPictures[];
extern const int kPictureCount;

} // namespace resources::data
