#pragma once

namespace durnhollow::music_tracks {

// The clips the players and the keeper play, made at build time from
// assets/music. Clips under "music/" are long and are streamed, not decoded
// whole.
inline constexpr const char* tutorial_first = "music/tutorial1";
inline constexpr const char* tutorial_second = "music/tutorial2";
inline constexpr const char* tutorial_third = "music/tutorial3";
inline constexpr const char* background = "music/background";
// The main screen's own song, and the tag its player is kept under.
inline constexpr const char* oldsong = "music/oldsong";
inline constexpr const char* oldsong_tag = "oldsong";

}  // namespace durnhollow::music_tracks
