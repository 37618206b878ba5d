// The game's sound as a player meets it: what reaches the output, one cue at a
// time, an output that sleeps between cues, and wave files that are not what a
// cue can be (or not files at all) played as silence without holding the game up.

#include "platform/cueplayer.h"
#include "platform/qtplatform.h"
#include "platform/waveloader.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <alsa/asoundlib.h>

#include <atomic>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The player writes a cue 100 ms at a time.
constexpr int period = cuerate / 10;

QString datafile(const char* name)
{
    return qEnvironmentVariable("ZEMBROLT_DATA") + QLatin1Char('/') + QLatin1String(name);
}

// The state an ALSA device was in when the player last closed one: a device
// that was given a cue and is still only prepared never played it.
std::atomic<int> stateatclose{-1};

// Runs run with the sound going to the output named (see the cue player).
void withoutput(const QByteArray& name, const std::function<void()>& run)
{
    const QByteArray chosen = qgetenv("ZEMBROLT_AUDIO");
    qputenv("ZEMBROLT_AUDIO", name);
    run();
    qputenv("ZEMBROLT_AUDIO", chosen);
}

// What a player would have heard while run ran: with ZEMBROLT_AUDIO naming a
// file, the output adds the samples to it as they would reach the speakers.
// Whatever plays must be made inside run, so that it picks that output.
QByteArray heard(const std::function<void()>& run)
{
    QTemporaryDir scratch;
    const QString output = scratch.filePath(QStringLiteral("sounded.raw"));
    withoutput(QFile::encodeName(output), run);
    QFile sounded(output);
    if (!sounded.open(QIODevice::ReadOnly))
        return QByteArray();
    return sounded.readAll();
}

// 16-bit samples loud enough to hear.
int loudsamples(const QByteArray& bytes)
{
    int loud = 0;
    for (int i = 0; i + 1 < bytes.size(); i += 2)
        if (std::abs(qFromUnaligned<qint16>(bytes.constData() + i)) > 1000)
            ++loud;
    return loud;
}

void put16(QByteArray& bytes, int at, quint16 value)
{
    qToLittleEndian(value, bytes.data() + at);
}

void put32(QByteArray& bytes, int at, quint32 value)
{
    qToLittleEndian(value, bytes.data() + at);
}

// A canonical wave file: the RIFF header, a 16-byte format chunk at 12 and the
// data chunk at 36, its samples from 44.
QByteArray wave(quint16 channels, quint32 rate, quint16 bits, const QByteArray& data)
{
    QByteArray bytes(44, '\0');
    bytes.replace(0, 4, "RIFF");
    put32(bytes, 4, quint32(36 + data.size()));
    bytes.replace(8, 8, "WAVEfmt ");
    put32(bytes, 16, 16);
    put16(bytes, 20, 1);
    put16(bytes, 22, channels);
    put32(bytes, 24, rate);
    put32(bytes, 28, rate * channels * bits / 8);
    put16(bytes, 32, quint16(channels * bits / 8));
    put16(bytes, 34, bits);
    bytes.replace(36, 4, "data");
    put32(bytes, 40, quint32(data.size()));
    return bytes + data;
}

// Loud 16-bit mono frames: a square wave.
QByteArray loudframes(int frames)
{
    QByteArray data(frames * 2, '\0');
    for (int i = 0; i < frames; ++i)
        put16(data, 2 * i, (i / 20) % 2 ? 12000 : quint16(-12000));
    return data;
}

QByteArray patched32(QByteArray bytes, int at, quint32 value)
{
    put32(bytes, at, value);
    return bytes;
}

QByteArray patched16(QByteArray bytes, int at, quint16 value)
{
    put16(bytes, at, value);
    return bytes;
}

// Voluntary and forced switches of the player's thread ("cues") so far: it
// wakes only when it switches.
qint64 playerswitches()
{
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (!comm.open(QIODevice::ReadOnly) || comm.readAll().trimmed() != "cues")
            continue;
        QFile status(tasks.filePath(task + QStringLiteral("/status")));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        qint64 switches = 0;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.contains("ctxt_switches:"))
                switches += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
        return switches;
    }
    return -1;
}

} // namespace

// The sound tests that play the game's own cue files.
#define NEEDDATA()                                                                                                     \
    if (qEnvironmentVariableIsEmpty("ZEMBROLT_DATA"))                                                                  \
        QSKIP("the game's data folder is not known here");

extern "C" int __real_snd_pcm_close(snd_pcm_t* pcm);
extern "C" int __wrap_snd_pcm_close(snd_pcm_t* pcm)
{
    stateatclose = snd_pcm_state(pcm);
    return __real_snd_pcm_close(pcm);
}

class SoundTest : public QObject {
    Q_OBJECT

private slots:
    // A cue reaches the output whole, sample for sample.
    void cuereachestheoutput()
    {
        NEEDDATA();
        const QByteArray cue = loadwave(datafile("2.wav"));
        QVERIFY(cue.size() > 20000);
        const QByteArray sounded = heard([&] {
            CuePlayer player;
            player.play(cue);
            QTRY_VERIFY(player.sounding());
            QTRY_VERIFY_WITH_TIMEOUT(!player.sounding(), 3000);
        });
        QCOMPARE(sounded, cue);
    }

    // One cue at a time: a new one stops the one sounding, and so does one
    // whose file is missing, unreadable or not a file at all.
    void newcuestopstheonesounding_data()
    {
        QTest::addColumn<QString>("next"); // a file name in a scratch folder, or "0.wav" of the game
        QTest::newRow("another cue") << QStringLiteral("0.wav");
        QTest::newRow("a missing file") << QStringLiteral("missing.wav");
        QTest::newRow("not a wave") << QStringLiteral("page.wav");
        QTest::newRow("a folder") << QStringLiteral("folder.wav");
        QTest::newRow("a named pipe") << QStringLiteral("pipe.wav");
        QTest::newRow("no name at all") << QString();
    }
    void newcuestopstheonesounding()
    {
        NEEDDATA();
        QFETCH(QString, next);
        QTemporaryDir scratch;
        QFile page(scratch.filePath(QStringLiteral("page.wav")));
        QVERIFY(page.open(QIODevice::WriteOnly) && page.write("<html>How To Play</html>") > 0);
        page.close();
        QVERIFY(QDir(scratch.path()).mkdir(QStringLiteral("folder.wav")));
        QCOMPARE(::mkfifo(QFile::encodeName(scratch.filePath(QStringLiteral("pipe.wav"))).constData(), 0600), 0);
        const QString path = next == QLatin1String("0.wav") ? datafile("0.wav")
                             : next.isEmpty()               ? QString()
                                                            : scratch.filePath(next);
        qint64 between = 0;
        const QByteArray sounded = heard([&] {
            QtPlatform game;
            QElapsedTimer clock;
            game.playwave(datafile("1.wav"));
            clock.start();
            QTest::qWait(300);
            game.playwave(path);
            between = clock.elapsed();
            QTest::qWait(2500); // longer than the first cue
        });
        const int first = loudsamples(loadwave(datafile("1.wav")));
        const int second = next == QLatin1String("0.wav") ? loudsamples(loadwave(datafile("0.wav"))) : 0;
        // The first cue up to the second request, a period more at most, then the second.
        const int heardfirst = loudsamples(sounded) - second;
        QVERIFY2(heardfirst > 0 && heardfirst <= (between + 1) * cuerate / 1000 + period && heardfirst < first / 2,
                 qPrintable(QStringLiteral("%1 of %2 after %3 ms").arg(heardfirst).arg(first).arg(between)));
    }

    // Many cues in a row, faster than any can sound: the last one is heard.
    void lastofmanycuesisheard()
    {
        NEEDDATA();
        const QByteArray longcue = loadwave(datafile("1.wav"));
        const QByteArray last = loadwave(datafile("0.wav"));
        const QByteArray sounded = heard([&] {
            CuePlayer player;
            for (int i = 0; i < 500; ++i)
                player.play(longcue);
            player.play(last);
            QTRY_VERIFY(player.sounding());
            QTRY_VERIFY_WITH_TIMEOUT(!player.sounding(), 5000);
        });
        // Before it, at most the first period of a long cue taken up and cut at once.
        QVERIFY(sounded.endsWith(last));
        const QByteArray before = sounded.left(sounded.size() - last.size());
        const int bytes = period * 2;
        QCOMPARE(before.size() % bytes, 0);
        for (int at = 0; at < before.size(); at += bytes)
            QVERIFY(before.mid(at, bytes) == longcue.left(bytes));
    }

    // A quiet game keeps no sound awake: the output closes once a cue has
    // played out, the player's thread then sleeps without a single wake-up, and
    // the next cue opens the output again and is heard whole.
    void outputsleepsbetweencues()
    {
        NEEDDATA();
        const QByteArray first = loadwave(datafile("0.wav"));
        const QByteArray second = loadwave(datafile("2.wav"));
        const QByteArray sounded = heard([&] {
            CuePlayer player;
            QVERIFY(!player.sounding());
            player.play(first);
            QTRY_VERIFY(player.sounding());
            QTRY_VERIFY_WITH_TIMEOUT(!player.sounding(), 2000);
            const qint64 before = playerswitches();
            QVERIFY(before > 0);
            QTest::qWait(500);
            QCOMPARE(playerswitches(), before);
            player.play(second);
            QTRY_VERIFY(player.sounding());
            QTRY_VERIFY_WITH_TIMEOUT(!player.sounding(), 2000);
        });
        QCOMPARE(sounded, first + second);
    }

    // The system's sound is reached through ALSA: its "null" device takes the
    // cue, plays it and closes after it like any other; with no device at all
    // the game runs silent. The cue is the shortest there is (New Game's, 90 ms,
    // less than what the player hands a device at a time).
    void alsadevices_data()
    {
        QTest::addColumn<QByteArray>("device");
        QTest::addColumn<bool>("plays");
        QTest::newRow("the null device") << QByteArray("null") << true;
        QTest::newRow("no such device") << QByteArray("no-such-device") << false;
    }
    void alsadevices()
    {
        NEEDDATA();
        QFETCH(QByteArray, device);
        QFETCH(bool, plays);
        withoutput(device, [&] {
            stateatclose = -1;
            CuePlayer player;
            player.play(loadwave(datafile("0.wav")));
            if (plays) {
                QTRY_COMPARE(player.started(), quint64(1));
            } else {
                QTest::qWait(100);
                QCOMPARE(player.started(), quint64(0));
            }
            QTRY_VERIFY_WITH_TIMEOUT(!player.sounding(), 2000);
            if (plays)
                QVERIFY2(stateatclose != SND_PCM_STATE_PREPARED && stateatclose != -1,
                         "the device was given the cue but never started playing it");
        });
    }

    // What a cue's file can be, and what is played as silence: the sizes in a
    // header are checked before any use, so no file crashes the game or makes
    // it read or work for long.
    void wavefiles_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("samples"); // at 44.1 kHz; 0 for silence

        const QByteArray tenth = loudframes(4410);
        const QByteArray plain = wave(1, 44100, 16, tenth);
        QTest::newRow("a cue's own form") << plain << 4410;
        QTest::newRow("8-bit stereo at 22.05 kHz") << wave(2, 22050, 8, QByteArray(22050 * 2, char(240))) << 44100;
        QTest::newRow("stereo at 96 kHz") << wave(2, 96000, 16, QByteArray(96000 * 4, '\x40')) << 44100;
        QTest::newRow("the lowest rate, 8 kHz") << wave(1, 8000, 16, loudframes(800)) << 4410;
        QTest::newRow("ten seconds, the longest cue") << wave(1, 8000, 8, QByteArray(80000, '\x10')) << 441000;
        QByteArray listfirst = plain;
        listfirst.insert(36, QByteArray("LIST\x03\0\0\0abc\0", 12)); // odd length, padded
        QTest::newRow("a chunk of odd length before the samples") << listfirst << 4410;
        QByteArray longformat = patched32(plain, 16, 18);
        longformat.insert(36, QByteArray(2, '\0'));
        QTest::newRow("a format chunk with its extra size field") << longformat << 4410;
        QTest::newRow("samples of odd length") << patched32(plain + "x", 40, quint32(tenth.size() + 1)) << 4410;

        QTest::newRow("65,580 bytes at 1 Hz") << wave(1, 1, 16, QByteArray(65536, '\x40')) << 0;
        QTest::newRow("1 KB at 1 Hz") << wave(1, 1, 16, QByteArray(980, '\x40')) << 0;
        QTest::newRow("just under 8 kHz") << wave(1, 7999, 16, tenth) << 0;
        QTest::newRow("just over 96 kHz") << wave(1, 96001, 16, tenth) << 0;
        QTest::newRow("no rate") << wave(1, 0, 16, tenth) << 0;
        QTest::newRow("longer than ten seconds") << wave(1, 8000, 8, QByteArray(80001, '\x10')) << 0;
        QTest::newRow("no channels") << wave(0, 44100, 16, tenth) << 0;
        QTest::newRow("three channels") << wave(3, 44100, 16, QByteArray(4410 * 6, '\x40')) << 0;
        QTest::newRow("24 bits") << wave(1, 44100, 24, QByteArray(4410 * 3, '\x40')) << 0;
        QTest::newRow("floating point") << patched16(wave(1, 44100, 32, QByteArray(4410 * 4, '\x40')), 20, 3) << 0;
        QTest::newRow("compressed") << patched16(plain, 20, 2) << 0;
        QTest::newRow("frames wider than the format") << patched16(plain, 32, 4) << 0;
        QTest::newRow("frames of no width") << patched16(plain, 32, 0) << 0;
        QTest::newRow("no samples") << wave(1, 44100, 16, QByteArray()) << 0;
        QTest::newRow("one byte of a 16-bit frame") << wave(1, 44100, 16, QByteArray(1, '\x40')) << 0;
        QTest::newRow("samples longer than the file") << patched32(plain, 40, 0xffffffff) << 0;
        QTest::newRow("samples cut short") << plain.left(plain.size() - 1) << 0;
        QTest::newRow("a format chunk longer than the file") << patched32(plain, 16, 0xfffffff0) << 0;
        QTest::newRow("a format chunk too short") << patched32(plain, 16, 14) << 0;
        QByteArray nofmt = plain;
        nofmt.replace(12, 4, "junk");
        QTest::newRow("samples before any format") << nofmt << 0;
        QTest::newRow("no samples chunk") << plain.left(36) << 0;
        QTest::newRow("not a wave") << QByteArray("<html><body>How To Play</body></html>") << 0;
        QTest::newRow("a RIFF file of another kind") << QByteArray(plain).replace(8, 4, "AVI ") << 0;
        QTest::newRow("empty") << QByteArray() << 0;
        for (const int cut : {4, 11, 12, 19, 35, 43})
            QTest::newRow(qPrintable(QStringLiteral("the header cut at %1 bytes").arg(cut))) << plain.left(cut) << 0;
    }
    void wavefiles()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, samples);
        const QByteArray cue = decodewave(file);
        QCOMPARE(cue.size(), samples * 2);
        // What is written to a file loads the same way.
        QTemporaryDir scratch;
        QFile written(scratch.filePath(QStringLiteral("9.wav")));
        QVERIFY(written.open(QIODevice::WriteOnly));
        QCOMPARE(written.write(file), file.size());
        written.close();
        QCOMPARE(loadwave(written.fileName()), cue);
    }

    // Samples come through as they are, and converted ones keep their sound.
    void samplesconvert()
    {
        const QByteArray tenth = loudframes(4410);
        QCOMPARE(decodewave(wave(1, 44100, 16, tenth)), tenth);
        QByteArray stereo; // left loud, right silent: the mix is half as loud
        for (int i = 0; i < 4410; ++i)
            stereo += tenth.mid(2 * i, 2) + QByteArray(2, '\0');
        const QByteArray mixed = decodewave(wave(2, 44100, 16, stereo));
        QCOMPARE(qFromLittleEndian<qint16>(mixed.constData()), qint16(-6000));
        const QByteArray widened = decodewave(wave(1, 44100, 8, QByteArray("\xff\x00\x80", 3)));
        QCOMPARE(widened.size(), 6);
        const auto* w = reinterpret_cast<const qint16*>(widened.constData());
        QCOMPARE(w[0], qint16(127 * 256));
        QCOMPARE(w[1], qint16(-128 * 256));
        QCOMPARE(w[2], qint16(0));
        // A square wave at half the rate: twice the samples, just as loud.
        const QByteArray doubled = decodewave(wave(1, 22050, 16, loudframes(2205)));
        QCOMPARE(doubled.size(), 4410 * 2);
        QVERIFY(loudsamples(doubled) > 4000);
    }

    // A huge file (238 MB here, at 5,512 Hz) is refused from its size alone,
    // without being read.
    void hugefileisnotread()
    {
        QTemporaryDir scratch;
        const QString path = scratch.filePath(QStringLiteral("1.wav"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const qint64 size = 238LL * 1000 * 1000;
        QVERIFY(file.write(wave(1, 5512, 16, QByteArray())) == 44);
        QVERIFY(file.resize(size)); // a hole, not written data
        QVERIFY(file.seek(40));
        QByteArray length(4, '\0');
        put32(length, 0, quint32(size - 44));
        QVERIFY(file.write(length) == 4);
        file.close();
        QCOMPARE(loadwave(path), QByteArray());
    }

    // Something other than a regular file in a cue's place is refused at once:
    // the game never waits on a pipe nor reads a device. A pipe that the load
    // did wait on is released by a writer, so the test ends either way.
    void onlyregularfilesload_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a named pipe") << QStringLiteral("pipe");
        QTest::newRow("a link to a named pipe") << QStringLiteral("link to pipe");
        QTest::newRow("a folder") << QStringLiteral("folder");
        QTest::newRow("a link to an endless device") << QStringLiteral("link to device");
        QTest::newRow("a link to nowhere") << QStringLiteral("dangling link");
    }
    void onlyregularfilesload()
    {
        QFETCH(QString, kind);
        QTemporaryDir scratch;
        const QByteArray pipe = QFile::encodeName(scratch.filePath(QStringLiteral("pipe")));
        QCOMPARE(::mkfifo(pipe.constData(), 0600), 0);
        const QString path = scratch.filePath(QStringLiteral("9.wav"));
        const QByteArray native = QFile::encodeName(path);
        if (kind == QLatin1String("pipe"))
            QCOMPARE(::mkfifo(native.constData(), 0600), 0);
        else if (kind == QLatin1String("link to pipe"))
            QVERIFY(QFile::link(QFile::decodeName(pipe), path));
        else if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(path));
        else if (kind == QLatin1String("link to device"))
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        else
            QVERIFY(QFile::link(scratch.filePath(QStringLiteral("gone")), path));
        auto loaded = std::async(std::launch::async, [&] { return loadwave(path); });
        if (loaded.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
            const int writer = ::open(native.constData(), O_WRONLY | O_NONBLOCK);
            ::close(writer);
            QFAIL("the load waited on what stands in the cue's place");
        }
        QCOMPARE(loaded.get(), QByteArray());
    }
};

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SoundTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_sound.moc"
