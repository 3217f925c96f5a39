#pragma once
// The reservation and reception status lists in four tabs: every visit with
// its amounts and payments, the visits by specimen number, by insurance class,
// and the head counts per workplace and package. The first tab carries the
// eligibility query, the insurance-number saves and the forced order transfer
// (shown by a double click on the bottom panel) and the charge comparison (F2).
#include "screens/reception/TIMD020F1Rules.h"
#include <QWidget>
#include <memory>

namespace Ui {
class TIMD020F1;
}
class QButtonGroup;
class StringGrid;

class TIMD020F1 : public QWidget {
    Q_OBJECT
public:
    explicit TIMD020F1(QWidget* parent = nullptr);
    ~TIMD020F1() override;

    enum StatusColumn {
        StNumber, StOrddat, StPatnum, StPatnme, StResno, StSex, StAge, StInsuno, StInstyp, StStatus, StEmpnum, StTyp,
        StKnd, StSeq, StGyn, StPkgnme, StCustnm, StDeptnm, StPaid, StUnpaid, StPkgamt, StCstamt, StInsamt, StPadamt,
        StCadamt, StUrqdat, StCrqdat, StJugdat, StMagdat, StYears, StatusColumns
    };
    enum SpecimenColumn {
        SpNumber, SpOrddat, SpPatnum, SpPatnme, SpSex, SpAge, SpSpcno1, SpPkgnme, SpCustnm, SpRemark, SpSbk, SpTyp,
        SpKnd, SpSeq, SpecimenShown, SpMark = 19, SpecimenColumns
    };
    enum InsuranceColumn {
        InNumber, InOrddat, InPatnum, InPatnme, InSex, InAge, InInsuno, InInstyp, InPkgnme, InCustnm, InCrqdat,
        InUrqdat, InStatus, InSbk, InTyp, InKnd, InSeq, InsuranceColumns
    };
    enum CountColumn { CnNumber, CnOrddat, CnCustnm, CnPkgnme, CnCount, CountColumns };
    enum ExamineeColumn { ExNumber, ExOrddat, ExPatnum, ExPatnme, ExSex, ExAge, ExDeptnm, ExamineeColumns };
    enum CompareColumn { CpNumber, CpExmnme, CpExmamt, CpInsamt, CompareColumns };

    // The sheets "엑셀" writes for the active tab; false when nothing is listed
    // or the file could not be written.
    Q_INVOKABLE bool WriteWorkbook(const QString& fileName) const;
    Q_INVOKABLE QString ExcelTitle() const;

public slots:
    void bbt_SelectClick();
    void bbt_cstClick();
    void bbt_excelClick();
    void bbt_comparClick();
    void bbt_searchClick();
    void bbt_insaveClick();
    void bbt_converClick();
    void bbt_pasaveClick();
    void Panel2DblClick();
    void PageControl1Change();
    void AdvStringGrid1Click();
    void AdvStringGrid5Click();

private:
    void LoadCombos();
    // The controls the active tab shows, without listing it.
    void ShowTabControls();
    imd020::ListFilter filter() const;
    void listStatus();
    void listSpecimens();
    void listInsurance();
    void listCounts();
    void headerClick(int tab, int col);
    void findExaminee(StringGrid* grid);
    void noRows();
    void counted(int n);
    const imd020::VisitLine* currentLine() const;

    std::unique_ptr<Ui::TIMD020F1> ui;
    StringGrid* grid1_ = nullptr;  // the status list
    StringGrid* grid2_ = nullptr;  // by specimen number
    StringGrid* grid3_ = nullptr;  // by insurance class
    StringGrid* grid4_ = nullptr;  // the comparison's items
    StringGrid* grid5_ = nullptr;  // the head counts
    StringGrid* grid6_ = nullptr;  // the examinees of a count
    QButtonGroup* status_ = nullptr;
    QButtonGroup* daytim_ = nullptr;
    QButtonGroup* instyp_ = nullptr;
    QButtonGroup* instp1_ = nullptr;
    // The tabs' lines; their cells are in the grids.
    std::vector<imd020::VisitLine> lines1_, lines2_, lines3_;
    std::vector<imd020::CountLine> counts_;
    // The sort keys and directions: the first and third tabs, the counts, their examinees.
    QString sortyp_ = QStringLiteral("ORD"), sortp2_ = QStringLiteral("D");
    QString sortp3_ = QStringLiteral("ORD"), sortp4_ = QStringLiteral("D");
    QString sortp5_ = QStringLiteral("ORD"), sortp6_ = QStringLiteral("D");
};
