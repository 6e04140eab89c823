#pragma once

#include <QString>
#include <QTemporaryFile>
#include <cstdio>
#include <unistd.h>

// Runs `f` with standard error sent to a file, and returns what it printed.
template <typename F>
QString stderrOf(F f)
{
    std::fflush(stderr);
    QTemporaryFile capture;
    capture.open();
    const int saved = dup(2);
    dup2(capture.handle(), 2);
    f();
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    capture.seek(0);
    return QString::fromUtf8(capture.readAll());
}
