#pragma once
// The after-care opinion of a workplace: its after-care targets, the finding
// lines of the target under the cursor with the remark typed on a line (stored
// with Enter), the print in its four layouts and the workbook of both modes.
#include "reports/OpinionRows.h"
#include "reports/PrintListScreen.h"

#include <QWidget>
#include <memory>

namespace Ui {
class TPRN040F1;
}
class QButtonGroup;
class QLineEdit;
class StringGrid;

class TPRN040F1 : public printlist::ListScreen<QWidget> {
    Q_OBJECT
public:
    explicit TPRN040F1(QWidget* parent = nullptr);
    ~TPRN040F1() override;

    // Columns of the examinee list; 10-14 stay empty.
    enum TargetColumn {
        TgNumber, TgPatnum, TgPatnme, TgResno, TgSex, TgAge, TgEmpnum, TgDeptnm, TgYears, TgKinds, TgColumns = 15
    };
    // Columns of the findings list.
    enum FindingColumn {
        FnNumber, FnType, FnName1, FnName2, FnMeasures, FnRemark, FnFactors, FnAfterCare, FnSuitability, FnColumns
    };

    // The filter of the controls, for the list, the print and the workbook.
    opinion::OpinionFilter Filter() const;
    const QList<opinion::TargetRow>& targets() const { return targets_; }
    const QList<opinion::FindingRow>& findings() const { return findings_; }

public slots:
    void bbt_SelectClick();
    void bbt_cstClick();
    void bbt_rexmvwClick();
    void bbt_printClick();
    void bbt_excel2Click();
    // The workbook of the chosen mode into the file; false when nothing was written.
    bool WriteWorkbook(const QString& fileName);
    void AdvStringGrid1Click();
    void AdvStringGrid1DblClick();
    void AdvStringGrid2Click();
    // The right button: the remark editor shown or hidden.
    void ToggleRemarkEditor();
    void Panel1DblClick();

protected:
    void FirstShown() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // The workplace checks of the query, the print and the workbook; false after a refusal.
    bool WorkplaceGiven();
    void StoreCurrentRemark();
    void MoveRemarkEditor(int step);
    void PlaceRemarkEditor();
    // The rows of the print or the workbook into the work grid; nullopt after a refusal.
    std::optional<opinion::OpinionDocument> BuildRows(opinion::Build build);

    std::unique_ptr<Ui::TPRN040F1> ui;
    StringGrid* targetGrid_ = nullptr;
    StringGrid* findingGrid_ = nullptr;
    StringGrid* workGrid_ = nullptr;
    QLineEdit* ed_result = nullptr;
    QButtonGroup* exltyp_ = nullptr;
    QList<opinion::TargetRow> targets_;
    QList<opinion::FindingRow> findings_;
};
