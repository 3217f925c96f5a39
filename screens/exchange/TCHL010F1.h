#pragma once
// Moving visits between the field and the in-house database: five tabs listing
// the candidates of one side each, rows marked by mouse, the upload and the two
// downloads, the delete of what was moved, and the code exchange.
#include <QWidget>
#include <array>
#include <memory>
#include <vector>
#include "screens/exchange/FieldExchange.h"

namespace Ui {
class TCHL010F1;
}
class QButtonGroup;
class QCheckBox;
class StringGrid;

namespace chl010 {
// The row a candidate shows, columns 0-12, numbered from `number`.
QStringList CandidateCells(const fieldx::Candidate& c, int number);
}  // namespace chl010

class TCHL010F1 : public QWidget {
    Q_OBJECT
public:
    explicit TCHL010F1(QWidget* parent = nullptr);
    ~TCHL010F1() override;

    // Columns of the five lists; the mark ("◀") is kept in the hidden column 14.
    enum ListColumn {
        LcNumber, LcOrddat, LcPatnum, LcPatnme, LcResno, LcSex, LcAge, LcPkgnme, LcCustnm, LcSbk, LcTyp, LcKnd,
        LcSeq, ShownColumns, LcMark = 14, ListColumns
    };

    // The filter of the controls for a query.
    fieldx::CandidateFilter Filter() const;
    fieldx::Tab ActiveTab() const;

public slots:
    void bbt_SelectClick();
    void bbt_cstClick();
    void bbt_insertClick();
    void bbt_deleteClick();
    void bbt_basicClick();
    void PageControl1Change();
    void Panel17DblClick();

protected:
    void FormShow();

private:
    StringGrid* grid(fieldx::Tab tab) const;
    std::vector<fieldx::ListedVisit> markedVisits(fieldx::Tab tab) const;
    void showProgress(int max);
    void progress(int row, const QString& text);
    void bringForward(fieldx::Tab tab);

    std::unique_ptr<Ui::TCHL010F1> ui;
    QButtonGroup* daytim_ = nullptr;
    QButtonGroup* status_ = nullptr;
    std::vector<QCheckBox*> codeSet_, visitSet_;
    // The visits each tab lists, row r of its grid at r - 1.
    std::array<std::vector<fieldx::Candidate>, 5> listed_;
    bool switching_ = false;
};
