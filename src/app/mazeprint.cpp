/*
 * Draws a maze as a one-page PDF held in memory. mazePage() works down the page in the writer's
 * pixels for the two lines of text, then moves and scales the painter so that walls and pictures
 * can use the level's own coordinates. The pictures go through grey() on the way.
 */
#include "app/mazeprint.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include "assets/pictures.h"
#include "levels/board.h"
#include "window/form/text.h"

namespace app {

namespace {

using levels::TextId;

// A grey copy, so that the paper shows no colour a child might take for the route.
QImage grey(assets::Picture picture)
{
    // This format keeps colour and alpha separate in each pixel, so the loop can change one and
    // leave the other.
    QImage image = assets::pixmap(picture, 4).toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // qGray weighs green most and blue least: pure red (255, 0, 0) becomes 87. The alpha
            // is kept, so a picture's clear parts do not cover the walls.
            const int g = qGray(row[x]);
            row[x] = qRgba(g, g, g, qAlpha(row[x]));
        }
    }
    return image;
}

}  // namespace

QByteArray mazePage(const levels::LevelDefinition &level)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                  QPageLayout::Millimeter));
    // Set before the painter starts, as the layout is measured in these pixels: A4 less its
    // margins is 180 by 267 mm, about 2126 by 3153.
    pdf.setResolution(300);
    pdf.setTitle(window::levelText(level, level.didascaliaInizio));
    pdf.setCreator(window::text(TextId::ApplicationTitle));

    QPainter painter(&pdf);
    const QRect page = painter.viewport();
    const QString name = level.mazeLabel[0] != '\0' ? window::levelText(level, TextId::PrintTitle)
                                                    : window::text(level.nomeLivello);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(page.height() / 30);
    font.setBold(true);
    painter.setFont(font);
    const int line = page.height() / 20;
    painter.drawText(QRect(0, 0, page.width(), line), Qt::AlignHCenter | Qt::AlignVCenter, name);
    font.setBold(false);
    font.setPixelSize(page.height() / 45);
    painter.setFont(font);
    const QString target = window::countedText(TextId::PrintTarget, level.rotazioniObiettivo);
    painter.drawText(QRect(0, line, page.width(), line), Qt::AlignHCenter | Qt::AlignVCenter, target);

    // The board, as large as the rest of the page allows, in board pixels.
    const QRectF room(0, 2.5 * line, page.width(), page.height() - 2.5 * line);
    // The smaller ratio fits both ways without distortion. In a room of 2126 by 2760, a board of
    // 600 by 400 would get 3.54, not 6.9.
    const qreal scale = std::min(room.width() / levels::boardWidth, room.height() / levels::boardHeight);
    // Moved before scaling, because the offset is in page pixels; it centres the board across the
    // page.
    painter.translate(room.left() + (room.width() - scale * levels::boardWidth) / 2, room.top());
    painter.scale(scale, scale);
    for (const levels::Wall &wall : level.muri)
        if (wall.width > 0 && wall.height > 0)
            painter.fillRect(QRectF(wall.left, wall.top, wall.width, wall.height), Qt::black);
    const auto place = [&](assets::Picture picture, levels::PointF at) {
        const QSize size = assets::logicalSize(picture);
        painter.drawImage(QRectF(at.x, at.y, size.width(), size.height()), grey(picture));
    };
    // Drawn after the walls, so the pictures lie on top.
    place(assets::animal(level.immagineAnimale), level.tartaInizio);
    place(assets::Picture::Smile, level.faccinaUscita);
    // Ending the painter completes the PDF in the buffer, so it must come before the bytes are
    // returned.
    painter.end();
    return bytes;
}

}  // namespace app
