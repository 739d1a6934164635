// The layers of the screen, back to front. The battlefield and the factory draw below all of them.
#pragma once

namespace SortingOrder {
inline constexpr int kStageUI = 1000;
inline constexpr int kMainUI = 10000;
inline constexpr int kSpriteIcons = 10001;
inline constexpr int kPopups = 10002;
inline constexpr int kCurrencyBarOverPopups = 10003;
inline constexpr int kIconsOverPopups = kMainUI + 5;
inline constexpr int kTopIcons = 12001;
inline constexpr int kPopovers = 12400;
inline constexpr int kToasts = 12500;
inline constexpr int kFade = 13000;
inline constexpr int kLoading = 13100;
inline constexpr int kVideo = 13500;
inline constexpr int kConsole = 14000;
}  // namespace SortingOrder
