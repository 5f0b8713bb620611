#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzz {

/// A property that must hold for every input. Aborting makes the fuzzer keep the input that broke it.
inline void expect(bool holds, const char* property)
{
    if (!holds) {
        std::fprintf(stderr, "fuzz: %s does not hold\n", property);
        std::abort();
    }
}

/// A text that must come back as it was.
inline void expectSame(const std::string& back, const std::string& was, const char* property)
{
    if (back != was)
        std::fprintf(stderr, "fuzz: was \"%s\"\nfuzz: is  \"%s\"\n", was.c_str(), back.c_str());
    expect(back == was, property);
}

} // namespace fuzz
