#pragma once
// Bulk reservation of a workplace: the list of its reserved visits (cancel,
// Excel, reception forms), the reservation of an employee file and the update
// of examinees' contact details from a second file; an MDI child of the menu.
#include <QWidget>
#include <memory>

namespace Ui {
class TIMD002F1;
}
class StringGrid;
namespace kit {
class RowMarker;
}

class TIMD002F1 : public QWidget {
    Q_OBJECT
public:
    explicit TIMD002F1(QWidget* parent = nullptr);
    ~TIMD002F1() override;

    // Columns of the reservation list; 29 the mark, 30 .. 35 hidden: the visit key and ORDDAT.
    enum ListColumn {
        LstNumber, LstResno, LstPatnum, LstPatnme, LstSex, LstAge, LstOrddat, LstSbk, LstTyp, LstKnd, LstSeq,
        LstHeptyp, LstPkgnme, LstDeptnm, LstEmpnum, LstInsuno, LstRemark, LstCustyp, LstInstp1, LstZipcod,
        LstAddress, LstTelno1, LstTelno2, LstProgram, LstMark = 29, LstExmdat = 30, LstExmsbk, LstExmtyp,
        LstExmknd, LstExmseq, LstKeyOrddat, ListColumns
    };
    // Columns of the employee file, in the file's field order; 30 the count of harmful-factor
    // codes, the codes from 31, 100 the mark, 101 what the check found (bulk::CheckCode).
    enum EmployeeColumn {
        EmpResno, EmpPatnum, EmpName, EmpEmpnum, EmpInsuno, EmpExmdat, EmpExmknd, EmpHeptyp, EmpFactors,
        EmpFactorNames, EmpResult, EmpOffice, EmpDeptnm, EmpJoined, EmpRank, EmpPosition, EmpJob, EmpRemark,
        EmpCustyp, EmpInstp1, EmpZipcod, EmpAddrs1, EmpAddrs2, EmpTelno1, EmpTelno2, EmpProcess, EmpProcessName,
        EmpDoctor, EmpSubsidy, EmpCodeCount = 30, EmpFirstCode = 31, EmpMark = 100, EmpChecked, EmployeeColumns
    };
    // Columns of the contact-details file; 19 hidden: "I" new, "U" known.
    enum ConversionColumn {
        ConvResno, ConvPatnum, ConvPatnme, ConvInsuno, ConvEmpnum, ConvDeptnm, ConvTelno1, ConvTelno2, ConvZipcod,
        ConvAddrs1, ConvAddrs2, ConvProcess, ConvJoined, ConvRemark, ConvFlag = 19, ConversionColumns
    };

    // Reads a file into the grid of the shown file tab (what "열기" does after its dialog).
    void LoadFile(const QString& path);

public slots:
    void bbt_SelectClick();
    void bbt_cstClick();
    void PageControl1Change();
    void AdvStringGrid1ClickCell(int row, int col);
    void AdvStringGrid1Click();
    void bbt_deleteClick();
    void bbt_excelClick();
    void bbt_filopnClick();
    void bbt_searchClick();
    void bbt_insertClick();
    void Panel2DblClick();
    void bbt_patnumClick();
    void bbt_printClick();

protected:
    void FormShow();
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void LoadCombos();
    void ClearGrids();
    bool RequireWorkplace();
    void CheckEmployees();
    void CheckConversion();
    void ReserveEmployees();
    void ConvertExaminees();
    void ShowCounter(bool shown);
    void status(const QString& text);
    QString runDate() const;

    std::unique_ptr<Ui::TIMD002F1> ui;
    StringGrid* grid1_ = nullptr;
    StringGrid* grid2_ = nullptr;
    StringGrid* grid3_ = nullptr;
    kit::RowMarker* marks1_ = nullptr;
    kit::RowMarker* marks2_ = nullptr;
    kit::RowMarker* marks3_ = nullptr;
};
