// The library's wiring sheet put on paper. The window draws no sheet of its own: Qt's SVG renderer
// lays each page of the sheet the console tool writes on a page of a printer or a PDF, so that
// every face prints the same drawing.
#pragma once

#include <QByteArray>
#include <QPageSize>
#include <QString>

class QIODevice;
class QPagedPaintDevice;

namespace corvell {

// Letter where the user's locale measures in US units, A4 everywhere else.
QPageSize localPageSize();

// The sheet's title, as its own <title> gives it.
QString sheetTitle(const QByteArray& sheet);

// Each page of the sheet on a page of the device, as large as the device's page takes it whole,
// centred.
void drawSheet(const QByteArray& sheet, QPagedPaintDevice& device);

// The sheet as a PDF on the locale's paper, with the sheet's title and the program that made it.
void writeSheetPdf(const QByteArray& sheet, const QString& creator, QIODevice& file);

} // namespace corvell
