#pragma once

#include <cstddef>

/// A player's id on a social network, as the local network hands it out and the game's server keeps it.
namespace core::SocialId {

/// In bytes; the server keeps no longer one.
inline constexpr std::size_t LONGEST = 64;

} // namespace core::SocialId
