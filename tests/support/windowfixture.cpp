/*
 * Opens, hands out and tears down the one maze window a test works on.
 */
#include "windowfixture.h"

#include <QGuiApplication>
#include <QTest>

#include "formdriver.h"
#include "mazedriver.h"
#include "window/form/mazeform.h"
#include "window/mazewindow.h"

// Defined here because destroying the unique_ptr needs the complete MazeForm, which the header
// only declares.
WindowFixture::~WindowFixture() = default;

window::MazeForm &WindowFixture::open(int level)
{
    form = maze::shown(level, desktop, sound);
    return *form;
}

window::MazeWindow WindowFixture::parts()
{
    return window::MazeWindow::of(*form);
}

void WindowFixture::forgetDesktop()
{
    desktop = RecordingDesktop();
}

void WindowFixture::closeWindow()
{
    // A test that opened no window has nothing to release.
    if (form)
        drive::release(form.get(), QPoint(1, 1));
    form.reset();
    QVERIFY(!QGuiApplication::overrideCursor());
}
