#pragma once
// The machine's paint colours.

namespace assetgen::palette {

constexpr int kTurquoise = 0x2a9d9f;
constexpr int kTurquoiseDark = 0x1b6d70;
constexpr int kCream = 0xf3e6c4;
constexpr int kCherry = 0xc0222c;
constexpr int kCherryDark = 0x7c1118;
constexpr int kGold = 0xf2c14e;
constexpr int kInk = 0x1b1b1f;
constexpr int kNavy = 0x1c1f4d;

}  // namespace assetgen::palette
