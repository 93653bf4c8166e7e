// Screenshots compared with reference images kept in the source tree, under
// tests/win/e2e/reference/. A run with TN_UPDATE_REFERENCES=1 in the
// environment writes the references instead; a mismatch leaves the
// screenshot beside the test program for a look.
#pragma once

#include <windows.h>

#include <string>

#include <gtest/gtest.h>

#include "kit.h"

namespace kit {

// BMP files: 8 bits with a palette when the image has at most 256 colours,
// else 24 bits.
bool SaveImage(const CImage& image, const std::string& path);
bool LoadImage(const std::string& path, CImage& image);

// Pixels whose red, green or blue differ by more than tolerance.
int DifferingPixels(const CImage& a, const CImage& b, int tolerance);

// At most maxDiffering pixels may differ by more than the tolerance.
::testing::AssertionResult MatchesReference(const CImage& shot, const std::string& name, int tolerance,
                                            int maxDiffering);

// The area of the screen matches the reference. The display may get the
// drawing a moment after the program is done with it, so the area is taken
// again until it matches, or, while the references are being written, until
// it settles.
::testing::AssertionResult ScreenAreaMatches(const RECT& area, const std::string& name, int tolerance,
                                             int maxDiffering);

}  // namespace kit
