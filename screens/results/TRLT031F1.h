#pragma once
// Chest X-ray readings: the visits of a period with the X-ray item, the reading
// of the selected one, the finding catalogue, and the stores for marked rows.
#include "screens/results/XrayReadings.h"

#include <QWidget>
#include <memory>

namespace Ui {
class TRLT031F1;
}
class QButtonGroup;
class StringGrid;

class TRLT031F1 : public QWidget {
    Q_OBJECT
public:
    explicit TRLT031F1(QWidget* parent = nullptr);
    ~TRLT031F1() override;

    // Columns of the visit list; 14 the whole reading, 19 the mark, from 20 on hidden: the visit key,
    // ORDDAT, then ORDSEQ, JUGDOT, JUGDAT.
    enum ListColumn {
        XlNumber, XlOrddat, XlPatnum, XlPatnme, XlSex, XlAge, XlTypes, XlReading, XlCustnm, XlSbk, XlTyp, XlKnd,
        XlSeq, ShownColumns, XlFullReading = 14, XlMark = 19, XlExmdat = 20, XlExmsbk, XlExmtyp, XlExmknd, XlExmseq,
        XlKeyOrddat, XlOrdseq, XlJugdot, XlJugdat, ListColumns
    };
    // Columns of the finding codes; from 3 on hidden: 5 the code, 6 the mark.
    enum FindingColumn { FdNumber, FdType, FdName, FdCode = 5, FdMark = 6, FindingColumns };
    // Columns of the conversion file.
    enum ConversionColumn {
        CvPatnum, CvPatnme, CvKnd, CvSeq, CvExmdat, CvItem, CvType, CvDate, CvResult, CvLicense, CvDoctor, CvRemark,
        ConversionColumns
    };

public slots:
    void bbt_SelectClick();
    void AdvStringGrid1Click();
    void bbt_insertClick();
    void bbt_savallClick();
    void bbt_delallClick();
    void AdvStringGrid5DblClick(int row);
    void bbt_excelClick();
    void bbt_cstClick();
    void bbt_patClick();
    void bbt_filopnClick();
    void LoadConversionFile(const QString& path);
    void bbt_searchClick();

protected:
    void FormShow();

private:
    QList<xray::Visit> MarkedVisits() const;
    void StoreReading(const QString& reading);
    void FillFindingList();
    void UpdateMarks();
    QString ItemCode() const;
    bool OnReadingPage() const;

    std::unique_ptr<Ui::TRLT031F1> ui;
    StringGrid* list_ = nullptr;
    StringGrid* findings_ = nullptr;
    StringGrid* conversion_ = nullptr;
    QButtonGroup* xraytp_ = nullptr;
    QString patnum_, orddat_;
};
