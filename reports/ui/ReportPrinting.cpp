/*
 * Puts the report windows' dialogs and print jobs into effect with Qt. One function fills a table
 * of callbacks with the system dialogs; three others paint onto a printer that the caller has
 * already set up. A print function starts a painter on that printer, draws from the top left of
 * the page and returns false as soon as a step fails. A job that gets to its end is closed by one
 * shared check, so the result also covers errors that show up only then.
 */
#include "reports/ui/ReportPrinting.h"

#include <QAbstractTextDocumentLayout>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QStringList>
#include <QTextDocument>
#include <QWidget>
#include <memory>

namespace rv5 {
namespace {

// A painter that could not start, or a printer that reports an error after the job (a PDF
// file that cannot be written, a printer gone offline), is a failed print.
bool Finished(QPainter& painter, QPrinter& printer) {
    // Ending the painter finishes the job, so the printer's state is read after it; read before,
    // it could not yet tell of a failure in that last step.
    const bool ended = painter.end();
    return ended && printer.printerState() != QPrinter::Error && printer.printerState() != QPrinter::Aborted;
}

}  // namespace

ReportDialogs SystemReportDialogs() {
    ReportDialogs dialogs;
    dialogs.choosePrinter = [](QPrinter& printer, QWidget* parent) {
        // The dialog works on the caller's own printer object, so an accepted choice is already in
        // place for the print function that follows.
        QPrintDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    };
    dialogs.showMessage = [](QWidget* parent, const QString& title, const QString& text) {
        QMessageBox::information(parent, title, text, QMessageBox::Ok);
    };
    dialogs.askYesNo = [](QWidget* parent, const QString& title, const QString& text) {
        return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    };
    dialogs.openFileName = [](QWidget* parent, const QString& folder, const QString& filter) {
        return QFileDialog::getOpenFileName(parent, QString(), folder, filter, nullptr, QFileDialog::ReadOnly);
    };
    dialogs.saveFileName = [](QWidget* parent, const QString& folder, const QString& filter) {
        return QFileDialog::getSaveFileName(parent, QString(), folder, filter);
    };
    return dialogs;
}

QString PrintingErrorText() {
    return QStringLiteral("Printing Error\nMake sure your printer is\nturned on and properly connected");
}

bool PrintTextLines(QPrinter& printer, const std::string& text) {
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSizeF(10);
    painter.setFont(font);
    // The painter's copy of the font is tied to the printer's resolution. Metrics of the local
    // font would be in screen units, and the lines would be set far too close together.
    const QFontMetricsF metrics(painter.font());
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const double lineHeight = metrics.lineSpacing();
    QString all = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    all.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = all.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();  // the last line's own end
    // Text is drawn from its baseline, so the first line starts one ascent down to keep its top on
    // the page.
    double y = metrics.ascent();
    for (const QString& line : lines) {
        // With ascent 80, descent 20, spacing 100 and a page of 1000, baselines run 80, 180 to
        // 980: ten lines fit, and the eleventh, at 1080, moves to a new page. The second condition
        // lets a page take at least one line, however short the page is.
        if (y + metrics.descent() > page.height() && y > metrics.ascent()) {
            if (!printer.newPage()) {
                painter.end();
                return false;
            }
            y = metrics.ascent();
        }
        painter.drawText(QPointF(0, y), line);
        y += lineHeight;
    }
    return Finished(painter, printer);
}

bool PrintWindowPicture(QPrinter& printer, QWidget& window) {
    const QPixmap picture = window.grab();
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const QRect page = painter.viewport();
    QSize size = picture.size();
    // Scales up as well as down: a picture of 800 by 600 on a page of 4000 by 6000 becomes 4000 by
    // 3000.
    size.scale(page.size(), Qt::KeepAspectRatio);
    painter.drawPixmap(QRect(QPoint(0, 0), size), picture);
    return Finished(painter, printer);
}

bool PrintRichText(QPrinter& printer, const QTextDocument& document) {
    // Laid out for the page on a copy, so the window's own document keeps its layout.
    std::unique_ptr<QTextDocument> copy(document.clone());
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    // The device and the page size must be set before pages are counted, since both decide where
    // the text breaks.
    copy->documentLayout()->setPaintDevice(&printer);
    copy->setPageSize(page.size());
    const int pages = copy->pageCount();
    for (int p = 0; p < pages; ++p) {
        if (p > 0 && !printer.newPage()) {
            painter.end();
            return false;
        }
        painter.save();
        // The layout is one tall column, so page p is brought to the top by moving up p page
        // heights: for p = 2 and a height of 1000, by 2000. The clip, in the document's own
        // coordinates, is then 2000 to 3000. Save and restore keep these shifts from adding up.
        painter.translate(0, -p * page.height());
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(0, p * page.height(), page.width(), page.height());
        copy->documentLayout()->draw(&painter, context);
        painter.restore();
    }
    return Finished(painter, printer);
}

}  // namespace rv5
