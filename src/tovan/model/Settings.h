#pragma once

#include <array>
#include <cstddef>
#include <string_view>

/// The game's fixed limits and timings. What the server may change is in the data files.
namespace tovan::Settings {

// The bits of the player's flag word.
inline constexpr int FLAG_SOUND = 1;
inline constexpr int FLAG_MUSIC = 2;
inline constexpr int FLAG_SUPPORT_NEW = 4;
inline constexpr int FLAG_APP_RATED = 8;
inline constexpr int FLAG_CLIENT_CACHE_RESET = 16;
inline constexpr int FLAG_STARTER_PACK_BOUGHT = 32;
inline constexpr int FLAG_PAYING_PLAYER = 64;
inline constexpr int FLAG_SVR_ONLY_BROADCAST_MSG_SENT = 128;

inline constexpr int HATCHING_ANIMATION_SECONDS = 8;
inline constexpr int FIRST_TIME_INCUBATION_SECONDS = 10;
/// Seconds by which the game's and the server's view of an incubation may differ.
inline constexpr int INCUBATION_DISCREPENCY_ALLOWED = 10;

inline constexpr int MIN_ADULT_LEVEL = 4;
inline constexpr int MAX_ATTRIBUTE = 10;
/// Nominal: a koi goes on gaining levels beyond it.
inline constexpr int MAX_LEVEL = 30;

inline constexpr double ENERGY_USED_PER_SECOND = 0;
inline constexpr double ENERGY_RESTORED_PER_SECOND = 0;
inline constexpr double STING_DAMAGE_PER_SECOND = 10;

/// Prey eaten in one frame.
inline constexpr int MAX_EAT = 6;
/// Prey that a pond holds at most, by its size index. The server allows as much food as the largest one held.
inline constexpr std::array<std::size_t, 8> MAX_PREYS_SIZE{25, 50, 50, 50, 50, 50, 50, 50};
/// The pond's housekeeping spawns one prey each time, culls, and paces hints and partners. The server allows food at
/// this rate on top of a full pond.
inline constexpr double POND_HOUSEKEEPING_MS = 500;
inline constexpr int MAX_EGG_SLOTS = 8;
inline constexpr int MAX_GIFT_INBOX_SLOTS = 8;
inline constexpr int MAX_FRIENDS = 20;

inline constexpr std::string_view GAME_NAME = "VESSA";

} // namespace tovan::Settings
