#pragma once

#include "platform/core/Value.h"

#include <cstdint>
#include <functional>

namespace lib::Common {

/// One bit for each topic; a message names one or several.
enum LogChannel : std::uint32_t {
    LOG_NONE = 0,
    LOG_SYSTEM = 1 << 0,
    LOG_PERFORMANCE = 1 << 1,
    LOG_MEMORY = 1 << 2,
    LOG_DISPLAY = 1 << 3,
    LOG_AUDIO = 1 << 4,
    LOG_PLATFORM = 1 << 5,
    LOG_SOCIAL = 1 << 6,
    LOG_INGAME_STORE = 1 << 7,
    LOG_APPREQUESTS = 1 << 8,
    LOG_JAVASCRIPT = 1 << 9,
    LOG_LOCALE = 1 << 10,
    LOG_NETWORK = 1 << 11,
    LOG_ADS = 1 << 12,
    LOG_GAME_ERROR = 1 << 16,
    LOG_GAME_WARNING = 1 << 17,
    LOG_GAME_INFO = 1 << 18,
    LOG_GAME_DEBUG = 1 << 19,
    LOG_GAME = 1 << 20,
    LOG_GAME_DATA = 1 << 21,
    LOG_GAME_SERVER = 1 << 22,
    LOG_GAME_BREEDING = 1 << 23,
    LOG_GAME_TREASURE = 1 << 24,
    LOG_GAME_PREY = 1 << 25,
    LOG_GAME_PONDSIZE = 1 << 26,
    LOG_ALL = 0xFFFFFFFF,
};

/// The channels that are ever written. Test against it before building a costly message.
inline constexpr std::uint32_t LOG_CHANNELS = LOG_LOCALE | LOG_GAME_ERROR | LOG_GAME_SERVER | LOG_GAME_TREASURE;

// Switches for a developer to turn on; the game ships with all of them off.

/// Lines go to standard error.
inline bool allowTrace = false;
/// Lines are collected for `GetDebugText`.
inline bool allowDebug = false;
/// With either of the others, lines also go to a dated file in the user's documents folder.
inline bool logToFile = false;

void OutputAppendText(std::string_view text, std::uint32_t channel = LOG_GAME_DEBUG);
std::string GetDebugText();

/// The names of the channel's bits, joined by "|".
std::string LogChannelName(std::uint32_t channel);

/// Logs a tree's keys and values, indented by level, or appends them to `output` as "key:value,key:value".
void DebugPrintObjectKeyValues(const core::Value& object, int level = 1, std::uint32_t channel = LOG_GAME_DEBUG,
                               std::string* output = nullptr);

} // namespace lib::Common

namespace lib {

/// How library objects reach whoever made them. A silent error is only reported; any other is fatal to the game state.
using ErrorHandler = std::function<void(const std::string& message, bool silent)>;
using LogFunction = std::function<void(std::string_view text, std::uint32_t channel)>;

} // namespace lib
