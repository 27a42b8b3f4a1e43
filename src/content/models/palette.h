/*
 * Names the colours that the model builders share, so that a change here recolours every model
 * using that name. The builders bring them in with `using namespace paint` and call Shaded for
 * darker tones instead of adding constants. Being inline constexpr, they can be used in other
 * constants and still be defined in a header.
 */
#pragma once

#include "engine/math/color.h"

/// The colours of the world. Models keep to them so that it all looks like one box of toys.
namespace lf::paint {

// The darkest tone is a deep blue, not pure black.
inline constexpr Color kInk = Rgb(0x1B1F3B);
inline constexpr Color kCharcoal = Rgb(0x34384F);
inline constexpr Color kSlate = Rgb(0x5B6482);
inline constexpr Color kSteel = Rgb(0x98A5BF);
inline constexpr Color kSilver = Rgb(0xD3DCEA);
inline constexpr Color kSnow = Rgb(0xFAFAFF);
inline constexpr Color kCream = Rgb(0xFFF1D6);
inline constexpr Color kBone = Rgb(0xF0DFB8);
inline constexpr Color kStone = Rgb(0xC9BFB2);

inline constexpr Color kPine = Rgb(0xE3B070);
inline constexpr Color kOak = Rgb(0xBC7C45);
inline constexpr Color kWalnut = Rgb(0x83502F);
inline constexpr Color kMahogany = Rgb(0x6B2F28);
inline constexpr Color kTerracotta = Rgb(0xD66D45);

inline constexpr Color kGold = Rgb(0xFFC233);
inline constexpr Color kBrass = Rgb(0xD29A3A);
inline constexpr Color kCopper = Rgb(0xCB7448);

inline constexpr Color kRed = Rgb(0xE8404F);
inline constexpr Color kWine = Rgb(0xA32346);
inline constexpr Color kPink = Rgb(0xFF8FB8);
inline constexpr Color kOrange = Rgb(0xFF8A2B);
inline constexpr Color kYellow = Rgb(0xFFDF55);
inline constexpr Color kLime = Rgb(0x9BDB4D);
inline constexpr Color kLeaf = Rgb(0x45B85C);
inline constexpr Color kForest = Rgb(0x1F8055);
inline constexpr Color kTeal = Rgb(0x22B3AB);
inline constexpr Color kSky = Rgb(0x6CCBFF);
inline constexpr Color kBlue = Rgb(0x3478E5);
inline constexpr Color kNavy = Rgb(0x27397F);
inline constexpr Color kPurple = Rgb(0x8552D6);

inline constexpr Color kGlass = Rgb(0xB8E9F7);
inline constexpr Color kWater = Rgb(0x3CB9EE);
/// For glowing bulbs and lit windows.
inline constexpr Color kLamplight = Rgb(0xFFE7A3);

}  // namespace lf::paint
