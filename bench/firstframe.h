#pragma once

// Start-up figures of one process: the time from its launch (BENCH_LAUNCH_NS, the monotonic
// clock as the launcher read it just before starting us) to the first frame of `window`, and the
// peak resident memory at that moment. Printed as "<ms> <KiB>", then the process ends.

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>

namespace bench {

class FirstFrame : public QObject {
public:
    explicit FirstFrame(QWidget *window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The paint runs right after this filter; the frame is out when the loop comes back.
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QMetaObject::invokeMethod(qApp, &report, Qt::QueuedConnection);
        }
        return false;
    }

private:
    static void report()
    {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        const long long launched = qEnvironmentVariable("BENCH_LAUNCH_NS").toLongLong();
        const long long nanos = now.tv_sec * 1000000000LL + now.tv_nsec - launched;
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("%.3f %ld\n", static_cast<double>(nanos) / 1e6, usage.ru_maxrss);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    bool m_seen = false;
};

}  // namespace bench
