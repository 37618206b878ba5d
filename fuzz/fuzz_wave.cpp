// Feeds arbitrary bytes to the wave loader: it must come back with a cue in the
// one form every cue plays in, or with silence, never crash, hang or read past
// the bytes it was given.

#include "platform/waveloader.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A copy of exactly the input, so the address sanitizer sees any read past it.
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QByteArray samples = decodewave(bytes);
    // Whole 16-bit samples, ten seconds at most.
    if (samples.size() % 2 != 0 || samples.size() > 10 * cuerate * 2)
        __builtin_trap();
    return 0;
}
