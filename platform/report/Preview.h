#pragma once
// The modal preview of a document: paging, zoom, print, save as PDF, close.
#include "platform/report/Output.h"
#include "platform/report/PageModel.h"

#include <QDialog>

class QDate;
class QLabel;
class QPushButton;
class QScrollArea;

namespace report {

// The name the preview offers for a PDF: the title, the pages' common subject
// (an examinee number) when they have one, and the day, joined by "_"
// ("영수증_P0001_20240105.pdf"); characters a file name cannot hold become "_".
// A name already taken in `folder` gets the next number ("영수증_P0001_20240105_2.pdf").
QString proposedPdfName(const Document& doc, const QString& title, const QDate& day,
                        const QString& folder = {});

class ReportPreview : public QDialog {
    Q_OBJECT
public:
    ReportPreview(const Document& doc, const Output& output, QWidget* parent = nullptr);

    int page() const { return page_; }  // from 0
    double zoom() const { return zoom_; }
    void showPage(int index);
    void setZoom(double zoom);
    // What the print button sent, added up over the times it was pressed.
    int printedPages() const { return printedPages_; }
    const QString& printer() const { return printer_; }
    // The PDF last saved whole; empty when none was.
    const QString& savedPdf() const { return savedPdf_; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void render();
    void printNow();
    void savePdf();
    void tell(const QString& text);

    const Document& doc_;
    Output output_;
    int page_ = 0;
    double zoom_ = 1.0;
    int printedPages_ = 0;
    QString printer_;
    QString savedPdf_;
    QScrollArea* scroll_;
    QLabel* sheet_;
    QLabel* pageLabel_;
    QLabel* zoomLabel_;
    QPushButton* first_;
    QPushButton* prior_;
    QPushButton* next_;
    QPushButton* last_;
};

}  // namespace report
