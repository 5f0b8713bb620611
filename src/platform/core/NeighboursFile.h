#pragma once

#include <string_view>

/// The shipped list of the local social network's friends, of whom those who play are also the server's neighbours: a
/// JSON list of objects with these keys.
namespace core::NeighboursFile {

inline constexpr std::string_view NAME = "Neighbours.json";

inline constexpr std::string_view ID = "id";
inline constexpr std::string_view PERSON_NAME = "name";
/// The picture's path below the server's root.
inline constexpr std::string_view PICTURE = "picture";
/// Whether the friend plays, and so is a neighbour who takes and sends gifts.
inline constexpr std::string_view PLAYS = "plays";
inline constexpr std::string_view DRAGON_POINTS = "dragonPoints";

} // namespace core::NeighboursFile
