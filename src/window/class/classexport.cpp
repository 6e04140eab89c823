/*
 * Writes a class session out as a PDF to print and a CSV for a spreadsheet. Each format is built
 * whole in memory from the session's children and turns, and only then handed to the file writer.
 * The result carries both paths and a sentence for the user, whether the export worked or failed.
 * The two formats share their captions and the way a child is named, so a row in one can be
 * matched with the other.
 */
#include "window/class/classexport.h"

#include <QBuffer>
#include <QDir>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <cstring>

#include "platform/outputfile.h"
#include "window/class/badge.h"
#include "window/form/text.h"

namespace window {
namespace {

using levels::TextId;

std::string words(TextId id) { return text(id).toStdString(); }

// Puts a write failure into the user's language. Other has no sentence of its own and falls out of
// the switch to the system's text for the error number, which comes in the local 8-bit encoding.
QString why(const platform::WriteFailure &failure)
{
    using platform::WriteFault;
    switch (failure.fault) {
    case WriteFault::NoName: return text(TextId::WriteNoName);
    case WriteFault::NoFolder: return text(TextId::WriteNoFolder);
    case WriteFault::Link: return text(TextId::WriteLink);
    case WriteFault::Fifo: return text(TextId::WriteFifo);
    case WriteFault::Folder: return text(TextId::WriteFolder);
    case WriteFault::Device: return text(TextId::WriteDevice);
    case WriteFault::NotAllowed: return text(TextId::WriteNotAllowed);
    case WriteFault::NoRoom: return text(TextId::WriteNoRoom);
    case WriteFault::Other: break;
    }
    return QString::fromLocal8Bit(std::strerror(failure.error));
}

}  // namespace

// One row for each turn in the order the session holds them, numbered from 1, after a header row.
// Texts go through csvField, while numbers are written bare.
QByteArray tallyCsv(const rules::ClassSession &session)
{
    using rules::csvField;
    // The UTF-8 byte order mark, by which spreadsheets such as Excel recognise the encoding;
    // without it accented names may come out garbled. It has to be the first thing in the file.
    std::string out = "\xEF\xBB\xBF";
    const TextId header[] = {TextId::ClassColumnTurn,     TextId::ClassColumnChild, TextId::ClassColumnMaze,
                             TextId::ClassColumnFinished, TextId::ClassColumnTurns, TextId::ClassColumnFewest,
                             TextId::ClassColumnBumps,    TextId::ClassColumnStars};
    for (std::size_t i = 0; i < std::size(header); ++i)
        out += (i ? "," : "") + csvField(words(header[i]));
    out += "\r\n";
    const std::string yes = words(TextId::ClassYes), no = words(TextId::ClassNo);
    int number = 0;
    for (const rules::TurnResult &turn : session.turns()) {
        // A turn holds its child as an index into children(), so the two lists must come from the
        // same session.
        const rules::Child &child = session.children().at(static_cast<std::size_t>(turn.child));
        // An unfinished turn leaves its count of turns empty instead of 0, but keeps its comma so
        // that the later columns stay in place.
        out += std::to_string(++number) + ',' + csvField(childName(child).toStdString()) + ',' + csvField(turn.maze) + ',' +
               csvField(turn.finished ? yes : no) + ',' + (turn.finished ? std::to_string(turn.turns) : std::string()) + ',' +
               std::to_string(turn.fewest) + ',' + std::to_string(turn.bumps) + ',' + (turn.star ? "1" : "0") + "\r\n";
    }
    return QByteArray::fromStdString(out);
}

QByteArray tallyPdf(const rules::ClassSession &session, QDate day)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    // Layout and resolution are set before the painter begins, because the page's size in pixels,
    // from which the measures below derive, depends on both.
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                  QPageLayout::Millimeter));
    pdf.setResolution(150);
    const QString title = text(TextId::ClassPrintTitle).replace(QLatin1String("%1"), textLocale().toString(day, QLocale::LongFormat));
    pdf.setTitle(title);
    pdf.setCreator(text(TextId::ApplicationTitle));
    QPainter p(&pdf);
    const QRect page = p.viewport();
    // The row height, from which font and badge sizes follow: a printable height of about 1577
    // pixels gives 37, and a font of 25.
    const int line = page.height() / 42;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(line * 7 / 10);
    font.setBold(true);
    p.setFont(font);
    int y = 0;
    p.drawText(QRect(0, y, page.width(), line * 2), Qt::AlignCenter, title);
    y += line * 2;
    // Called before a row is drawn, never in the middle of one: it moves y back to the top, and a
    // row must lie whole on one page.
    const auto newPageIfFull = [&] {
        if (y + line > page.height()) {
            pdf.newPage();
            y = 0;
        }
    };
    // The tally: a child a row.
    const TextId tallyColumns[] = {TextId::ClassColumnChild, TextId::ClassColumnMazes, TextId::ClassColumnTurns,
                                   TextId::ClassColumnFewest, TextId::ClassColumnBumps, TextId::ClassColumnStars};
    // The first column takes a third of the width and five equal ones share the rest, so both
    // tables need exactly six columns.
    const int nameWidth = page.width() / 3, cell = (page.width() - nameWidth) / 5;
    // Draws one row at y and moves y below it. A badge of -1 means no picture; otherwise the name
    // starts one row height further right to make room.
    const auto row = [&](const QStringList &cells, bool bold, int badge) {
        newPageIfFull();
        font.setBold(bold);
        p.setFont(font);
        int x = 0;
        if (badge >= 0) {
            p.drawPixmap(QRect(0, y + line / 10, line * 8 / 10, line * 8 / 10), badgePixmap(badge, 64, 1));
            x = line;
        }
        p.drawText(QRect(x, y, nameWidth - x, line), Qt::AlignLeft | Qt::AlignVCenter, cells.value(0));
        for (int c = 1; c < cells.size(); ++c)
            p.drawText(QRect(nameWidth + (c - 1) * cell, y, cell, line), Qt::AlignCenter, cells.at(c));
        // Grey is for the rule under the row only; the pen goes back to black for the next row's
        // text.
        p.setPen(QColor(200, 200, 200));
        p.drawLine(0, y + line, page.width(), y + line);
        p.setPen(Qt::black);
        y += line;
    };
    QStringList header;
    for (TextId id : tallyColumns)
        header << text(id);
    row(header, true, -1);
    for (int i = 0; i < static_cast<int>(session.children().size()); ++i) {
        const rules::Child &child = session.children().at(static_cast<std::size_t>(i));
        const rules::Tally t = session.tally(i);
        row({childName(child), QString::number(t.mazes), QString::number(t.turns), QString::number(t.fewest),
             QString::number(t.bumps), QString::number(t.stars)},
            false, child.badge);
    }
    y += line;
    // Every turn.
    const QString yes = text(TextId::ClassYes), no = text(TextId::ClassNo);
    const TextId turnColumns[] = {TextId::ClassColumnChild, TextId::ClassColumnMaze, TextId::ClassColumnFinished,
                                  TextId::ClassColumnTurns, TextId::ClassColumnFewest, TextId::ClassColumnBumps};
    header.clear();
    for (TextId id : turnColumns)
        header << text(id);
    row(header, true, -1);
    int number = 0;
    for (const rules::TurnResult &turn : session.turns()) {
        const rules::Child &child = session.children().at(static_cast<std::size_t>(turn.child));
        // The name is filled in last, so that a %1 or %2 typed in it is not taken for a place to
        // fill.
        row({QStringLiteral("%1. %2").arg(++number).arg(childName(child)), QString::fromStdString(turn.maze),
             turn.finished ? yes : no, turn.finished ? QString::number(turn.turns) : QString(), QString::number(turn.fewest),
             QString::number(turn.bumps) + (turn.star ? QStringLiteral("  \u2605") : QString())},
            false, -1);
    }
    // Ending the painter completes the document in the buffer; bytes returned before this would
    // lack the end of the PDF.
    p.end();
    return bytes;
}

ExportResult exportTally(const rules::ClassSession &session, const QString &folder, QDate day)
{
    ExportResult result;
    // The name depends only on the folder and the day, so a second export on the same day aims at
    // the same two files.
    const QString base = QDir(folder).filePath(QStringLiteral("labirinti-classe-") + day.toString(Qt::ISODate));
    result.pdf = base + QLatin1String(".pdf");
    result.csv = base + QLatin1String(".csv");
    // Both contents are built before the first write. The PDF goes first and the first failure
    // ends the loop, so a CSV that fails leaves the PDF already on disk while the result does not
    // count as written.
    for (const auto &[path, bytes] : {std::pair{result.pdf, tallyPdf(session, day)}, std::pair{result.csv, tallyCsv(session)}}) {
        // With no folder, base would name a file in the working directory, so the writer gets an
        // empty path instead.
        if (const auto failure = platform::writeRegularFile(folder.isEmpty() ? QString() : path, bytes)) {
            result.said = text(TextId::ClassCannotWrite).arg(path, why(*failure));
            return result;
        }
    }
    result.written = true;
    result.said = text(TextId::ClassExported).arg(result.pdf, result.csv);
    // One note is enough however many names are concerned, so the loop gathers a single yes or no.
    bool defused = false;
    for (const rules::Child &child : session.children())
        defused = defused || rules::csvFieldDefused(childName(child).toStdString());
    if (defused)
        result.said += QLatin1Char(' ') + text(TextId::ClassFormulaNote);
    return result;
}

}  // namespace window
