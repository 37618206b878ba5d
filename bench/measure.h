#pragma once
// What the benchmark programs report about themselves, read from the kernel's
// accounting: CPU time, wake-ups (context switches of the whole process), peak and
// resident memory. Each program prints "name<TAB>value" lines for bench/run.sh.

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>

namespace bench {

inline void runfor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

inline double cpuseconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// A field of /proc/<file> such as "VmHWM:", in its own unit (kB for memory).
inline long procfield(const QString& file, const char* field)
{
    QFile status(file);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toLong();
    return 0;
}

inline long peakkib()
{
    return procfield(QStringLiteral("/proc/self/status"), "VmHWM:");
}

inline long residentkib()
{
    return procfield(QStringLiteral("/proc/self/status"), "VmRSS:");
}

// Every time a thread of this process went to sleep and was woken again (or was
// taken off the CPU): the kernel's count for the whole process, threads that
// have ended included.
inline long wakeups()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_nvcsw + usage.ru_nivcsw;
}

// Runs the event loop for ms and prints the CPU per minute and wake-ups per second it cost.
inline void measureloop(const char* what, int ms)
{
    // The readings themselves cost CPU: they stay outside the span measured.
    const long woken = wakeups();
    const double cpu = cpuseconds();
    runfor(ms);
    const double used = cpuseconds() - cpu;
    std::printf("%s cpu\t%.3f\n", what, used * 60000.0 / ms);
    std::printf("%s wakeups\t%.1f\n", what, (wakeups() - woken) * 1000.0 / ms);
}

inline void report(const char* what, double value)
{
    std::printf("%s\t%.3f\n", what, value);
}

} // namespace bench
