#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

#include "rules/classsession.h"

namespace window {

// Every turn of the session, a line each, UTF-8 with its byte-order mark (so that a spreadsheet
// reads the accents), the column names in the language set, fields through rules::csvField.
QByteArray tallyCsv(const rules::ClassSession &session);
// One A4 page (more when the class is long) for the register: the tally a child a row, then
// every turn.
QByteArray tallyPdf(const rules::ClassSession &session, QDate day);

// The two files written in `folder`, as labirinti-classe-DATE.pdf and .csv, each through the
// game's safe output (whole or not at all, never through a link or into a device). Returns the
// sentence that says what was written, or why not, in the language set.
struct ExportResult {
    bool written = false;
    QString said;
    QString pdf, csv;
};
ExportResult exportTally(const rules::ClassSession &session, const QString &folder, QDate day);

}  // namespace window
