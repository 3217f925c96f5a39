#pragma once
// The special-checkup workplace status: the status list per workplace and
// judging doctor with a bulk edit of institution and cycle on marked rows, the
// checkups per doctor, the table of the data sent and its cover sheet.
#include "reports/PrintListScreen.h"
#include "reports/WorkplaceStatus.h"

#include <QWidget>
#include <memory>

namespace Ui {
class TPRN070F1;
}
class StringGrid;

class TPRN070F1 : public printlist::ListScreen<QWidget> {
    Q_OBJECT
public:
    explicit TPRN070F1(QWidget* parent = nullptr);
    ~TPRN070F1() override;

    // The submission table as the third tab shows it (17 rows of 13 texts).
    wstatus::Submission ShownSubmission() const;

public slots:
    void bbt_SelectClick();
    void bbt_cstClick();
    void bbt_printClick();
    void bbt_excel2Click();
    // The workbook of the active tab into the file; false when nothing was written.
    bool WriteWorkbook(const QString& fileName);
    void AdvStringGrid2DblClick();
    void PageControl1Change();

protected:
    void FirstShown() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    wstatus::StatusFilter Filter() const;
    void BuildSubmissionGridLayout();
    void ResetDoctorGrid();
    void SelectStatus(const wstatus::StatusFilter& f);
    void SelectDoctors(const wstatus::StatusFilter& f);
    void SelectSubmission(const wstatus::StatusFilter& f);

    std::unique_ptr<Ui::TPRN070F1> ui;
    StringGrid* status_ = nullptr;
    StringGrid* doctors_ = nullptr;
    StringGrid* examinees_ = nullptr;
    StringGrid* submission_ = nullptr;
};
