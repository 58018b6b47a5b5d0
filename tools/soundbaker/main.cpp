/*
 * Bakes a sound file into a WAV file, using the instruments read first. Errors from any step end
 * up in main, which prints them and returns 1.
 */
#include <fstream>
#include <iostream>

#include "soundbaker/Mixdown.h"
#include "soundbaker/SoundReader.h"
#include "soundbaker/WavEncoder.h"

using namespace soundbaker;

namespace {

/// Runs `work` on the opened file and puts the file's name before whatever goes wrong.
template <class Stream>
auto WithFile(const std::string& path, auto work) try {
    Stream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot be opened");
    return work(file);
} catch (const std::exception& error) {
    throw std::runtime_error(path + ": " + error.what());
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 4) throw std::runtime_error("usage: soundbaker INSTRUMENTS.yaml SOUND.yaml OUTPUT.wav");
    const Instruments instruments = WithFile<std::ifstream>(argv[1], ReadInstruments);
    const Channels mix =
        WithFile<std::ifstream>(argv[2], [&](std::istream& file) { return MixDown(ReadSound(file, instruments)); });
    // The output is opened only after mixing has succeeded, so faulty input leaves an existing
    // file untouched.
    WithFile<std::ofstream>(argv[3], [&](std::ostream& file) {
        // Flushing here brings out a failed write while it can still be reported; the destructor
        // would swallow it.
        if (!(file << EncodeWav(mix) << std::flush)) throw std::runtime_error("cannot be written");
    });
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
