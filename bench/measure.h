#pragma once
// What the benchmark programs report about themselves, read from the kernel's
// accounting: CPU time, wake-ups (context switches of the whole process), peak and
// resident memory, and the CPU their X server spent meanwhile (bench/run.sh gives
// each program an X server of its own and its process id in BENCH_XSERVER_PID).
// Each program prints "name<TAB>value" lines for bench/run.sh.

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/resource.h>
#include <unistd.h>
#endif

#include <cstdio>

namespace bench {

inline void runfor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

#ifdef Q_OS_WIN
// On Windows (under Wine) the CPU of the program's own threads; the kernel's
// counts of wake-ups and the X server's CPU are not there to read.
inline double cpuseconds()
{
    FILETIME created, ended, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user);
    const auto seconds = [](const FILETIME& time) {
        return double((quint64(time.dwHighDateTime) << 32) | time.dwLowDateTime) / 1e7;
    };
    return seconds(kernel) + seconds(user);
}
inline double xservercpuseconds()
{
    return 0;
}
inline long wakeups()
{
    return 0;
}
inline long peakkib()
{
    return 0;
}
inline long anonymouskib()
{
    return 0;
}
#else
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

// The CPU seconds the program's X server has spent so far, or 0 when unknown.
inline double xservercpuseconds()
{
    const QByteArray pid = qgetenv("BENCH_XSERVER_PID");
    QFile stat(QStringLiteral("/proc/%1/stat").arg(QString::fromLatin1(pid)));
    if (pid.isEmpty() || !stat.open(QIODevice::ReadOnly))
        return 0;
    // The fields after the command's name, which ends at the last ')': user
    // and system time are the 12th and 13th of them.
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return 0;
    return double(fields[11].toLongLong() + fields[12].toLongLong()) / double(sysconf(_SC_CLK_TCK));
}

inline long peakkib()
{
    return procfield(QStringLiteral("/proc/self/status"), "VmHWM:");
}

// Resident memory of the program's own (its heap and stacks), without the
// pages of its files, which the kernel may drop and read back at any time.
inline long anonymouskib()
{
    return procfield(QStringLiteral("/proc/self/status"), "RssAnon:");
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
#endif

// Runs the event loop for ms and prints the CPU per minute and wake-ups per
// second it cost, and the CPU per minute with the X server's counted too.
inline void measureloop(const char* what, int ms)
{
    // The readings themselves cost CPU: they stay outside the span measured.
    const long woken = wakeups();
    const double server = xservercpuseconds();
    const double cpu = cpuseconds();
    runfor(ms);
    const double used = cpuseconds() - cpu;
    const double served = xservercpuseconds() - server;
    std::printf("%s cpu\t%.3f\n", what, used * 60000.0 / ms);
    std::printf("%s cpu with x\t%.3f\n", what, (used + served) * 60000.0 / ms);
    std::printf("%s wakeups\t%.1f\n", what, (wakeups() - woken) * 1000.0 / ms);
}

inline void report(const char* what, double value)
{
    std::printf("%s\t%.3f\n", what, value);
}

} // namespace bench
