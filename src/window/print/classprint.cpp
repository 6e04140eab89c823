#include "window/print/classprint.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "assets/pictures.h"
#include "levels/board.h"
#include "rules/walls.h"
#include "window/end/cards.h"
#include "window/form/text.h"

namespace window::print {

namespace {

using levels::TextId;

// A grey copy, so that the paper shows no colour a child might take for the route.
QImage grey(assets::Picture picture)
{
    QImage image = assets::pixmap(picture, 4).toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int g = qGray(row[x]);
            row[x] = qRgba(g, g, g, qAlpha(row[x]));
        }
    }
    return image;
}

// The steps' dots: light enough to write over, dark enough to count.
const QColor dotGrey(150, 150, 150);
// The floor mat's squares and their middles, where the robot stands.
const QColor matLine(170, 170, 170);
const QColor matDot(110, 150, 225);
const QColor ink(40, 40, 40);

constexpr qreal a4Width = 210, a4Height = 297;
constexpr qreal matMargin = 15;  // room for the marks and the words, past what most printers leave
constexpr qreal unitsPerMillimetre = 10;

// A PDF of A4 pages drawn with no margin, in tenths of a millimetre.
struct Pdf {
    QByteArray bytes;
    QBuffer buffer{&bytes};
    QPdfWriter writer{&buffer};
    QPainter painter;

    explicit Pdf(const QString &title, bool landscape = false)
    {
        buffer.open(QIODevice::WriteOnly);
        writer.setPageLayout(layout(landscape));
        writer.setResolution(1200);
        writer.setTitle(title);
        writer.setCreator(window::text(TextId::ApplicationTitle));
        painter.begin(&writer);
        scale();
    }
    static QPageLayout layout(bool landscape)
    {
        return QPageLayout(QPageSize(QPageSize::A4), landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                           QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    }
    void scale()
    {
        const qreal s = writer.resolution() / 25.4 / unitsPerMillimetre;
        painter.resetTransform();
        painter.scale(s, s);
    }
    void newPage()
    {
        writer.newPage();
        scale();
    }
    QByteArray finish()
    {
        painter.end();
        buffer.close();
        return bytes;
    }
};

QRectF mm(qreal x, qreal y, qreal w, qreal h)
{
    return QRectF(x * unitsPerMillimetre, y * unitsPerMillimetre, w * unitsPerMillimetre, h * unitsPerMillimetre);
}

QFont font(qreal millimetres, bool bold = false)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(std::max(1, qRound(millimetres * unitsPerMillimetre)));
    f.setBold(bold);
    return f;
}

// Text in a box, its font made smaller until it fits.
void fitText(QPainter &p, const QRectF &box, int flags, const QString &words, qreal millimetres, bool bold = false)
{
    QFont f = font(millimetres, bold);
    while (f.pixelSize() > 8) {
        const QRectF needs = QFontMetricsF(f).boundingRect(box, flags, words);
        if (needs.width() <= box.width() && needs.height() <= box.height())
            break;
        f.setPixelSize(f.pixelSize() * 9 / 10);
    }
    p.setFont(f);
    p.drawText(box, flags, words);
}

// The maze in board pixels: the dots of its steps under its walls, the animal and the face.
void paintBoard(QPainter &p, const levels::LevelDefinition &level, const StepGrid &grid, qreal dotRadius)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(dotGrey);
    for (int r = 1; r <= grid.rows; ++r)
        for (int c = 1; c <= grid.columns; ++c)
            p.drawEllipse(grid.place(c, r), dotRadius, dotRadius);
    p.restore();
    for (const levels::Wall &wall : level.muri)
        if (wall.width > 0 && wall.height > 0)
            p.fillRect(QRectF(wall.left, wall.top, wall.width, wall.height), Qt::black);
    const auto place = [&](assets::Picture picture, levels::PointF at) {
        const QSize size = assets::logicalSize(picture);
        p.drawImage(QRectF(at.x, at.y, size.width(), size.height()), grey(picture));
    };
    place(assets::animal(level.immagineAnimale), level.tartaInizio);
    place(assets::Picture::Smile, level.faccinaUscita);
}

// Draws the board as large as `room` allows, centred across it, from its top.
void paintBoardIn(QPainter &p, const levels::LevelDefinition &level, const QRectF &room)
{
    const qreal scale = std::min(room.width() / levels::boardWidth, room.height() / levels::boardHeight);
    p.save();
    p.translate(room.left() + (room.width() - scale * levels::boardWidth) / 2, room.top());
    p.scale(scale, scale);
    paintBoard(p, level, stepGrid(level), 1.0);
    p.restore();
}

QString mazeName(const levels::LevelDefinition &level)
{
    return level.mazeLabel[0] != '\0' ? window::levelText(level, TextId::PrintTitle) : window::text(level.nomeLivello);
}

// A card as the plan mode draws it, `side` tenths of a millimetre high.
void paintCard(QPainter &p, cards::Card card, QPointF at, qreal side)
{
    p.save();
    p.translate(at);
    const qreal s = side / cards::height;
    p.scale(s, s);
    cards::paint(p, card, QRect(0, 0, cards::width(card), cards::height), cards::Colours::Classroom);
    p.restore();
}

TextId cardWord(rules::Move move)
{
    switch (move) {
    case rules::Move::Forward:
        return TextId::PlanForwardCard;
    case rules::Move::CounterClockwise:
        return TextId::PlanLeftCard;
    case rules::Move::Clockwise:
        break;
    }
    return TextId::PlanRightCard;
}

// A wall on the floor, 37.5 mm wide: outlined and hatched, not filled, to spare the toner.
void hatchWall(QPainter &p, const QRectF &wall, qreal millimetresPerPixel)
{
    p.save();
    p.setClipRect(wall, Qt::IntersectClip);
    p.setPen(QPen(Qt::black, 1.5 / millimetresPerPixel));
    const qreal spacing = 8 / millimetresPerPixel;
    for (qreal d = -wall.height(); d < wall.width(); d += spacing)
        p.drawLine(QPointF(wall.left() + d, wall.bottom()), QPointF(wall.left() + d + wall.height(), wall.top()));
    p.setPen(QPen(Qt::black, 3 / millimetresPerPixel, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRect(wall.adjusted(1.5 / millimetresPerPixel, 1.5 / millimetresPerPixel, -1.5 / millimetresPerPixel,
                             -1.5 / millimetresPerPixel));
    p.restore();
}

// The tile of the mat on one page, in millimetres of the page.
QSizeF tileSize(bool landscape)
{
    const QSizeF portrait(a4Width - 2 * matMargin, a4Height - 2 * matMargin);
    return landscape ? portrait.transposed() : portrait;
}

}  // namespace

QPointF StepGrid::place(int column, int row) const
{
    return first + QPointF(levels::gridStep * (column - 1), levels::gridStep * (row - 1));
}

StepGrid stepGrid(const levels::LevelDefinition &level)
{
    const rules::Pen start = rules::penStart(level);
    // The places the pen can reach lie on the step's lattice through its start.
    const auto lattice = [](int at, int size) {
        std::vector<int> all;
        for (int v = at % levels::gridStep; v < size; v += levels::gridStep)
            all.push_back(v);
        return all;
    };
    const std::vector<int> xs = lattice(start.x, levels::boardWidth), ys = lattice(start.y, levels::boardHeight);
    // Within the frame (the walls' bounds) and off every wall: a place beyond the frame, on the
    // board's edge, is none of the maze's.
    QRectF frame;
    for (const levels::Wall &wall : level.muri)
        if (wall.width > 0 && wall.height > 0)
            frame |= QRectF(wall.left, wall.top, wall.width, wall.height);
    const auto free = [&](int x, int y) {
        return frame.contains(x, y) && !rules::onAnyWall(level.muri, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
    };
    int left = -1, right = -1, top = -1, bottom = -1;
    for (std::size_t i = 0; i < xs.size(); ++i)
        for (std::size_t j = 0; j < ys.size(); ++j)
            if (free(xs[i], ys[j])) {
                left = left < 0 ? int(i) : std::min(left, int(i));
                right = std::max(right, int(i));
                top = top < 0 ? int(j) : std::min(top, int(j));
                bottom = std::max(bottom, int(j));
            }
    if (left < 0)
        return {QPointF(start.x, start.y), 1, 1};
    return {QPointF(xs[std::size_t(left)], ys[std::size_t(top)]), right - left + 1, bottom - top + 1};
}

QByteArray mazePage(const levels::LevelDefinition &level)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                  QPageLayout::Millimeter));
    pdf.setResolution(300);
    pdf.setTitle(window::levelText(level, level.didascaliaInizio));
    pdf.setCreator(window::text(TextId::ApplicationTitle));

    QPainter painter(&pdf);
    const QRect page = painter.viewport();
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(page.height() / 30);
    font.setBold(true);
    painter.setFont(font);
    const int line = page.height() / 20;
    painter.drawText(QRect(0, 0, page.width(), line), Qt::AlignHCenter | Qt::AlignVCenter, mazeName(level));
    font.setBold(false);
    font.setPixelSize(page.height() / 45);
    painter.setFont(font);
    const QString target = window::countedText(TextId::PrintTarget, level.rotazioniObiettivo);
    painter.drawText(QRect(0, line, page.width(), line), Qt::AlignHCenter | Qt::AlignVCenter, target);
    // The board, as large as the rest of the page allows, in board pixels.
    paintBoardIn(painter, level, QRectF(0, 2.5 * line, page.width(), page.height() - 2.5 * line));
    painter.end();
    return bytes;
}

QByteArray cardSheet()
{
    Pdf pdf(window::text(TextId::PrintCardsTitle));
    QPainter &p = pdf.painter;
    p.setPen(ink);
    fitText(p, mm(15, 12, 180, 10), Qt::AlignCenter, window::text(TextId::PrintCardsTitle), 7, true);
    fitText(p, mm(15, 22, 180, 7), Qt::AlignCenter, window::text(TextId::PrintCardsCut), 4);
    // Three rows of forward, one of each turn: programs take more steps than turns.
    constexpr int columns = 4, rows = 5;
    const rules::Move rowMove[rows] = {rules::Move::Forward, rules::Move::Forward, rules::Move::Forward,
                                       rules::Move::CounterClockwise, rules::Move::Clockwise};
    const QRectF area = mm(15, 33, 180, 250);
    const qreal cellW = area.width() / columns, cellH = area.height() / rows;
    const qreal side = 34 * unitsPerMillimetre;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const QRectF cell(area.left() + c * cellW, area.top() + r * cellH, cellW, cellH);
            paintCard(p, {rowMove[r], 1}, QPointF(cell.center().x() - side / 2, cell.top() + 3 * unitsPerMillimetre), side);
            p.setPen(ink);
            fitText(p, QRectF(cell.left() + 2 * unitsPerMillimetre, cell.top() + side + 4 * unitsPerMillimetre,
                              cell.width() - 4 * unitsPerMillimetre, cell.bottom() - cell.top() - side - 5 * unitsPerMillimetre),
                    Qt::AlignCenter | Qt::TextWordWrap, window::text(cardWord(rowMove[r])), 4.5, true);
        }
    // Dashed lines to cut along, round every card.
    QPen cut(QColor(120, 120, 120), 0.3 * unitsPerMillimetre, Qt::DashLine);
    p.setPen(cut);
    for (int c = 0; c <= columns; ++c)
        p.drawLine(QPointF(area.left() + c * cellW, area.top()), QPointF(area.left() + c * cellW, area.bottom()));
    for (int r = 0; r <= rows; ++r)
        p.drawLine(QPointF(area.left(), area.top() + r * cellH), QPointF(area.right(), area.top() + r * cellH));
    return pdf.finish();
}

MatPlan matPlan(Span columns, Span rows)
{
    MatPlan best;
    best.widthMillimetres = columns.count() * matStepMillimetres;
    best.heightMillimetres = rows.count() * matStepMillimetres;
    for (const bool landscape : {false, true}) {
        const QSizeF tile = tileSize(landscape);
        const int across = int(std::ceil(best.widthMillimetres / tile.width() - 1e-9));
        const int down = int(std::ceil(best.heightMillimetres / tile.height() - 1e-9));
        if (best.pages() == 0 || across * down < best.pages()) {
            best.pagesAcross = across;
            best.pagesDown = down;
            best.landscape = landscape;
        }
    }
    return best;
}

QByteArray floorMat(const levels::LevelDefinition &level, Span columns, Span rows)
{
    const StepGrid grid = stepGrid(level);
    const MatPlan plan = matPlan(columns, rows);
    const QSizeF tile = tileSize(plan.landscape);
    // The mat's top-left corner, on the board: half a step up and left of its first place.
    const QPointF corner = grid.place(columns.first, rows.first) - QPointF(levels::gridStep, levels::gridStep) / 2;
    const qreal boardToMat = matStepMillimetres / levels::gridStep;  // millimetres a board pixel
    const QRectF mat(0, 0, plan.widthMillimetres, plan.heightMillimetres);
    // The animal on the turtle's first place, one square large: the robot starts there, facing
    // up; the face one square large too, where the board has its middle: the exit. Each made grey
    // once, so that the PDF holds it once.
    const assets::Picture animal = assets::animal(level.immagineAnimale);
    const QSizeF animalSize = QSizeF(assets::logicalSize(animal)).scaled(levels::gridStep, levels::gridStep, Qt::KeepAspectRatio);
    const rules::Pen start = rules::penStart(level);
    const QRectF animalAt(QPointF(start.x, start.y) - QPointF(animalSize.width(), animalSize.height()) / 2, animalSize);
    const QSizeF face = QSizeF(assets::logicalSize(assets::Picture::Smile));
    const QPointF faceMiddle = QPointF(level.faccinaUscita.x, level.faccinaUscita.y) + QPointF(face.width(), face.height()) / 2;
    const QSizeF faceSize = face.scaled(levels::gridStep, levels::gridStep, Qt::KeepAspectRatio);
    const QRectF faceAt(faceMiddle - QPointF(faceSize.width(), faceSize.height()) / 2, faceSize);
    const QImage animalImage = grey(animal), faceImage = grey(assets::Picture::Smile);
    Pdf pdf(window::text(TextId::PrintMatChoice), plan.landscape);
    QPainter &p = pdf.painter;
    const auto number = [&](int across, int down) { return down * plan.pagesAcross + across + 1; };
    for (int down = 0; down < plan.pagesDown; ++down)
        for (int across = 0; across < plan.pagesAcross; ++across) {
            if (across > 0 || down > 0)
                pdf.newPage();
            const QPointF offset(across * tile.width(), down * tile.height());  // of this tile, on the mat
            const QRectF shown = QRectF(offset, tile).intersected(mat);
            // The mat, in board pixels, clipped to this page's part of it.
            // What reaches this page, on the board: a PDF page keeps all that is drawn on it, clipped or not.
            const QRectF reach = QRectF(offset / boardToMat + corner, tile / boardToMat);
            const auto cellReaches = [&](int c, int r) {
                return QRectF(grid.place(c, r) - QPointF(levels::gridStep, levels::gridStep) / 2, QSizeF(levels::gridStep, levels::gridStep))
                    .intersects(reach);
            };
            p.save();
            p.setClipRect(mm(matMargin, matMargin, shown.width(), shown.height()));
            p.translate(mm(matMargin, matMargin, 0, 0).topLeft());
            p.scale(unitsPerMillimetre * boardToMat, unitsPerMillimetre * boardToMat);
            p.translate(-offset / boardToMat - corner);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(matLine, 0.6 / boardToMat));
            p.setBrush(Qt::NoBrush);
            for (int r = rows.first; r <= rows.last; ++r)
                for (int c = columns.first; c <= columns.last; ++c)
                    if (cellReaches(c, r))
                        p.drawRect(QRectF(grid.place(c, r) - QPointF(levels::gridStep, levels::gridStep) / 2,
                                          QSizeF(levels::gridStep, levels::gridStep)));
            for (const levels::Wall &wall : level.muri)
                if (wall.width > 0 && wall.height > 0 && QRectF(wall.left, wall.top, wall.width, wall.height).intersects(reach))
                    hatchWall(p, QRectF(wall.left, wall.top, wall.width, wall.height), boardToMat);
            p.setPen(Qt::NoPen);
            p.setBrush(matDot);
            for (int r = rows.first; r <= rows.last; ++r)
                for (int c = columns.first; c <= columns.last; ++c)
                    if (cellReaches(c, r) && !rules::onAnyWall(level.muri, std::int16_t(grid.place(c, r).x()), std::int16_t(grid.place(c, r).y())))
                        p.drawEllipse(grid.place(c, r), 4 / boardToMat, 4 / boardToMat);
            for (const auto &[rect, image] : {std::pair{animalAt, &animalImage}, std::pair{faceAt, &faceImage}})
                if (rect.intersects(reach))
                    p.drawImage(rect, *image);
            p.restore();

            // Marks at the tile's corners, in the margin, to cut along and to lay the next page to.
            const QRectF edge = mm(matMargin, matMargin, tile.width(), tile.height());
            p.setPen(QPen(ink, 0.3 * unitsPerMillimetre));
            const qreal gap = 2 * unitsPerMillimetre, arm = 8 * unitsPerMillimetre;
            for (const QPointF c : {edge.topLeft(), edge.topRight(), edge.bottomLeft(), edge.bottomRight()}) {
                const qreal sx = c.x() < edge.center().x() ? -1 : 1, sy = c.y() < edge.center().y() ? -1 : 1;
                p.drawLine(QPointF(c.x() + sx * gap, c.y()), QPointF(c.x() + sx * (gap + arm), c.y()));
                p.drawLine(QPointF(c.x(), c.y() + sy * gap), QPointF(c.x(), c.y() + sy * (gap + arm)));
            }
            // The neighbours' numbers along the edges they meet.
            const auto join = [&](int n) { return window::text(TextId::PrintMatJoin).arg(n); };
            const qreal margin = matMargin * unitsPerMillimetre, words = 3.2;
            if (down > 0)
                fitText(p, QRectF(edge.left() + arm + gap, edge.top() - margin * 0.6, edge.width() - 2 * (arm + gap), margin * 0.5),
                        Qt::AlignCenter, join(number(across, down - 1)), words);
            if (down + 1 < plan.pagesDown)
                fitText(p, QRectF(edge.left() + arm + gap, edge.bottom() + margin * 0.05, edge.width() - 2 * (arm + gap), margin * 0.3),
                        Qt::AlignCenter, join(number(across, down + 1)), words);
            for (const int side : {-1, 1}) {
                if ((side < 0 && across == 0) || (side > 0 && across + 1 == plan.pagesAcross))
                    continue;
                p.save();
                p.translate(side < 0 ? edge.left() - margin * 0.5 : edge.right() + margin * 0.5, edge.center().y());
                p.rotate(side < 0 ? -90 : 90);
                fitText(p, QRectF(-edge.height() / 2 + arm + gap, -margin * 0.25, edge.height() - 2 * (arm + gap), margin * 0.5),
                        Qt::AlignCenter, join(number(across + side, down)), words);
                p.restore();
            }
            // Which page this is, and how the pages go together.
            const QString which = window::text(TextId::PrintMatPage)
                                      .arg(number(across, down))
                                      .arg(plan.pages())
                                      .arg(down + 1)
                                      .arg(across + 1);
            fitText(p, QRectF(edge.left() + arm + gap, edge.bottom() + margin * 0.35, edge.width() - 2 * (arm + gap), margin * 0.3),
                    Qt::AlignCenter, which, words, true);
            fitText(p, QRectF(edge.left() + arm + gap, edge.bottom() + margin * 0.65, edge.width() - 2 * (arm + gap), margin * 0.3),
                    Qt::AlignCenter, window::text(TextId::PrintMatHowTo), 2.6);
        }
    return pdf.finish();
}

QByteArray programPage(const levels::LevelDefinition &level, const std::vector<rules::Move> &program)
{
    Pdf pdf(window::text(TextId::ProgramName), true);
    QPainter &p = pdf.painter;
    p.setPen(ink);
    fitText(p, mm(15, 10, 267, 10), Qt::AlignCenter, window::text(TextId::ProgramName), 7, true);
    fitText(p, mm(15, 20, 267, 7), Qt::AlignCenter, mazeName(level), 4.5);
    const QRectF board = mm(15, 30, 140, 168);
    paintBoardIn(p, level, board);
    // The cards in rows beside the board, as large as lets them all fit, at most 24 mm high.
    const QRectF room = mm(160, 30, 122, 168);
    const std::vector<cards::Card> all = cards::of(program);
    qreal side = 24 * unitsPerMillimetre;
    const auto layOut = [&](qreal h, bool draw) {
        const qreal gap = h * cards::gap / cards::height;
        qreal x = room.left(), y = room.top();
        for (const cards::Card &card : all) {
            const qreal w = h * cards::width(card) / cards::height;
            if (x > room.left() && x + w > room.right()) {
                x = room.left();
                y += h + gap;
            }
            if (draw)
                paintCard(p, card, QPointF(x, y), h);
            x += w + gap;
        }
        return y + h <= room.bottom();
    };
    while (side > 2 * unitsPerMillimetre && !layOut(side, false))
        side *= 0.9;
    layOut(side, true);
    return pdf.finish();
}

QString whyNotWritten(const platform::WriteFailure &failure, levels::Language language)
{
    if (const auto id = platform::faultText(failure.fault))
        return QString::fromUtf8(levels::shown(language, *id));
    // The system's own words, for a failure too rare to have ours.
    return QString::fromLocal8Bit(std::strerror(failure.error));
}

}  // namespace window::print
