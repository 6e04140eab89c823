/*
 * Builds the first maze's window twice, once with the caller's change and once untouched, and
 * compares the two grabbed pictures pixel by pixel.
 */
#include "stripcontrol.h"

#include <QImage>
#include <QTest>

#include "levels/leveldefinition.h"
#include "window/form/mazeform.h"
#include "window/mazewindow.h"

strip::Difference strip::withoutControl(platform::Desktop &desktop, platform::Sound &sound, QRect place,
                                        const std::function<void(window::MazeForm &)> &remove)
{
    const auto picture = [&](bool whole) {
        const auto formOwner = window::makeMazeWindow(levels::levelDefinition(1), desktop, sound);
        window::MazeForm &form = *formOwner;
        if (!whole)
            remove(form);
        form.show();
        if (!QTest::qWaitForWindowExposed(&form))
            qFatal("the maze window is not shown");
        return form.grab().toImage();
    };
    // The changed window is pictured first; each call builds a fresh form, so the change cannot
    // carry over into the untouched picture.
    const QImage without = picture(false), with = picture(true);
    Difference d{with.size()};
    if (with.size() != without.size()) {
        // Pictures of different sizes cannot be paired pixel by pixel, so both counts get the full
        // area: 690 x 527 gives 363630 each.
        d.inside = d.outside = with.width() * with.height();
        return d;
    }
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y))
                ++(place.contains(x, y) ? d.inside : d.outside);
    return d;
}
