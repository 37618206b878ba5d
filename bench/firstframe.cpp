// Starts a program on the current X display and prints how long it took until
// the X server first reported drawing on the screen: the first frame the
// player sees. The program is ended once it has been seen.
//   firstframe <seconds to wait> <program> [arguments...]

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: firstframe <seconds> <program> [arguments...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    int damageevent = 0;
    int damageerror = 0;
    if (!display || !XDamageQueryExtension(display, &damageevent, &damageerror)) {
        std::fprintf(stderr, "firstframe: no X display with the damage extension\n");
        return 1;
    }
    // Damage to the root window covers everything drawn inside it.
    const Damage damage = XDamageCreate(display, DefaultRootWindow(display), XDamageReportNonEmpty);
    // A new damage record starts with the whole screen damaged: clear it first.
    XSync(display, False);
    XDamageSubtract(display, damage, None, None);
    XSync(display, False);
    while (XPending(display)) {
        XEvent event;
        XNextEvent(display, &event);
    }

    using clock = std::chrono::steady_clock;
    const clock::time_point start = clock::now();
    const pid_t child = fork();
    if (child == 0) {
        close(ConnectionNumber(display));
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    const clock::time_point deadline = start + std::chrono::seconds(std::atoi(argv[1]));
    double seen = -1;
    while (seen < 0 && clock::now() < deadline) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == damageevent + XDamageNotify && seen < 0)
                seen = std::chrono::duration<double, std::milli>(clock::now() - start).count();
        }
        if (seen >= 0)
            break;
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        poll(&fd, 1, 10);
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    if (seen < 0) {
        std::printf("first frame\tnot seen\n");
        return 1;
    }
    std::printf("first frame\t%.1f\n", seen);
    return 0;
}
