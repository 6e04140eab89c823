// The baseline: an empty Qt window of the maze window's size, shown until its first frame.
// With --label it shows one line of text, which is what makes Qt load its font database.

#include <QLabel>

#include "firstframe.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(690, 527);
    if (argc > 1 && QByteArray(argv[1]) == "--label")
        (new QLabel(QStringLiteral("Primo labirinto"), &window))->move(8, 8);
    bench::FirstFrame frame(&window);
    window.show();
    return QApplication::exec();
}
