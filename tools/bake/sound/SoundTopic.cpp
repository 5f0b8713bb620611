/*
 * Plans one Ogg file for each sound in the score files of the art folder, with instruments read
 * once and shared by all scores.
 */
#include "bake/engine/Topic.h"
#include "bake/sound/Mixdown.h"
#include "bake/sound/Vorbis.h"

namespace bake::sound {
namespace {

void planSound(Plan& plan)
{
    const core::Path folder = plan.art() / "sound";
    const core::Path instrumentsFile = folder / "instruments.txt";
    const Instruments instruments = readInstruments(instrumentsFile);
    for (const core::Path& file : filesUnder(folder)) {
        if (file.extension() != ".score")
            continue;
        // Either file can change how a sound comes out, so both texts count as input.
        const std::string inputs = core::readFile(instrumentsFile) + core::readFile(file);
        for (const Score& score : readScores(file, instruments)) {
            // Captures a copy, since the list of scores lasts only for this loop.
            plan.add("sound/" + score.name, inputs, [score](Output& output) {
                output.file("audio/" + score.name + ".ogg", encodeVorbis(mixDown(score)));
            });
        }
    }
}

const Topic SOUND("sound", planSound);

} // namespace
} // namespace bake::sound
