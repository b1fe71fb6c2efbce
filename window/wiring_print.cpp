#include "window/wiring_print.h"

#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

namespace corvell {
namespace {

// The sheet stacks its pages one under the other as groups named page-1, page-2 and so on.
QString pageId(int page) {
    return QStringLiteral("page-%1").arg(page);
}

int pageCount(const QSvgRenderer& sheet) {
    int pages = 0;
    while (sheet.elementExists(pageId(pages + 1))) {
        ++pages;
    }
    return pages;
}

// The largest rectangle of a page's proportions that the device's page holds, centred.
QRectF paperArea(QSizeF page, const QPagedPaintDevice& device) {
    const QRectF paper(0, 0, device.width(), device.height());
    QRectF area({}, page.scaled(paper.size(), Qt::KeepAspectRatio));
    area.moveCenter(paper.center());
    return area;
}

// Where Qt is to draw a page's group for the page itself to fill area: Qt fits what it measures
// of the group (text may measure wider than it draws) to the rectangle it is given, so that
// rectangle is placed as the group stands on the page.
QRectF groupTarget(const QSvgRenderer& sheet, int page, QSizeF pageSize, const QRectF& area) {
    const double scale = area.width() / pageSize.width();
    const QPointF corner = sheet.viewBoxF().topLeft() + QPointF(0, (page - 1) * pageSize.height());
    const QRectF group = sheet.boundsOnElement(pageId(page));
    return {area.topLeft() + (group.topLeft() - corner) * scale, group.size() * scale};
}

} // namespace

QPageSize localPageSize() {
    return {QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                               : QPageSize::A4};
}

QString sheetTitle(const QByteArray& sheet) {
    QXmlStreamReader xml(sheet);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement &&
            xml.name() == QLatin1String("title")) {
            return xml.readElementText();
        }
    }
    return {};
}

void drawSheet(const QByteArray& sheet, QPagedPaintDevice& device) {
    QSvgRenderer renderer(sheet);
    const int pages = pageCount(renderer);
    const QSizeF pageSize(renderer.viewBoxF().width(), renderer.viewBoxF().height() / pages);
    const QRectF area = paperArea(pageSize, device);
    QPainter painter(&device);
    for (int page = 1; page <= pages; ++page) {
        if (page > 1) {
            device.newPage();
        }
        renderer.render(&painter, pageId(page), groupTarget(renderer, page, pageSize, area));
    }
}

void writeSheetPdf(const QByteArray& sheet, const QString& creator, QIODevice& file) {
    QPdfWriter pdf(&file);
    pdf.setTitle(sheetTitle(sheet));
    pdf.setCreator(creator);
    pdf.setPageSize(localPageSize());
    // The sheet keeps its own margins.
    pdf.setPageMargins({});
    drawSheet(sheet, pdf);
}

} // namespace corvell
