#pragma once

#include <cstdint>

namespace host {

class Mixer;

/// Feeds the system's sound device from a mixer for as long as it exists. Where there is no sound device, the mixer
/// stays inaudible. The device owns it.
class Speaker final {
public:
    explicit Speaker(Mixer& mixer);
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker();

private:
    Mixer& _mixer;
    std::uint32_t _output = 0;
};

} // namespace host
