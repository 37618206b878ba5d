#include "platform/waveloader.h"

#include "platform/datafile.h"

#include <QtEndian>

#include <cstring>

namespace {

constexpr quint32 lowestrate = 8000;
constexpr quint32 highestrate = 96000;
constexpr qint64 longestseconds = 10;
// The longest cue at the highest rate, in stereo at 16 bits, with room for the
// header and a few chunks the writer added; a bigger file is never read.
constexpr qint64 largestfile = highestrate * 4 * longestseconds + 65536;

struct Format {
    quint16 channels = 0;
    quint16 bits = 0;
    quint32 rate = 0;
};

quint16 le16(const char* at)
{
    return qFromLittleEndian<quint16>(at);
}

quint32 le32(const char* at)
{
    return qFromLittleEndian<quint32>(at);
}

// The format chunk of a cue: plain PCM in one of the shapes a cue can have.
bool readformat(const char* chunk, quint32 length, Format& format)
{
    if (length < 16 || le16(chunk) != 1)
        return false;
    format.channels = le16(chunk + 2);
    format.rate = le32(chunk + 4);
    format.bits = le16(chunk + 14);
    const quint16 blockalign = le16(chunk + 12);
    return (format.channels == 1 || format.channels == 2) && (format.bits == 8 || format.bits == 16)
           && format.rate >= lowestrate && format.rate <= highestrate
           && blockalign == format.channels * format.bits / 8;
}

// One frame of the file as one 16-bit sample: the channels mixed, 8-bit samples
// (unsigned, centred on 128) widened.
qint16 monosample(const char* frame, const Format& format)
{
    int sum = 0;
    for (int channel = 0; channel < format.channels; ++channel)
        sum += format.bits == 8 ? (quint8(frame[channel]) - 128) * 256 : qint16(le16(frame + 2 * channel));
    return qint16(sum / format.channels);
}

// The frames at the cues' rate, each output sample drawn on a straight line
// between the two input frames around it.
QByteArray convert(const char* data, qint64 frames, const Format& format)
{
    const qint64 blockalign = format.channels * format.bits / 8;
    const qint64 out = frames * cuerate / format.rate;
    QByteArray samples(out * 2, Qt::Uninitialized);
    auto* to = reinterpret_cast<qint16*>(samples.data());
    for (qint64 i = 0; i < out; ++i) {
        const qint64 place = i * format.rate; // in input frames, times cuerate
        const qint64 first = place / cuerate;
        const qint64 second = qMin(first + 1, frames - 1);
        const qint64 weight = place % cuerate;
        const qint64 a = monosample(data + first * blockalign, format);
        const qint64 b = monosample(data + second * blockalign, format);
        to[i] = qint16(a + (b - a) * weight / cuerate);
    }
    return samples;
}

} // namespace

QByteArray decodewave(const QByteArray& file)
{
    const char* bytes = file.constData();
    const qint64 size = file.size();
    if (size < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0)
        return QByteArray();
    Format format;
    bool formatread = false;
    qint64 at = 12;
    // Chunk by chunk; every length is checked against what the file still holds
    // before it is used.
    while (size - at >= 8) {
        const char* chunk = bytes + at;
        const quint32 length = le32(chunk + 4);
        if (length > size - at - 8)
            return QByteArray(); // cut short
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (!readformat(chunk + 8, length, format))
                return QByteArray();
            formatread = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!formatread)
                return QByteArray();
            const qint64 frames = length / (format.channels * format.bits / 8);
            if (frames == 0 || frames > qint64(format.rate) * longestseconds)
                return QByteArray();
            return convert(chunk + 8, frames, format);
        }
        at += 8 + qint64(length) + (length & 1); // a chunk of odd length is padded to even
    }
    return QByteArray();
}

QByteArray loadwave(const QString& path)
{
    QByteArray file;
    if (!readdatafile(path, largestfile, file))
        return QByteArray();
    return decodewave(file);
}
