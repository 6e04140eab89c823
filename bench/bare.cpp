// The baseline: an empty Qt window of the maze window's size, shown until its first frame.

#include "firstframe.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(690, 527);
    bench::FirstFrame frame(&window);
    window.show();
    return QApplication::exec();
}
