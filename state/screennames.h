#pragma once
#include <string_view>

namespace durnhollow {

// The names the game's screens are loaded by; they compare exactly, letter
// case included. Only here are they spelt out.
namespace screen_names {
inline constexpr std::string_view main = "SampleScene 1";
inline constexpr std::string_view economy = "Economy";
inline constexpr std::string_view army = "army";
inline constexpr std::string_view politics = "politics";
inline constexpr std::string_view technology = "technology";
inline constexpr std::string_view expeditions = "expeditions";
inline constexpr std::string_view police = "police";
inline constexpr std::string_view decisions = "decisions";
inline constexpr std::string_view achievements = "Achievements";
inline constexpr std::string_view shop = "shop";
inline constexpr std::string_view settings = "settings";
inline constexpr std::string_view forwardbase = "forwardbase";
inline constexpr std::string_view fbeconomy = "fbeconomy";
inline constexpr std::string_view lang = "lang";
inline constexpr std::string_view forecast = "forecast";
inline constexpr std::string_view journal = "journal";
inline constexpr std::string_view notifications = "notifications";
}  // namespace screen_names

}  // namespace durnhollow
