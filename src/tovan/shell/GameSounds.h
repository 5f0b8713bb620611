#pragma once

namespace lib {
class AudioClass;
}

namespace tovan {

class AssetManagerClass;

/// Registers the loaded sounds under their names, and builds the music tracks and the sound groups from them.
void PreLoadAudio(lib::AudioClass& audio, const AssetManagerClass& assets);

} // namespace tovan
