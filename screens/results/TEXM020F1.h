#pragma once
// The re-examination target list: first-round visits with re-examination
// findings, one row each with the findings and the examinee's contacts; the
// workplace's list as a workbook in two layouts and its second-examination
// target register.
#include <QList>
#include <QWidget>
#include <memory>
#include "screens/results/Reexam.h"
#include "screens/results/ResultLists.h"
#include "screens/results/TEXM020F2.h"

namespace Ui {
class TEXM020F1;
}
class StringGrid;

namespace exm020 {
// "YYYYMMDD" as "YYYY-MM-DD" by character positions.
QString PeriodDate(const QString& yyyymmdd);
// "판정제외": the title in row 1, column 4; grid row r, columns 0-17, header
// included, in sheet row r + 4, column c + 1.
QList<rlists::SheetCell> ExcludedSheet(const QString& workplaceName, const StringGrid& grid);
// "판정포함": title, period, the two heading rows and one row per examinee from
// sheet row 6; `findings` holds each data row's re-examination findings.
QList<rlists::SheetCell> IncludedSheet(const QString& workplaceName, const QString& earliest, const QString& latest,
                                       const StringGrid& grid, const QList<QList<reexam::FindingItems>>& findings);
// The register row of grid row `row` with its findings.
RegisterRow RegisterRowOf(const StringGrid& grid, int row, const QList<reexam::FindingItems>& findings);
}  // namespace exm020

class TEXM020F1 : public QWidget {
    Q_OBJECT
public:
    explicit TEXM020F1(QWidget* parent = nullptr);
    ~TEXM020F1() override;

    // Columns of the visit list, read by the sheets and the register too; from 20 on hidden: the visit
    // key and the values the prints take.
    enum VisitColumn {
        VsNumber, VsOrddat, VsPatnum, VsPatnme, VsResno, VsSex, VsAge, VsCustyp, VsReexam, VsPkgnme, VsDeptnm,
        VsCustnm, VsSbk, VsTyp, VsKnd, VsSeq, VsEmpnum, VsPhones, ShownColumns, VsExmdat = 20, VsExmsbk, VsExmtyp,
        VsExmknd, VsExmseq, VsKeyOrddat, VsOrdseq, VsJugdot, VsJugdat, VsInsuno, VsOpenno, VsInstp1, VsSubscriber,
        VsTelno1, VsTelno2, VsFindings, VsKindText, VisitColumns
    };

    // The heading of the register from the controls, the institution and the workplace.
    exm020::RegisterHeading RegisterHeadingNow() const;
    // Each data row's findings with their supporting items.
    QList<QList<reexam::FindingItems>> RowFindings() const;

public slots:
    void bbt_SelectClick();
    void bbt_excelClick();
    void bbt_printClick();
    void bbt_cstClick();
    void bbt_patClick();
    void AdvStringGrid1ClickCell(int row, int col);

protected:
    void FormShow();
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool CheckWorkplace();
    void Period(QString* earliest, QString* latest) const;

    std::unique_ptr<Ui::TEXM020F1> ui;
};
