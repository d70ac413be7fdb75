#pragma once
// The step, in overlay pixels, between neighbouring Sholl circles, whatever the window's scale. The
// grid counter's lines keep the same spacing, and calibrated radii are counted in it.
constexpr int CircleSpacing = 40;
