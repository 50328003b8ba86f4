// Logical units and pixels: the view maps 10 LU to a pixel, and LU become pixels by truncating
// toward zero. Every conversion between the two goes through here.
#pragma once
#include "table/table_state.h"

namespace table {

inline constexpr int LuPerPixel = 10;

constexpr int ToLu(int pixels) { return pixels * LuPerPixel; }
constexpr int ToPixels(int lu) { return lu / LuPerPixel; }
constexpr Point ToLu(Point pixels) { return {ToLu(pixels.x), ToLu(pixels.y)}; }
constexpr Point ToPixels(Point lu) { return {ToPixels(lu.x), ToPixels(lu.y)}; }

} // namespace table
