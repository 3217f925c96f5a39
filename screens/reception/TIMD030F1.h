#pragma once
// The examinees judged for re-examination who have not come back: received or
// judged visits of a period with a re-examination finding and no received
// second round. Marked rows get a reason for not coming (code group "REM");
// the list goes to Excel. An opener (the after-care opinion screen) hands over
// its period and workplace through the properties FromDate, ToDate ("YYYYMMDD"),
// CustCd and CustNm; the screen lists today as it opens and the handed-over
// filters apply from the next list.
#include <QWidget>
#include <memory>

namespace Ui {
class TIMD030F1;
}
class StringGrid;

class TIMD030F1 : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString FromDate READ fromDate WRITE setFromDate)
    Q_PROPERTY(QString ToDate READ toDate WRITE setToDate)
    Q_PROPERTY(QString CustCd READ custCd WRITE setCustCd)
    Q_PROPERTY(QString CustNm READ custNm WRITE setCustNm)
public:
    explicit TIMD030F1(QWidget* parent = nullptr);
    ~TIMD030F1() override;

    // Columns of the visit list; 19 the mark, from 20 on hidden: the visit key, ORDDAT and the reason's code.
    enum VisitColumn {
        VsNumber, VsOrddat, VsPatnum, VsPatnme, VsSex, VsAge, VsStatus, VsReason, VsPkgnme, VsCustnm, VsSbk, VsTyp,
        VsKnd, VsSeq, ShownColumns, VsMark = 19, VsExmdat = 20, VsExmsbk, VsExmtyp, VsExmknd, VsExmseq,
        VsKeyOrddat, VsRexmcd, VisitColumns
    };

    QString fromDate() const;
    QString toDate() const;
    QString custCd() const;
    QString custNm() const;
    void setFromDate(const QString& yyyymmdd);
    void setToDate(const QString& yyyymmdd);
    void setCustCd(const QString& code);
    void setCustNm(const QString& name);

    // The sheet "엑셀" writes: the title in row 1, column 4, grid row r (the
    // heading included) in row r + 4, its columns 0 to 13 in columns 1 to 14,
    // every cell as text. False when the file could not be written.
    Q_INVOKABLE bool WriteWorkbook(const QString& fileName) const;
    Q_INVOKABLE QString ExcelTitle() const;

public slots:
    void bbt_SelectClick();
    void bbt_cstClick();
    void bbt_insertClick();
    void bbt_excelClick();
    void AdvStringGrid1Click();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void LoadCombos();
    void PaintMarks();
    void applyHandOver();

    std::unique_ptr<Ui::TIMD030F1> ui;
    StringGrid* grid_ = nullptr;
    bool shown_ = false;
    // Values handed over before the first show, applied after its list.
    QString pendingFrom_, pendingTo_, pendingCustCd_, pendingCustNm_;
    bool pendingCust_ = false;
};
